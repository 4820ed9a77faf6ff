// Hungarian: the case ending sits on a word behind the name, "a {STREET} utcára". Where the name
// ends in a word for a street already, that word takes the ending instead.

#include <algorithm>

#include "text/literal.hpp"
#include "text/pattern.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"

namespace wayword::hu_HU {
namespace {

struct Fusion {
  std::string_view from;
  std::string_view to;
  bool (*replace)(std::string& text, std::string_view from, std::string_view to);
};

// The rows with `replace_end` do not act where a signpost follows the street.
constexpr Fusion fusions[] = {
    {"utca utcá", "utcá", replace_all},         {"út utcán", "úton", replace_end},
    {"út utcára", "útra", replace_end},         {"útja utcá", "útjá", replace_all},
    {"utcája utcá", "utcájá", replace_all},     {"köz utcán", "közön", replace_end},
    {"köz utcára", "közre", replace_end},       {"tér utcán", "téren", replace_end},
    {"tér utcára", "térre", replace_end},       {"tere utcán", "terén", replace_end},
    {"tere utcára", "terére", replace_end},     {"sor utcán", "soron", replace_end},
    {"sor utcára", "sorra", replace_end},       {"dűlő utcán", "dűlőn", replace_end},
    {"dűlő utcára", "dűlőre", replace_end},     {"híd utcán", "hídon", replace_end},
    {"híd utcára", "hídra", replace_end},       {"sétány utcán", "sétányon", replace_end},
    {"sétány utcára", "sétányra", replace_end},
};

constexpr std::string_view vowels[] = {"A", "Á", "E", "É", "I", "Í", "O", "Ó", "Ö", "Ő",
                                       "U", "Ú", "Ü", "Ű", "a", "á", "e", "é", "i", "í",
                                       "o", "ó", "ö", "ő", "u", "ú", "ü", "ű"};

// "a Váci út utcára" → "a Váci útra". A second fusion would name another street: "a Kút utcán"
// would become "a Kúton".
void fuse_street_words(std::string& phrase) {
  if (!contains(phrase, " utcá")) return;
  for (const auto& [from, to, replace] : fusions) {
    if (replace(phrase, from, to)) return;
  }
}

// "a Erdő utcán" → "az Erdő utcán"
void choose_article(std::string& phrase) {
  if (!phrase.starts_with("a ")) return;
  const std::string_view name = std::string_view(phrase).substr(2);
  const auto begins_name = [name](std::string_view vowel) { return name.starts_with(vowel); };
  if (std::ranges::any_of(vowels, begins_name)) replace_start(phrase, "a ", "az ");
}

void adjust_direction_phrase(std::string& phrase, const DirectionClause&, const HookContext&) {
  fuse_street_words(phrase);
  choose_article(phrase);
}

// Each kind of highway has one row, but one drives "onto" it to join it and "on" it to follow it.
void choose_case_of_highway(std::string& sentence) {
  replace_all(sentence, "hajtson fel az autóúton", "hajtson fel az autóútra");
  replace_start(sentence, "Haladjon az autópályára", "Haladjon az autópályán");
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  choose_case_of_highway(sentence);
  // "12 kilométer keresztül" → "12 kilométeren keresztül"
  replace_all(sentence, "(%d%.?)%s+([^%s%p]+)%s+keresztül"_pattern, "%1 %2en keresztül");
  // The full stop makes an ordinal: "a 12 kijáraton" → "a 12. kijáraton"
  replace_all(sentence, "a%s+(%d+)%s+kijáraton"_pattern, "a %1. kijáraton");
  // No request has an orientation, so its postposition goes with it.
  remove_all(sentence, "{ORIENTATION} irányába ");
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = decimal_comma_distance_phrase,
                         .adjust_direction_phrase = adjust_direction_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::hu_HU
