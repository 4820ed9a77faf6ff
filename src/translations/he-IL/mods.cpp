// Hebrew: small numbers are words and long road numbers single digits, the waypoint is feminine,
// and "to" merges with the goal. The rules match the rows' vowel points byte for byte, and their
// order is not the canonical one, so this file must never be normalised.

#include <cstddef>
#include <string>
#include <string_view>

#include "text/literal.hpp"
#include "text/lookup.hpp"
#include "text/pattern.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"

namespace wayword::he_IL {
namespace {

// From two to ten, in the form that stands before a masculine noun.
constexpr std::string_view number_to_string[] = {
    "שְׁנֵי",    // 2
    "שְׁלוֹשָׁה",  // 3
    "אַרְבָּעָה",  // 4
    "חֲמִשָּׁה",   // 5
    "שִׁשָּׁה",    // 6
    "שִׁבְעָה",   // 7
    "שְׁמוֹנָה",  // 8
    "תִּשְׁעָה",   // 9
    "עֲשָׂרָה",   // 10
};

// The bare singular says "one". The other units have no row for it.
constexpr Entry<Id> singulars[] = {
    {"kilometer", "nav.variable.UNIT.kilometer"},
    {"kilometers", "nav.variable.UNIT.kilometer"},
    {"mile", "nav.variable.UNIT.mile"},
    {"miles", "nav.variable.UNIT.mile"},
};

std::string get_distance_phrase(const SpokenDistance& distance, const Table& variables) {
  const std::string_view unit_word = variables[distance.unit_id];
  const double value = distance.value;
  if (value == 1) {
    const auto singular = look_up(singulars, distance.unit);
    if (singular) return std::string(variables[*singular]);
  }
  if (value < 2 || value > 10 || is_fractional(value)) {
    return number_and_unit(distance.text, unit_word);
  }
  return number_and_unit(number_to_string[static_cast<std::size_t>(value) - 2], unit_word);
}

// "443" → "4 4 3"
void adjust_direction_phrase(std::string& phrase, const DirectionClause&,
                             const HookContext& context) {
  if (context.imperative_mode || !contains(phrase, "%d%d%d"_pattern)) return;
  replace_all(phrase, "(%d)(%d)(%d)(%d)"_pattern, "%1 %2 %3 %4");
  replace_all(phrase, "(%d)(%d)(%d)"_pattern, "%1 %2 %3");
}

// The templates say "will be" and "it" in the masculine, which suits the destination.
void make_waypoint_feminine(std::string& sentence) {
  replace_all(sentence, "נְקֻדַּת הַצִּיּוּן יִהְיֶה", "נְקֻדַּת הַצִּיּוּן תהיה");
  // The byte between a whole letter and a blank is never a piece of a longer character.
  replace_all(sentence, "נְקֻדַּת הַצִּיּוּן[^<>] הוּא "_pattern, "נְקֻדַּת הַצִּיּוּן. היא ");
}

// "turn left immediately" → "turn immediately left", and likewise right and straight on.
void put_immediately_before_direction(std::string& sentence) {
  if (!contains(sentence, "מִיָּד")) return;
  replace_all(sentence, "שְׂמֹאלָה מִיָּד", "מִיָּד שְׂמֹאלָה");
  replace_all(sentence, "יָמִינָה מִיָּד", "מִיָּד יָמִינָה");
  replace_all(sentence, "יָשָׁר מִיָּד", "מִיָּד יָשָׁר");
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  const bool has_waypoint = contains(sentence, "נְקֻדַּת");
  if (has_waypoint) make_waypoint_feminine(sentence);
  // "To" becomes a prefix of the destination and of the waypoint.
  replace_all(sentence, "אֶל הַיַּעַד", "לַיַּעַד");
  if (has_waypoint) replace_all(sentence, "אֶל נְקֻדַּת", "לִנְקֻדַּת");
  put_immediately_before_direction(sentence);
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = get_distance_phrase,
                         .adjust_direction_phrase = adjust_direction_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::he_IL
