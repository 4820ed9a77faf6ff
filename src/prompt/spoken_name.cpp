#include "prompt/spoken_name.hpp"

#include <optional>
#include <utility>

#include "abbreviation/abbreviation.hpp"
#include "prompt/language_codes.hpp"
#include "text/ascii.hpp"
#include "text/literal.hpp"

namespace wayword {
namespace {

constexpr Replacement xml_escapes[] = {
    {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&apos;"},
};

std::string_view supported_lang_code(const Skin& skin) {
  return skin.main_attribute_array.language_code.substr(0, 2);
}

// The Thai voice reads no transcription, and the Indonesian one none of its own language.
bool phonemes_supported(const Voice& voice, std::string_view phonetic_language) {
  const std::string_view language = supported_lang_code(voice.pack.skin);
  return voice.format != OutputFormat::raw && language != "th" &&
         !(language == "id" && equal_ignoring_case(phonetic_language, "id"));
}

std::optional<std::string> build_ssml_phoneme(std::string_view name, std::string transcription,
                                              std::string_view reader, StandIns& stand_ins) {
  replace_each(transcription, xml_escapes);
  const std::optional<char> hidden = stand_ins.hide_transcription(std::move(transcription));
  if (!hidden) return std::nullopt;
  return concat({"<BEGIN_LANGUAGE:",
                 reader,
                 "><BEGIN_PHONEME:",
                 {&*hidden, 1},
                 ">",
                 name,
                 "<END_PHONEME><END_LANGUAGE>"});
}

std::string mark_pauses(std::string_view transcription, StandIns& stand_ins) {
  constexpr std::string_view pause_mark = "<break>";
  std::string marked;
  for (std::size_t at = 0; (at = find(transcription, pause_mark)) != npos;) {
    marked += stand_ins.hide_signs(transcription.substr(0, at));
    marked += "<END_PHONEME><PAUSE:30><BEGIN_PHONEME_DEFAULT>";
    transcription.remove_prefix(at + pause_mark.size());
  }
  return marked += stand_ins.hide_signs(transcription);
}

std::optional<std::string> build_tts01_phoneme(std::string name, std::string_view transcription,
                                               std::string_view language, std::string_view reader,
                                               const Skin& skin, StandIns& stand_ins) {
  const auto own_voice = marc_to_nuance(skin.marc_code);
  if (!own_voice) return std::nullopt;
  const auto hidden = stand_ins.hide_transcription(mark_pauses(transcription, stand_ins));
  if (!hidden) return std::nullopt;

  // Either would end the quoted parameter of the escape sequence.
  std::erase_if(name, [](char c) { return c == '"' || c == '\\'; });
  std::string markup = concat({"<BEGIN_PHONEME:", name, ">", {&*hidden, 1}, "<END_PHONEME>"});
  if (language != supported_lang_code(skin)) {
    markup = concat({"<LANGUAGE:", reader, ">", markup, "<LANGUAGE:", *own_voice, ">"});
  }
  return concat({"<BEGIN_ADDRESS>", markup, "<END_ADDRESS>"});
}

std::optional<std::string> get_phoneme(const std::string& name, const DirectionElement& element,
                                       const Voice& voice, StandIns& stand_ins) {
  const std::string_view language = element.phonetic_language;
  if (name.empty() || language.empty() || !phonemes_supported(voice, language)) return std::nullopt;
  const auto reader = phoneme_lang_to_nuance(language);
  std::string transcription = printable(element.phonetic_form);
  if (!reader || transcription.empty()) return std::nullopt;

  if (voice.format == OutputFormat::ssml) {
    return build_ssml_phoneme(name, std::move(transcription), *reader, stand_ins);
  }
  return build_tts01_phoneme(name, transcription, language, *reader, voice.pack.skin, stand_ins);
}

}  // namespace

std::string get_spoken_name(const DirectionElement& element, bool imperative_mode,
                            const Voice& voice, StandIns& stand_ins) {
  std::string name = stand_ins.hide_signs(element.name);
  if (imperative_mode) return name;
  if (auto markup = get_phoneme(name, element, voice, stand_ins)) {
    name = std::move(*markup);
  } else {
    expand_abbreviation(name, element.orthographic_language);
  }
  return name;
}

}  // namespace wayword
