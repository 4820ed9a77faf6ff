// French of France: the common French grammar, with no rule of its own.

#include "translations/french.hpp"
#include "translations/hooks.hpp"

namespace wayword::fr_FR {

extern const Hooks hooks{.apply_language_specific_mods = french::apply_language_specific_mods};

}  // namespace wayword::fr_FR
