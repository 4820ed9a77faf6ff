/*
 * Reads a locale's prompt file line by line into a CaseFile. A line is skipped, taken as a
 * declaration, or taken as the first half of a case, whose second half is the line after it. A
 * file that cannot be opened or a malformed text throws, so that no case is lost unnoticed.
 */
#include "support/case_file.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace wayword::test {
namespace {

std::string read_text(const std::string& line, const std::string& place) {
  // With exceptions off, bad JSON gives a discarded value, which is not a string and so ends in
  // the error below, with its place.
  const auto text = nlohmann::json::parse(line, nullptr, false);
  if (!text.is_string()) throw std::runtime_error(place + ": expected a JSON text: " + line);
  return text;
}

// Tells whether the line is one.
bool read_declaration(const std::string& line, CaseFile& file) {
  std::istringstream words(line);
  std::string keyword;
  words >> keyword;
  if (keyword == "left" || keyword == "right") {
    auto& side = keyword == "left" ? file.left_words : file.right_words;
    for (std::string word; words >> word;) side.push_back(word);
    return true;
  }
  if (keyword != "departure") return false;
  std::string id;
  words >> id;
  // Each change is an entry of its own: "-IMMEDIATELY +AGAIN" gives two under one id.
  for (std::string change; words >> change;) file.departures.emplace(id, change);
  return true;
}

}  // namespace

CaseFile read_case_file(std::string_view locale) {
  const std::string path = WAYWORD_SOURCE_DIR "/tests/prompts/" + std::string(locale) + ".txt";
  std::ifstream lines(path);
  if (!lines) throw std::runtime_error("cannot open " + path);

  CaseFile file;
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (line.empty() || line.starts_with('#') || read_declaration(line, file)) continue;
    PromptCase& added = file.cases.emplace_back();
    added.place = path + ":" + std::to_string(number++);
    added.request = line;
    if (line.starts_with('"')) added.hook_input = read_text(line, added.place);
    // At the end of the file getline would leave the request in place, and a quoted one would then
    // pass for its own expected sentence.
    line.clear();
    std::getline(lines, line);
    added.expected = read_text(line, added.place);
  }
  return file;
}

}  // namespace wayword::test
