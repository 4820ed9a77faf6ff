#include "prompt/distance_phrase.hpp"

#include <algorithm>
#include <cmath>

#include "text/ascii.hpp"
#include "text/number.hpp"
#include "text/pattern.hpp"
#include "text/stand_ins.hpp"

namespace wayword {
namespace {

// The units that a pack may have a row for. No other text of the host's may become an id: its hash
// could be that of any row.
constexpr std::string_view units[] = {"meters", "meter", "kilometers", "kilometer", "feet",
                                      "foot",   "yards", "yard",       "miles",     "mile"};

// The host's own digits, "2.50", unless a speech engine could misread them: ".3", "1e2". The blanks
// of a printf width, " 2.50", are not spoken.
std::string get_distance_text(const Distance& distance) {
  if (!distance.numeral.empty()) {
    const std::string given = printable(distance.numeral);
    const std::string_view digits = trim(given);
    if (contains(digits, "^%d+$"_pattern) || contains(digits, "^%d+%.%d+$"_pattern)) {
      return std::string(digits);
    }
  }
  return number_text(distance.value_in_unit);
}

Id get_mile_phrase_id(double value, std::string_view unit) {
  if (unit == "miles") {
    if (value == 0.25) return "nav.variable.DISTANCE.quartermile";
    if (value == 0.5) return "nav.variable.DISTANCE.halfmile";
    if (value == 0.75) return "nav.variable.DISTANCE.threequartersmile";
  } else if (unit != "mile") {
    return {};
  }
  const double whole = std::floor(value);
  if (whole < 1 || whole > 9 || value - whole != 0.5) return {};
  return "nav.variable.DISTANCE." + Id::of(number_text(whole)) + "andhalfmiles";
}

}  // namespace

std::string get_distance_phrase(const Distance& distance, const LanguagePack& pack) {
  const double value = distance.value_in_unit;
  SpokenDistance spoken{
      .value = value, .text = get_distance_text(distance), .unit = to_lower(distance.unit)};
  if (std::ranges::find(units, spoken.unit) == std::end(units)) return {};
  spoken.unit_id = "nav.variable.UNIT." + Id::of(spoken.unit);

  const std::string_view mile_phrase = pack.variables[get_mile_phrase_id(value, spoken.unit)];
  if (!mile_phrase.empty()) return std::string(mile_phrase);
  return pack.hooks.get_distance_phrase(spoken, pack.variables);
}

}  // namespace wayword
