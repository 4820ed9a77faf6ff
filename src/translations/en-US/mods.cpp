// American English: long route numbers are read digit by digit, with "oh" for zero.

#include "text/pattern.hpp"
#include "translations/common_rules.hpp"
#include "translations/hooks.hpp"

namespace wayword::en_US {
namespace {

void spell_route_numbers(std::string& sentence) {
  if (!contains(sentence, "%u%d%d%d"_pattern)) return;
  replace_all(sentence, "(%u%d)00(%d)"_pattern, "%1 double oh %2");
  replace_all(sentence, "(%u%d)0(%d)(%d)"_pattern, "%1 oh %2 %3");
  replace_all(sentence, "(%u%d)(%d)0(%d)"_pattern, "%1 %2 oh %3");
  // A number that ends in zero is left to the speech engine: "A1230" → "A1 2 30", "A100" stays.
  replace_all(sentence, "(%u%d)(%d)(%d)([123456789])"_pattern, "%1 %2 %3 %4");
  replace_all(sentence, "(%u%d)([123456789])([123456789])"_pattern, "%1 %2 %3");
}

void apply_language_specific_mods(std::string& sentence, const HookContext& context) {
  if (!context.imperative_mode) spell_route_numbers(sentence);
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::en_US
