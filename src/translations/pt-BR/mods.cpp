// Brazilian Portuguese: the rows carry the grammar, so only leftovers need removing.

#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"

namespace wayword::pt_BR {
namespace {

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  remove_head_leftover(sentence, "para o");
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = decimal_comma_distance_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::pt_BR
