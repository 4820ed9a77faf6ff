// Spanish of Mexico: the decimal point stays, and a road's letters are read apart from its number.

#include "text/pattern.hpp"
#include "translations/hooks.hpp"
#include "translations/spanish.hpp"

namespace wayword::es_MX {
namespace {

void spell_road_numbers(std::string& sentence) {
  // "MEX57D" → "MEX 57D"
  replace_all(sentence, "(%u)(%d)"_pattern, "%1 %2");
  // The letter is spoken by its name: "B 12" → "Be 12"
  replace_all(sentence, "B%s*(%d)"_pattern, "Be %1");
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  spanish::choose_conjunction(sentence);
  spell_road_numbers(sentence);
  spanish::remove_leftovers(sentence);
}

}  // namespace

extern const Hooks hooks{.apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::es_MX
