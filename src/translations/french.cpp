#include "translations/french.hpp"

#include "text/pattern.hpp"
#include "translations/common_rules.hpp"

namespace wayword::french {

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  // "dans 1.5 kilomètres" → "dans 1,5 kilomètres". "dans 12.5" and "sur 1.5" keep their point.
  replace_all(sentence, "(dans%s%d)%.(%d%s)"_pattern, "%1,%2");
  remove_head_leftover(sentence, "la direction");
  remove_signpost_leftover(sentence);
}

}  // namespace wayword::french
