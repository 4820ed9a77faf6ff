// Thai has no full stop: a blank parts phrases and sentences alike. The rows hold no punctuation,
// so a placeholder without a value leaves none behind.

#include "translations/common_rules.hpp"
#include "translations/hooks.hpp"

namespace wayword::th_TH {
namespace {

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  // The final run of points goes whole, with the blanks before it: "กลับรถ ..." → "กลับรถ".
  while (sentence.ends_with("..")) sentence.pop_back();
  set_closing_mark(sentence, "");
}

}  // namespace

extern const Hooks hooks{.apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::th_TH
