/*
 * Words a distance as a number and a unit word taken from the language's table. The functions
 * differ in whether they keep the host's digits or write the value afresh, and in how they pick
 * the word. Each phrase is put together by number_and_unit, so it is empty when no unit word is
 * found.
 */
#include "translations/distance_phrases.hpp"

#include <cmath>

#include "text/ascii.hpp"
#include "text/number.hpp"

namespace wayword {

std::string number_and_unit(std::string_view number, std::string_view unit_word) {
  return unit_word.empty() ? std::string() : concat({number, " ", unit_word});
}

std::string with_decimal_comma(std::string number) {
  // The bounds give each character tested a neighbour on both sides, and an empty text skips the
  // loop.
  for (std::size_t at = 1; at + 1 < number.size(); ++at) {
    if (number[at] == '.' && is_digit(number[at - 1]) && is_digit(number[at + 1])) number[at] = ',';
  }
  return number;
}

std::string default_distance_phrase(const SpokenDistance& distance, const Table& variables) {
  return number_and_unit(distance.text, variables[distance.unit_id]);
}

std::string decimal_comma_distance_phrase(const SpokenDistance& distance, const Table& variables) {
  return number_and_unit(with_decimal_comma(distance.text), variables[distance.unit_id]);
}

std::string count_form_distance_phrase(
    const SpokenDistance& distance, const Table& variables,
    std::span<const Entry<std::string_view>> distance_unit_mapping) {
  std::string_view unit_word = variables[distance.unit_id];
  if (takes_count_form(distance.value)) {
    // The word itself is the key, and one without an entry stays: in Czech, 3 turns "metrů" into
    // "metry".
    unit_word = look_up(distance_unit_mapping, unit_word).value_or(unit_word);
  }
  return number_and_unit(with_decimal_comma(number_text(distance.value)), unit_word);
}

std::string apply_numeral_rules(const SpokenDistance& distance, const Table& variables,
                                std::span<const NumeralRule> numeral_rules) {
  const std::string_view plain_word = variables[distance.unit_id];
  for (const NumeralRule& rule : numeral_rules) {
    if (!rule.is_applicable(distance, variables)) continue;
    const auto [number, unit_id] = rule.applicate(distance, variables);
    const std::string_view unit_word = variables[unit_id];
    // The rule's number is kept even when its unit row is missing.
    return number_and_unit(number, unit_word.empty() ? plain_word : unit_word);
  }
  return number_and_unit(number_text(distance.value), plain_word);
}

SpreadNumber spread_number(double value) {
  // The modulo comes before the cast, so a large value still fits an int. 112.5 becomes 112, then
  // 12, which splits into 2 and 10.
  const auto last_two = static_cast<int>(modulo(std::floor(value), 100));
  return {.ones = last_two % 10, .tens = last_two - last_two % 10};
}

bool is_fractional(double value) { return value != std::floor(value); }

bool is_fractional(const SpokenDistance& distance, const Table&) {
  return is_fractional(distance.value);
}

}  // namespace wayword
