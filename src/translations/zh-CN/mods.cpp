// Mandarin: no blanks between words, and "。" at the end. A phrase that may be missing brings its
// own "，", since clean-up would leave one that stood in the template.

#include "text/literal.hpp"
#include "translations/common_rules.hpp"
#include "translations/hooks.hpp"

namespace wayword::zh_CN {
namespace {

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  // "请向{ORIENTATION}出发" → "请出发"
  remove_all(sentence, "向{ORIENTATION}");
  // "驶向G2 {SIGNPOST}方向的路段" → "驶向G2 路段"
  remove_all(sentence, "{SIGNPOST}方向的");
  set_closing_mark(sentence, "。");
}

}  // namespace

extern const Hooks hooks{.apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::zh_CN
