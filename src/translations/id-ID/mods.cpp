// Indonesian: no word changes its form, and only the distance to a maneuver has a decimal comma.

#include "text/pattern.hpp"
#include "translations/common_rules.hpp"
#include "translations/hooks.hpp"

namespace wayword::id_ID {
namespace {

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  remove_signpost_leftover(sentence);
  // "setelah 1.5 kilometer" → "setelah 1,5 kilometer"; "sejauh 1.5 kilometer" keeps its point.
  replace_all(sentence, "(setelah%s%d+)%.(%d+%s)"_pattern, "%1,%2");
}

}  // namespace

extern const Hooks hooks{.apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::id_ID
