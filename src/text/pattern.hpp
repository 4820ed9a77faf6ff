// Matching and replacing with byte patterns, for the rewrites that are not literal:
//
//   replace_all(sentence, "poi immediatamente (%w+) "_pattern, "poi %1 immediatamente ");
//
// The matcher backtracks, but remembers where each run has failed and never tries that place
// again. So the cost grows linearly with the text, whatever it holds, and the depth of the stack
// depends on the pattern alone.

#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/literal.hpp"
#include "text/pattern_syntax.hpp"

namespace wayword {

// Walks the matches of a pattern from left to right, and is the current one of them.
class Match {
 public:
  Match(std::string_view text, const Pattern& pattern) : text_(text), pattern_(pattern) {}

  // Moves to the first match behind the current one.
  bool next();

  // Tries the pattern against the whole text.
  bool whole();

  [[nodiscard]] std::size_t begin() const { return begin_; }
  [[nodiscard]] std::size_t end() const { return end_; }

  // A capture, counted from 1; 0 is the whole match.
  std::string_view operator[](std::size_t capture) const;

  // Appends `replacement` with the captures in place of "%0" to "%9".
  void expand(std::string_view replacement, std::string& out) const;

 private:
  using Item = Pattern::Item;

  [[nodiscard]] std::size_t next_candidate(std::size_t from) const;
  bool match(std::size_t index, std::size_t at);
  bool match_run(std::size_t index, std::size_t at);
  [[nodiscard]] bool accepts(const Item& item, std::size_t at) const;
  [[nodiscard]] bool has_failed(const Item& run, std::size_t at) const;
  void note_failure(const Item& run, std::size_t at);

  std::string_view text_;
  const Pattern& pattern_;
  bool to_the_end_ = false;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  std::array<std::size_t, 2 * Pattern::max_captures> marks_{};
  std::vector<std::uint8_t> failures_;  // for each place in the text, one bit for each run
};

bool contains(std::string_view text, const Pattern& pattern);

// These tell whether they replaced anything.
bool replace_first(std::string& text, const Pattern& pattern, std::string_view replacement);
bool replace_all(std::string& text, const Pattern& pattern, std::string_view replacement);

// Replaces each match by what `rewrite` gives for it; a match for which it gives nothing stays.
template <std::invocable<const Match&> Function>
bool replace_all(std::string& text, const Pattern& pattern, Function rewrite) {
  Splicer splicer(text);
  for (Match match(text, pattern); match.next();) {
    const std::optional<std::string> replacement = rewrite(match);
    if (replacement) splicer.cut(match.begin(), match.end()) += *replacement;
  }
  return splicer.finish();
}

struct Rewrite {
  const Pattern& pattern;
  std::string_view replacement;
};

// `replace_all` with the first row that matches, and with no other.
bool apply_first_matching(std::string& text, std::span<const Rewrite> rewrites);

}  // namespace wayword
