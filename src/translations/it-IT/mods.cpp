// Italian: "un chilometro", and "immediatamente" behind the verb of the second maneuver.

#include "text/literal.hpp"
#include "text/pattern.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"

namespace wayword::it_IT {
namespace {

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  remove_head_leftover(sentence, "verso");
  remove_signpost_leftover(sentence);
  replace_all(sentence, " 1 chilometro", " un chilometro");
  // "poi immediatamente svolta a destra" → "poi svolta immediatamente a destra". Every move begins
  // with a verb that has no accent.
  replace_all(sentence, "poi immediatamente (%w+) "_pattern, "poi %1 immediatamente ");
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = decimal_comma_distance_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::it_IT
