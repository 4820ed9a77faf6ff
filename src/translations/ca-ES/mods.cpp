// Catalan: "d'un quilòmetre", a masculine waypoint in rows worded for the feminine destination, and
// "immediatament" behind the verb of the second maneuver.

#include "text/literal.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"

namespace wayword::ca_ES {
namespace {

// "després de 1 quilòmetre" → "després d'un quilòmetre"
constexpr Replacement elisions[] = {
    {"de 1 ", "d'un "},
    {"de un ", "d'un "},
    {"de una ", "d'una "},
};

constexpr Replacement masculine_waypoint[] = {
    {"La punt intermig", "El punt intermig"},
    {"a la vostra punt intermig", "al vostre punt intermig"},
};

// Every move and lane phrase begins with one of these verbs.
constexpr Replacement verb_before_adverb[] = {
    {"immediatament gireu", "gireu immediatament"},
    {"immediatament continueu", "continueu immediatament"},
    {"immediatament seguiu", "seguiu immediatament"},
    {"immediatament useu", "useu immediatament"},
};

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  replace_each(sentence, elisions);
  if (contains(sentence, "punt intermig")) replace_each(sentence, masculine_waypoint);
  if (contains(sentence, "immediatament")) replace_each(sentence, verb_before_adverb);
  remove_head_leftover(sentence, "en sentit");
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = decimal_comma_distance_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::ca_ES
