#include "prompt/distance_phrase.hpp"

#include <cmath>

#include "text/ascii.hpp"
#include "text/number.hpp"
#include "text/stand_ins.hpp"

namespace wayword {
namespace {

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
      .value = value,
      .text = distance.numeral.empty() ? number_text(value) : printable(distance.numeral),
      .unit = to_lower(distance.unit)};
  spoken.unit_id = "nav.variable.UNIT." + Id::of(spoken.unit);

  const std::string_view mile_phrase = pack.variables[get_mile_phrase_id(value, spoken.unit)];
  if (!mile_phrase.empty()) return std::string(mile_phrase);
  return pack.hooks.get_distance_phrase(spoken, pack.variables);
}

}  // namespace wayword
