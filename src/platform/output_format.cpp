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
  const auto setting = voice_settings.find(std::string_view("tts_output_format"));
  return setting == voice_settings.end() ? OutputFormat::ssml : look_up(formats, setting->second);
}

}  // namespace wayword
