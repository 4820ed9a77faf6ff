// What a voice package tells the host about itself.

#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace wayword {

/// The descriptor of a package. Its texts are constants that live as long as the program.
struct Skin {
  struct MainAttributes {
    /// A label for the kind of voice: "Sprachsynthese".
    std::string_view LocalizedType;
    /// The locale: "de-DE".
    std::string_view language_code;
    /// A short code of the language: "ger".
    std::string_view ngLangCode;
  };

  /// The language's name in English: "German".
  std::string_view language;
  /// Two digits that no other package has: "29".
  std::string_view language_id;
  /// The language's name for itself: "Deutsch".
  std::string_view language_loc;
  MainAttributes main_attribute_array;
  /// Three letters or three digits: "GER".
  std::string_view marc_code;
  /// "voice package for Deutsch"
  std::string_view description;
  /// `language_id` and `marc_code`: "29GER".
  std::string_view id;

  /// The package warns of speed cameras.
  std::string_view speed_camera = "true";
  /// The host may use its speed warner with the package.
  std::string_view speed_warner = "true";
  /// The file that holds the package's entry point.
  std::string_view config_file = "voice_package.cpp";
  /// The systems of units that the package speaks.
  std::array<std::string_view, 3> feature_list = {"metric", "imperial_uk", "imperial_us"};
  /// The package writes text for a speech engine and holds no recordings.
  std::string_view output_type = "tts";
};

/// The settings of a package, read at every request.
///
/// - "tts_output_format": "ssml" (also when absent), "raw" or "tts01".
/// - "nguidance_trafficlights", "nguidance_stop_sign", "nguidance_t_junction": the text "false"
///   switches that kind of landmark off.
/// - "nguidance", "nguidance_junction", "prompt_mode": for the host; the library reads none.
using VoiceSettings = std::map<std::string, std::string, std::less<>>;

}  // namespace wayword
