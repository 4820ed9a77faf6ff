// Hindi: a sentence ends with the danda.

#include <string>

#include "translations/common_rules.hpp"
#include "translations/hooks.hpp"

namespace wayword::hi_IN {
namespace {

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  set_closing_mark(sentence, "।");
  // "NH 48, {SIGNPOST} की ओर" → "NH 48 की ओर"
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::hi_IN
