// Polish: the unit agrees with the last digits of its number, and a street name does not repeat
// the word "street" of the clause.

#include "text/number.hpp"
#include "text/pattern.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"

namespace wayword::pl_PL {
namespace {

// The row that tells how a number is spoken before this unit.
Id number_row(const SpokenDistance& distance, Id form) {
  return "nav.variable.DISTANCE." + Id::of(distance.unit) + form;
}

bool is_one(const SpokenDistance& distance, const Table&) { return distance.value == 1; }

bool needs_female_two(const SpokenDistance& distance, const Table& variables) {
  const auto [ones, tens] = spread_number(distance.value);
  return ones == 2 && tens != 10 && variables.contains(number_row(distance, ".female_two"));
}

bool needs_genitive(const SpokenDistance& distance, const Table&) {
  const auto [ones, tens] = spread_number(distance.value);
  return tens == 10 || ones <= 1 || ones >= 5;
}

// A speech engine would read the digit as the masculine "dwa".
std::string get_female_two(double value) {
  return value == 2 ? "dwie" : number_text(value - 2) + " dwie";
}

constexpr NumeralRule numeral_rules[] = {
    // "2.5 kilometra"
    {is_fractional,
     [](const SpokenDistance& distance, const Table&) -> NumberAndUnit {
       return {number_text(distance.value), distance.unit_id + ".fractional"};
     }},
    // "1 kilometr", "jedną milę"
    {is_one,
     [](const SpokenDistance& distance, const Table& variables) -> NumberAndUnit {
       return {std::string(variables[number_row(distance, ".singular")]),
               distance.unit_id + ".singular"};
     }},
    // "dwie mile", "20 dwie mile"
    {needs_female_two,
     [](const SpokenDistance& distance, const Table&) -> NumberAndUnit {
       return {get_female_two(distance.value), distance.unit_id};
     }},
    // "5 kilometrów", "12 kilometrów", "21 kilometrów"
    {needs_genitive,
     [](const SpokenDistance& distance, const Table&) -> NumberAndUnit {
       return {number_text(distance.value), distance.unit_id + ".genitive"};
     }},
};

std::string get_distance_phrase(const SpokenDistance& distance, const Table& variables) {
  return apply_numeral_rules(distance, variables, numeral_rules);
}

// "za 0.5 kilometra" → "za 0,5 kilometra". Most sentences have no point but their full stop.
void write_decimal_comma(std::string& sentence) {
  if (sentence.find('.') == sentence.size() - 1) return;
  replace_all(sentence, "(za%s%d+)%.(%d+%s)"_pattern, "%1,%2");
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  write_decimal_comma(sentence);
  // "w ulicę ulica Długa" → "w ulicę Długa", while "Okulica" keeps its letters.
  replace_word(sentence, "ulica", "");
  remove_head_leftover(sentence, "na");
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = get_distance_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::pl_PL
