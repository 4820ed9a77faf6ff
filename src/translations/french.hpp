// The grammar that French has in France and in Canada: a decimal comma in a short distance ahead.

#pragma once

#include <string>

#include "translations/hooks.hpp"

namespace wayword::french {

void apply_language_specific_mods(std::string& sentence, const HookContext& context);

}  // namespace wayword::french
