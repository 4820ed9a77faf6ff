// The cases of one locale, from tests/prompts/<locale>.txt. A case is two lines of JSON:
//
//   # A comment says what the cases below it show.
//   {"trigger":"SAFETY_CAMERA"}
//   "Speed camera ahead."
//
// The first is a whole request or, for what no request can reach, a text to hand to the sentence
// hook and to clean-up. The second is what the driver hears.
//
// A row whose placeholders are not the usual ones is declared with those it lacks and adds, and so
// is a row that the pack does without:
//
//   departure nav.second.makeuturn.-.- -IMMEDIATELY +AGAIN
//   departure nav.clause.INTERVAL.now absent
//
// Two lines give the language's words for the sides, or their stems. A row that names a side must
// hold one of that side's and none of the other's:
//
//   left ляв лев
//   right дясн десн

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wayword::test {

struct PromptCase {
  std::string place;  // file and line
  std::string request;
  std::optional<std::string> hook_input;
  std::string expected;
};

struct CaseFile {
  std::vector<PromptCase> cases;
  std::multimap<std::string, std::string> departures;
  std::vector<std::string> left_words;
  std::vector<std::string> right_words;
};

CaseFile read_case_file(std::string_view locale);

}  // namespace wayword::test
