// Words a distance. Miles are spoken in quarters and halves, "half a mile" and "two and a half
// miles", with rows of their own; every other distance is left to the pack's hook.

#pragma once

#include <string>

#include "content/message_table.hpp"
#include "translations/language_pack.hpp"

namespace wayword {

// Empty for a unit that the pack has no word for.
std::string get_distance_phrase(const Distance& distance, const LanguagePack& pack);

}  // namespace wayword
