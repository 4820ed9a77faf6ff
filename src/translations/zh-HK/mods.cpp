// Hong Kong Chinese: no blanks between words, and "。" at the end. A phrase that may be missing
// brings its own "，", since clean-up would leave one that stood in the template.

#include "text/literal.hpp"
#include "translations/common_rules.hpp"
#include "translations/hooks.hpp"

namespace wayword::zh_HK {
namespace {

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  // "請向{ORIENTATION}出發" → "請出發"
  remove_all(sentence, "向{ORIENTATION}");
  remove_signpost_leftover(sentence, "，");
  set_closing_mark(sentence, "。");
}

}  // namespace

extern const Hooks hooks{.apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::zh_HK
