// The entry point: load a package, fill in a request, and read the sentence.
//
//   auto package = wayword::VoicePackage::load("en-GB");
//   package->input_table = {.trigger = "SAFETY_CAMERA"};
//   if (package->get_text_output() == wayword::Status::ok) speak(package->result_list.front());

#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "wayword/input_table.hpp"
#include "wayword/skin.hpp"
#include "wayword/status.hpp"

namespace wayword {

struct LanguagePack;

/// The voice of one locale. It is an ordinary value: one thread uses one package at a time, and
/// separate packages share only constants.
class VoicePackage {
 public:
  /// The locales that are built in, in alphabetical order: "ar-SA", "bg-BG", …
  [[nodiscard]] static std::span<const std::string_view> locales() noexcept;

  /// The package of one of `locales()`, or nothing. Reads no file.
  [[nodiscard]] static std::optional<VoicePackage> load(std::string_view locale) noexcept;

  /// The package's descriptor.
  [[nodiscard]] const Skin& skin() const noexcept;

  /// Writes the sentence for `input_table` into `result_list`. Any status but `ok` leaves
  /// `result_list` as it was, with the previous sentence: do not speak it.
  [[nodiscard]] Status get_text_output() noexcept;

  /// The request. It stays as the host last set it.
  InputTable input_table;

  /// Starts with the descriptor's defaults and stays as the host last set it.
  VoiceSettings voice_settings;

  /// Exactly one text, the sentence of the last request served; no text before the first.
  std::vector<std::string> result_list;

  /// Where da-DK writes a line "SENTENCE: …" for every sentence; no other locale writes anything.
  /// Standard output at first; null switches it off.
  std::ostream* sentence_log;

 private:
  explicit VoicePackage(const LanguagePack& pack);

  const LanguagePack* pack_;
};

}  // namespace wayword
