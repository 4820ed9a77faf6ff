// Korean: an exit's number takes the counter word "번", and the imperative of the first maneuver
// merges with the then-word of the second.

#include "text/number.hpp"
#include "text/pattern.hpp"
#include "translations/common_rules.hpp"
#include "translations/hooks.hpp"

namespace wayword::ko_KR {
namespace {

bool is_exit_a_number(std::string_view exit) { return read_number(exit).has_value(); }

// "12 출구로" → "12번 출구로", for the last exit of the sentence only. The word before "출구로" may
// bring a blank of its own.
void add_counter_word(std::string& sentence) {
  if (!contains(sentence, " 출구로")) return;
  const std::size_t end = sentence.rfind(" 출구로");
  const std::size_t blank = end < 2 ? npos : sentence.rfind(' ', end - 2);
  if (blank == npos) return;
  if (is_exit_a_number(std::string_view(sentence).substr(blank, end - blank))) {
    sentence.insert(end, "번");
  }
}

void merge_then_words(std::string& sentence) {
  // Before an arrival: "make a U-turn, in that case" → "if you make a U-turn".
  if (contains(sentence, "그러면")) {
    replace_all(sentence, "U턴하세요%s+그러면"_pattern, "U턴하면");
    replace_all(sentence, "출구로 나가세요%s+그러면"_pattern, "출구로 나가면");
    replace_all(sentence, "진입하세요%s+그러면"_pattern, "진입하면");
  }
  // Before any other maneuver: "make a U-turn, next" → "after making a U-turn,".
  if (contains(sentence, "그다음")) {
    replace_all(sentence, "U턴하세요%s+그다음"_pattern, "U턴한 다음,");
    replace_all(sentence, "출구로 나가세요%s+그다음"_pattern, "출구로 나간 다음,");
    replace_all(sentence, "진입하세요%s+그다음"_pattern, "진입한 다음,");
  }
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  add_counter_word(sentence);
  merge_then_words(sentence);
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::ko_KR
