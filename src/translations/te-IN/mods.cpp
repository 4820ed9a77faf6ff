// Telugu: "వైపు" (towards) follows its word. A distance always stands before a postposition, so the
// unit rows are in the oblique form: "300 మీటర్ల తర్వాత".

#include "text/literal.hpp"
#include "translations/common_rules.hpp"
#include "translations/hooks.hpp"

namespace wayword::te_IN {
namespace {

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  // No request has an orientation, and the direction before it brings its own "వైపు".
  remove_all(sentence, "{ORIENTATION} వైపు ");
  // "NH 65, {SIGNPOST} వైపు" → "NH 65 వైపు"
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::te_IN
