// French of Canada: it differs from that of France in its words alone.

#include "translations/french.hpp"
#include "translations/hooks.hpp"

namespace wayword::fr_CA {

extern const Hooks hooks{.apply_language_specific_mods = french::apply_language_specific_mods};

}  // namespace wayword::fr_CA
