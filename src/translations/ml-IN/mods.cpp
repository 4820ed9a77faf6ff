// Malayalam: the rows carry all of the grammar, and only the comma of a missing signpost has to go.

#include "translations/common_rules.hpp"
#include "translations/hooks.hpp"

namespace wayword::ml_IN {
namespace {

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::ml_IN
