// Finding and replacing literal texts, byte for byte. Matches are taken from left to right and do
// not overlap, and the cost grows linearly with the text. Every replacement tells whether it found
// anything. The text looked for is never empty.

#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace wayword {

inline constexpr std::size_t npos = std::string_view::npos;

std::size_t find(std::string_view text, std::string_view part, std::size_t from = 0);

inline bool contains(std::string_view text, std::string_view part) {
  return find(text, part) != npos;
}

// The text before the first `separator`; all of it if there is none.
inline std::string_view first_segment(std::string_view text, std::string_view separator) {
  return text.substr(0, find(text, separator));
}

std::string concat(std::initializer_list<std::string_view> parts);

bool replace_all(std::string& text, std::string_view from, std::string_view to);
bool replace_start(std::string& text, std::string_view from, std::string_view to);
bool replace_end(std::string& text, std::string_view from, std::string_view to);

// Like `replace_all`, but only where the bytes on both sides are neither ASCII letters nor part of
// a multi-byte character.
bool replace_word(std::string& text, std::string_view from, std::string_view to);

inline bool remove_all(std::string& text, std::string_view part) {
  return replace_all(text, part, {});
}

struct Replacement {
  std::string_view from;
  std::string_view to;
};

// `replace_all` with one row after another, so that each sees what the rows before it wrote.
void replace_each(std::string& text, std::span<const Replacement> replacements);

// Rebuilds a text from left to right with some stretches replaced. The text stays as it is until
// `finish`, so views into it remain valid, and nothing is copied unless something is replaced.
class Splicer {
 public:
  explicit Splicer(std::string& text) : text_(text) {}

  // Drops the bytes from `begin` up to `end`; append what takes their place to the result.
  std::string& cut(std::size_t begin, std::size_t end);

  // Tells whether anything was cut.
  bool finish() { return done_ != 0 && store(); }

 private:
  bool store();

  std::string& text_;
  std::string result_;
  std::size_t done_ = 0;
};

}  // namespace wayword
