// Slovak: "potom" (then) is said once in a sentence, and the clitic "sa" does not follow a comma.

#include "text/literal.hpp"
#include "text/number.hpp"
#include "text/pattern.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"

namespace wayword::sk_SK {
namespace {

bool is_uptofour(const SpokenDistance& distance, const Table&) {
  return takes_count_form(distance.value);
}

NumberAndUnit with_uptofour_unit(const SpokenDistance& distance, const Table&) {
  return {number_text(distance.value), distance.unit_id + ".uptofour"};
}

constexpr NumeralRule numeral_rules[] = {{is_uptofour, with_uptofour_unit}};

// "1,5 kilometre", but "5 kilometrov".
std::string get_distance_phrase(const SpokenDistance& distance, const Table& variables) {
  return with_decimal_comma(apply_numeral_rules(distance, variables, numeral_rules));
}

// "…, a potom odbočte doprava, a potom odbočte doľava" → "…, odbočte doprava, a potom …"
void leave_potom_to_second_maneuver(std::string& sentence) {
  replace_if_followed_by(sentence, " a potom ", " potom", " ");
  replace_if_followed_by(sentence, "potom ", " potom", "");
}

// The highway rows are accusatives, for "vojdite na"; "po" takes the locative.
void put_highway_into_locative(std::string& sentence) {
  if (!contains(sentence, "diaľnicu")) return;
  replace_all(sentence, "pokračujte po diaľnicu", "pokračujte po diaľnici");
  replace_all(sentence, "pokračujte po mestskú diaľnicu", "pokračujte po mestskej diaľnici");
}

// "300 metrov, sa držte vľavo" → "300 metrov, držte sa vľavo". Behind a landmark it stays in front:
// "300 metrov, na stopke sa otočte".
void put_clitic_behind_verb(std::string& sentence) {
  if (!contains(sentence, "sa ")) return;
  replace_all(sentence, ",%s*sa držte"_pattern, ", držte sa");
  replace_all(sentence, ",%s*{LANDMARK}%s+sa držte"_pattern, ", držte sa");
  replace_all(sentence, ",%s*{LANDMARK}%s+sa otočte"_pattern, ", otočte sa");
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  // "teraz a potom odbočte" → "teraz odbočte"
  replace_first(sentence, "^teraz%s+potom%s"_pattern, "teraz ");
  replace_first(sentence, "^teraz%s+a%s+potom%s"_pattern, "teraz ");
  // The commas belong to the landmark: "a potom, na stopke, odbočte", but "a potom odbočte".
  remove_all(sentence, ", {NEXT_LANDMARK},");
  // Without an interval there is nothing for "potom" to follow.
  replace_first(sentence, "^{INTERVAL}%s+potom%s"_pattern, "");
  replace_first(sentence, "^{INTERVAL}%s+a%s+potom%s"_pattern, "");
  leave_potom_to_second_maneuver(sentence);
  put_highway_into_locative(sentence);
  put_clitic_behind_verb(sentence);
  remove_head_leftover(sentence, "na");
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = get_distance_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::sk_SK
