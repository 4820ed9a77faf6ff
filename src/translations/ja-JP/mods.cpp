// Japanese: distances in kanji numerals, and the polite ending of the first maneuver turned into
// the form that links it to the second.

#include "text/number.hpp"
#include "text/pattern.hpp"
#include "translations/common_rules.hpp"
#include "translations/hooks.hpp"

namespace wayword::ja_JP {
namespace {

constexpr std::string_view number_to_string[] = {"零", "一", "二", "三", "四",
                                                 "五", "六", "七", "八", "九"};

// The words for the places of a number, from the ones upwards.
constexpr std::string_view place_words[] = {"", "十", "百"};

std::string_view kanji_digit(char digit) { return number_to_string[digit - '0']; }

// "210" → "二百十": an empty place is left out, and ten and a hundred take no "一".
std::string kanji_whole_number(std::string_view digits) {
  if (digits == "0") return std::string(kanji_digit('0'));
  std::string text;
  std::size_t place = digits.size();
  for (const char digit : digits) {
    --place;
    if (digit == '0') continue;
    if (digit != '1' || place == 0) text += kanji_digit(digit);
    text += place_words[place];
  }
  return text;
}

// Kanji above 0 and below 1000, the fraction digit by digit: 1.25 → "一点二五". Digits otherwise.
std::string convert_numeric_to_string(double value) {
  std::string digits = number_text(value);
  const std::string_view whole = first_segment(digits, ".");
  if (value <= 0 || whole.size() > std::size(place_words)) return digits;

  std::string text = kanji_whole_number(whole);
  for (const char c : std::string_view(digits).substr(whole.size())) {
    text += c == '.' ? "点" : kanji_digit(c);
  }
  return text;
}

std::string get_distance_phrase(const SpokenDistance& distance, const Table& variables) {
  const std::string_view unit_word = variables[distance.unit_id];
  if (unit_word.empty()) return {};
  return convert_numeric_to_string(distance.value).append(unit_word);
}

// In both tables an ending stands before the shorter ones that it contains.

// Before an arrival, whose row is marked: "右折すると、目的地に到着します".
constexpr Replacement conditional_joins[] = {
    {"します、(ARRIVE)", "すると、"},       {"ります、(ARRIVE)", "ると、"},
    {"進みます、(ARRIVE)", "進行すると、"}, {"出ます、(ARRIVE)", "出ると、"},
    {"ます、(ARRIVE)", "ると、"},           {"出口です、(ARRIVE)", "出口から出ると、"},
};

// Before any other maneuver: "右折して、左折します".
constexpr Replacement te_form_joins[] = {
    {"合流します、", "合流し、"},     {"します、", "して、"}, {"ります、", "って、"},
    {"進みます、", "進行し、"},       {"出ます、", "出て、"}, {"ます、", "て、"},
    {"出口です、", "出口から出て、"},
};

void join_maneuvers(std::string& sentence) {
  const bool arrives = contains(sentence, "(ARRIVE)");
  if (arrives) replace_each(sentence, conditional_joins);
  if (contains(sentence, "す、")) replace_each(sentence, te_form_joins);
  if (arrives) replace_all(sentence, "%(ARRIVE%)%s*"_pattern, "");
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  // The word for "exit" is said once.
  replace_all(sentence, "出口出口", "出口");
  join_maneuvers(sentence);
  set_closing_mark(sentence, "。");
  // "渋谷に向けてを{ORIENTATION}へ進みます" → "渋谷に向けて進みます"
  remove_all(sentence, "を{ORIENTATION}へ");
  remove_signpost_leftover(sentence, "、");
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = get_distance_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::ja_JP
