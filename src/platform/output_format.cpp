#include "platform/output_format.hpp"

#include <string_view>

#include "text/lookup.hpp"

namespace wayword {
namespace {

constexpr Entry<OutputFormat> formats[] = {
    {"ssml", OutputFormat::ssml},
    {"raw", OutputFormat::raw},
    {"tts01", OutputFormat::tts01},
};

}  // namespace

std::optional<OutputFormat> get_output_format(const VoiceSettings& voice_settings) {
  // The key sorts behind all the others, so this is quicker than `find`.
  for (auto setting = voice_settings.rbegin(); setting != voice_settings.rend(); ++setting) {
    const auto& [key, value] = *setting;
    if (key == std::string_view("tts_output_format")) return look_up(formats, value);
  }
  return OutputFormat::ssml;
}

}  // namespace wayword
