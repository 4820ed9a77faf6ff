// Spanish of Spain: a decimal comma. Its own rows never turn "y" into "e", but names do.

#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"
#include "translations/spanish.hpp"

namespace wayword::es_ES {

extern const Hooks hooks{.get_distance_phrase = decimal_comma_distance_phrase,
                         .apply_language_specific_mods = spanish::apply_language_specific_mods};

}  // namespace wayword::es_ES
