// The speech engine's three-letter codes for its voices. Keys are taken in any letter case.

#pragma once

#include <optional>
#include <string_view>

namespace wayword {

// The voice of a package: "GER" gives "GED".
std::optional<std::string_view> marc_to_nuance(std::string_view marc_code);

// The voice that reads a transcription: "de" gives "GED".
std::optional<std::string_view> phoneme_lang_to_nuance(std::string_view phonetic_language);

}  // namespace wayword
