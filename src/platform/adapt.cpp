/*
 * Replaces the placeholders in a sentence with the markup of the chosen output format. Each one is
 * split into a name and a parameter, the name is looked up in the table of the format, and the
 * parameter goes into the slot of the string found. Audio files also get their folder in front.
 */
#include "platform/adapt.hpp"

#include <optional>

#include "text/literal.hpp"
#include "text/lookup.hpp"

namespace wayword {
namespace {

#ifdef _WIN32
constexpr std::string_view directory_separator = "\\";
#else
constexpr std::string_view directory_separator = "/";
#endif

// A name that ends in a colon takes a parameter, which goes where the string has "<PARAM>".

constexpr std::string_view audio = "\033\\audio=\"<PARAM>\"\\";

constexpr Entry<std::string_view> ssml_variables[] = {
    {"BEGIN_LANGUAGE:", R"(<lang xml:lang="<PARAM>">)"},
    {"BEGIN_PHONEME:", R"(<phoneme alphabet="nts" ph="<PARAM>" orthmode="ignorepunct">)"},
    {"END_PHONEME", "</phoneme>"},
    {"END_LANGUAGE", "</lang>"},
    {"AUDIO:", audio},
};

// An empty string removes its placeholder, unlike a name that is not in the table, whose
// placeholder stays.
constexpr Entry<std::string_view> raw_variables[] = {
    {"BEGIN_ADDRESS", ""},
    {"LANGUAGE:", "\033"},
    {"BEGIN_PHONEME:", "<PARAM>\033"},
    {"BEGIN_PHONEME_DEFAULT", "\033"},
    {"END_PHONEME", ""},
    {"END_ADDRESS", "\033"},
    {"AUDIO:", audio},
};

constexpr Entry<std::string_view> tts01_variables[] = {
    {"BEGIN_ADDRESS", "\033\\tn=address\\"},
    {"LANGUAGE:", "\033\\lang=<PARAM>\\"},
    {"BEGIN_PHONEME:", "\033\\toi=nts:\"<PARAM>\"\\"},
    {"PAUSE:", "\033\\pause=<PARAM>\\"},
    {"BEGIN_PHONEME_DEFAULT", "\033\\toi=nts\\"},
    {"END_PHONEME", "\033\\toi=orth\\"},
    {"END_ADDRESS", "\033\\tn=normal\\"},
    {"AUDIO:", audio},
};

std::optional<std::string_view> get_platform_variable(OutputFormat format, std::string_view name) {
  if (format == OutputFormat::ssml) return look_up(ssml_variables, name);
  if (format == OutputFormat::raw) return look_up(raw_variables, name);
  // Any format other than the two above uses this table.
  return look_up(tts01_variables, name);
}

void append_filled(std::string& out, std::string_view variable, std::string_view parameter) {
  constexpr std::string_view slot = "<PARAM>";
  const std::size_t at = find(variable, slot);
  // Without a slot the position is npos, so the whole string is copied and the parameter is
  // dropped, as with LANGUAGE: in the raw table.
  out += variable.substr(0, at);
  if (at != npos) out.append(parameter).append(variable.substr(at + slot.size()));
}

}  // namespace

void adapt(std::string& sentence, OutputFormat format, std::string_view audio_folder) {
  // The loop reads through this view, so its characters must stay in place until finish.
  const std::string_view text = sentence;
  Splicer splicer(sentence);
  for (std::size_t open = text.find('<'); open != npos; open = text.find('<', open + 1)) {
    std::size_t close = open + 1;
    while (close < text.size() && text[close] != '>' && text[close] != '<') ++close;
    // A bracket that is not closed before the next one opens is plain text. In "a<b<END_LANGUAGE>"
    // the first is skipped and the second still gets its turn.
    if (close == text.size() || text[close] == '<') continue;

    const std::string_view placeholder = text.substr(open + 1, close - open - 1);
    const std::size_t colon = placeholder.find(':');
    // The colon stays with the name, as in the tables: "PAUSE:300" splits into "PAUSE:" and "300".
    // Later colons belong to the parameter.
    const std::string_view name = colon == npos ? placeholder : placeholder.substr(0, colon + 1);
    const std::string_view parameter = placeholder.substr(name.size());
    const auto variable = get_platform_variable(format, name);
    if (!variable) continue;

    std::string& out = splicer.cut(open, close + 1);
    if (name == "AUDIO:") {
      append_filled(out, *variable, concat({audio_folder, directory_separator, parameter}));
    } else {
      append_filled(out, *variable, parameter);
    }
  }
  splicer.finish();
}

}  // namespace wayword
