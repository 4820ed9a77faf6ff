// Spanish of Argentina: a decimal comma, and "e inmediatamente después" before a close second turn.

#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"
#include "translations/spanish.hpp"

namespace wayword::es_AR {

extern const Hooks hooks{.get_distance_phrase = decimal_comma_distance_phrase,
                         .apply_language_specific_mods = spanish::apply_language_specific_mods};

}  // namespace wayword::es_AR
