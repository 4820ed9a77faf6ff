// British English needs no grammar beyond its rows.

#include "translations/common_rules.hpp"
#include "translations/hooks.hpp"

namespace wayword::en_GB {
namespace {

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::en_GB
