/*
 * Edits a Spanish sentence in place: a pattern finds "y" with the word behind it, and a callback
 * judges that word, returning new text or nothing, which keeps the match.
 */
#include "translations/spanish.hpp"

#include <optional>
#include <string_view>

#include "text/literal.hpp"
#include "text/pattern.hpp"
#include "translations/common_rules.hpp"

namespace wayword::spanish {
namespace {

// Only small letters count: "y Ibiza" stays.
std::optional<std::string> handle_spanish_and_word(std::string_view word) {
  if (!word.starts_with('i') && !word.starts_with("hi")) return std::nullopt;
  // The match took in the blanks around "y", so they are written back: " y hijos" → " e hijos".
  return concat({" e ", word});
}

}  // namespace

void choose_conjunction(std::string& sentence) {
  replace_all(sentence, " y +(%w+)"_pattern,
              [](const Match& match) { return handle_spanish_and_word(match[1]); });
}

void remove_leftovers(std::string& sentence) {
  remove_head_leftover(sentence, "al");
  remove_signpost_leftover(sentence);
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  choose_conjunction(sentence);
  remove_leftovers(sentence);
}

}  // namespace wayword::spanish
