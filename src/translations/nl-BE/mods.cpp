// Flemish: the rows are commands, and "nu" goes behind three of their verbs: "nu keer om" → "keer
// nu om".

#include "text/literal.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"

namespace wayword::nl_BE {
namespace {

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  replace_start(sentence, "nu volg", "volg nu");
  replace_start(sentence, "nu keer", "keer nu");
  replace_start(sentence, "nu neem", "neem nu");
  remove_head_leftover(sentence, "richting");
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = decimal_comma_distance_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::nl_BE
