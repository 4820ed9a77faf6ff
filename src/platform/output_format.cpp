#include "platform/output_format.hpp"

#include <algorithm>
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
  const auto setting = std::find_if(
      voice_settings.rbegin(), voice_settings.rend(),
      [](auto& entry) { return entry.first == std::string_view("tts_output_format"); });
  return setting == voice_settings.rend() ? OutputFormat::ssml : look_up(formats, setting->second);
}

}  // namespace wayword
