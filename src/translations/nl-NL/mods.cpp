// Dutch: a command opens with its verb, so "nu" goes behind it. Most rows are infinitive phrases,
// which keep it in front: "nu linksaf slaan".

#include "text/literal.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"

namespace wayword::nl_NL {
namespace {

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  replace_start(sentence, "nu maak", "maak nu");
  replace_start(sentence, "nu neem", "neem nu");
  replace_start(sentence, "nu invoegen", "voeg nu in");
  remove_head_leftover(sentence, "richting het");
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = decimal_comma_distance_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::nl_NL
