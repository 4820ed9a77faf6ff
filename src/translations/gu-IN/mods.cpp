// Gujarati: a postposition follows its word, and goes or stays with what is left before it.

#include "text/literal.hpp"
#include "translations/common_rules.hpp"
#include "translations/hooks.hpp"

namespace wayword::gu_IN {
namespace {

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  // No request has an orientation: "અમદાવાદ તરફ {ORIENTATION} પર જાઓ" → "અમદાવાદ તરફ જાઓ"
  remove_all(sentence, "{ORIENTATION} પર");
  // Without a signpost, the route is what one drives towards: "A1, {SIGNPOST} તરફ" → "A1 તરફ"
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::gu_IN
