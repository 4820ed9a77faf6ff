// Kannada: a case ending is written apart from its placeholder, so it can be left without a word.

#include "text/literal.hpp"
#include "translations/common_rules.hpp"
#include "translations/hooks.hpp"

namespace wayword::kn_IN {
namespace {

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  // The locative of a ferry that has no direction.
  remove_all(sentence, "{DIRECTION} ನಲ್ಲಿ");
  // "NH 44 ಕಡೆಗೆ, {SIGNPOST}" → "NH 44 ಕಡೆಗೆ"
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::kn_IN
