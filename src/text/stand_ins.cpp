#include "text/stand_ins.hpp"

#include <algorithm>
#include <utility>

#include "text/ascii.hpp"
#include "text/byte_set.hpp"
#include "text/literal.hpp"

namespace wayword {
namespace {

struct Sign {
  std::string_view text;
  std::string_view stand_in;
  std::string_view in_xml;
};

constexpr Sign signs[] = {
    {"<", "\x01", "&lt;"},
    {">", "\x02", "&gt;"},
    {"&", "\x03", "&amp;"},
    {"|", "\x04", "|"},
};

// Transcriptions take the bytes between white space and escape.
constexpr char first_transcription = '\x0e';
// Leaves 13 bytes, so a sentence can hold 13 transcriptions.
constexpr char last_transcription = '\x1a';

// A name without any of these, as nearly all are, needs no second look.
constexpr ByteSet suspects = ByteSet::where([](char c) {
  const auto is_sign = [c](const Sign& sign) { return sign.text.front() == c; };
  return is_control(c) || c == '\xef' || std::any_of(std::begin(signs), std::end(signs), is_sign);
});

}  // namespace

std::string printable(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    if (is_control(c) && !is_space(c)) continue;
    result += is_space(c) ? ' ' : c;
    // Looks at the result, not the source, so a sequence that only closes up once a control byte
    // between its parts is dropped goes as well.
    if (result.ends_with("\ufffe") || result.ends_with("\uffff")) result.resize(result.size() - 3);
  }
  return result;
}

// Trimming comes second because dropping a control byte can lay bare a blank at the edge.
std::string spoken_words(std::string_view name) { return std::string(trim(printable(name))); }

bool says_something(std::string_view name) {
  const std::string_view words = trim(name);
  // Only what `printable` drops can empty a name: control bytes, U+FFFE and U+FFFF.
  if (!words.empty() && !is_control(words.front()) && words.front() != '\xef') return true;
  return !spoken_words(name).empty();
}

std::string StandIns::hide_signs(std::string_view text) {
  const auto is_suspect = [](char c) { return suspects.contains(c); };
  if (std::none_of(text.begin(), text.end(), is_suspect)) return std::string(text);
  std::string result = printable(text);
  // The flag stays set once any name of the sentence had a sign. `|=` does not short-circuit, so
  // the later signs are still replaced.
  for (const Sign& sign : signs) has_hidden_signs_ |= replace_all(result, sign.text, sign.stand_in);
  return result;
}

std::optional<char> StandIns::hide_transcription(std::string transcription) {
  // The first gets 0x0e and the thirteenth 0x1a. From then on the list stops growing, so the sum
  // cannot run past the range of a `char`.
  const auto stand_in = static_cast<char>(first_transcription + transcriptions_.size());
  if (stand_in > last_transcription) return std::nullopt;
  transcriptions_.push_back(std::move(transcription));
  return stand_in;
}

void StandIns::restore_transcriptions(std::string& sentence) const {
  char stand_in = first_transcription;
  for (const std::string& transcription : transcriptions_) {
    replace_all(sentence, {&stand_in, 1}, transcription);
    ++stand_in;
  }
}

void StandIns::restore_signs(std::string& sentence, Escaping escaping) const {
  if (!has_hidden_signs_) return;
  for (const Sign& sign : signs) {
    replace_all(sentence, sign.stand_in, escaping == Escaping::xml ? sign.in_xml : sign.text);
  }
}

}  // namespace wayword
