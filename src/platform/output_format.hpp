#pragma once

#include <cstdint>
#include <optional>

#include "wayword/skin.hpp"

namespace wayword {

// What the speech engine reads: SSML, plain text, or text with escape sequences.
enum class OutputFormat : std::uint8_t { ssml, raw, tts01 };

// The format that the settings ask for; nothing if it is none of the three.
std::optional<OutputFormat> get_output_format(const VoiceSettings& voice_settings);

}  // namespace wayword
