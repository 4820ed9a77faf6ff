// A name is data: whatever it holds, it never acts as markup, as a bar or as an escape sequence.
//
// Control bytes never survive in a name, so they are free to stand in for what hooks and clean-up
// must not act on: a name's "<", ">", "&" and "|", and each transcription as a whole. The real
// thing is written back when the sentence leaves the library.

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wayword {

// The text without control bytes, of which white space becomes a blank, and without U+FFFE and
// U+FFFF, which XML forbids as well.
std::string printable(std::string_view text);

// What a name says once it is spoken: its `printable` text without the blanks round it.
std::string spoken_words(std::string_view name);

// Tells whether `spoken_words` are more than none. An unnamed road is " " or "\uffff".
bool says_something(std::string_view name);

// The stand-ins of one sentence.
class StandIns {
 public:
  enum class Escaping : bool { none, xml };

  // The `printable` text, with stand-ins for its signs.
  std::string hide_signs(std::string_view text);

  // The byte that stands for a transcription; nothing once there are more than any pack can speak.
  std::optional<char> hide_transcription(std::string transcription);

  void restore_transcriptions(std::string& sentence) const;

  // Comes last: a transcription may hold hidden signs too.
  void restore_signs(std::string& sentence, Escaping escaping) const;

 private:
  std::vector<std::string> transcriptions_;
  bool has_hidden_signs_ = false;
};

}  // namespace wayword
