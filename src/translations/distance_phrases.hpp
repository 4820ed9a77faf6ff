// The ways to word a distance that several languages share.

#pragma once

#include <span>
#include <string>
#include <string_view>

#include "text/id.hpp"
#include "text/literal.hpp"
#include "text/lookup.hpp"
#include "translations/hooks.hpp"
#include "translations/table.hpp"

namespace wayword {

// The number, a blank and the unit word; nothing without a unit word.
std::string number_and_unit(std::string_view number, std::string_view unit_word);

// A point between two digits becomes a comma.
std::string with_decimal_comma(std::string number);

// "0,5 Kilometer", with the digits that the host gave.
std::string decimal_comma_distance_phrase(const SpokenDistance& distance, const Table& variables);

// Slavic languages have a count form for the numbers above one and below five.
constexpr bool takes_count_form(double value) { return value > 1 && value < 5; }

// "2,5 kilometry", but "5 kilometrů": the number written afresh with a decimal comma, and the
// unit's row or the count form that `distance_unit_mapping` holds for it.
std::string count_form_distance_phrase(
    const SpokenDistance& distance, const Table& variables,
    std::span<const Entry<std::string_view>> distance_unit_mapping);

struct NumberAndUnit {
  std::string number;
  Id unit_id;
};

struct NumeralRule {
  bool (*is_applicable)(const SpokenDistance&, const Table& variables);
  NumberAndUnit (*applicate)(const SpokenDistance&, const Table& variables);
};

// The first rule that applies chooses the number's text and the unit's row. Where none does, they
// are the number written afresh and the plain row, which also serves where the chosen row is
// missing.
std::string apply_numeral_rules(const SpokenDistance& distance, const Table& variables,
                                std::span<const NumeralRule> numeral_rules);

// The last two digits of the whole part: 112.5 has the ones digit 2 and the tens part 10.
struct SpreadNumber {
  int ones;
  int tens;
};

SpreadNumber spread_number(double value);

bool is_fractional(double value);

// The same as the test of a numeral rule.
bool is_fractional(const SpokenDistance& distance, const Table& variables);

}  // namespace wayword
