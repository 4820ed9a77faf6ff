// The grammar that Spanish has in every country: "y" becomes "e" before the sound "i".

#pragma once

#include <string>

#include "translations/hooks.hpp"

namespace wayword::spanish {

// "y inmediatamente" → "e inmediatamente", "Pérez y hijos" → "Pérez e hijos".
void choose_conjunction(std::string& sentence);

// Drops what leads up to a missing orientation or signpost.
void remove_leftovers(std::string& sentence);

// Both of the above, for a pack without rules of its own.
void apply_language_specific_mods(std::string& sentence, const HookContext& context);

}  // namespace wayword::spanish
