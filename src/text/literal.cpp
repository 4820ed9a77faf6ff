/*
 * Searches go through `find`, and the replacements that can hit many places hand each match to a
 * `Splicer`, which copies the kept stretch before it and then takes the new text. The old text
 * stays untouched until `finish`, so searching goes on in it and never meets what was put in.
 * `replace_start` and `replace_end` change one place at most and edit the text directly.
 */
#include "text/literal.hpp"

#include "text/ascii.hpp"

namespace wayword {
namespace {

bool is_word_byte(char c) { return is_letter(c) || !is_ascii(c); }

bool replace_from(std::string& text, std::size_t at, std::string_view from, std::string_view to) {
  Splicer splicer(text);
  for (; at != npos; at = find(text, from, at + from.size())) {
    splicer.cut(at, at + from.size()) += to;
  }
  return splicer.finish();
}

}  // namespace

// The standard search stops at every occurrence of the first byte, which in most scripts is one
// that all letters share. The last byte of the last letter tells texts apart.
std::size_t find(std::string_view text, std::string_view part, std::size_t from) {
  // Also keeps the length of `places` below from wrapping round when the part is longer than the
  // text.
  if (from + part.size() > text.size()) return npos;
  std::size_t anchor = part.size() - 1;
  while (anchor > 0 && (part[anchor] == ' ' || part[anchor] == '}')) --anchor;

  // Where the anchor byte can stand in a match that begins at 0, 1, 2, …
  const std::string_view places(text.data() + anchor, text.size() - part.size() + 1);
  for (std::size_t at = from; (at = places.find(part[anchor], at)) != npos; ++at) {
    if (text[at] == part.front() && std::string_view(&text[at], part.size()) == part) return at;
  }
  return npos;
}

std::string concat(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (const std::string_view part : parts) size += part.size();
  std::string text;
  text.reserve(size);
  for (const std::string_view part : parts) text += part;
  return text;
}

bool replace_all(std::string& text, std::string_view from, std::string_view to) {
  const std::size_t first = find(text, from);
  return first != npos && replace_from(text, first, from, to);
}

bool replace_start(std::string& text, std::string_view from, std::string_view to) {
  if (!text.starts_with(from)) return false;
  text.replace(0, from.size(), to);
  return true;
}

bool replace_end(std::string& text, std::string_view from, std::string_view to) {
  if (!text.ends_with(from)) return false;
  text.replace(text.size() - from.size(), from.size(), to);
  return true;
}

bool replace_word(std::string& text, std::string_view from, std::string_view to) {
  Splicer splicer(text);
  for (std::size_t at = 0; (at = find(text, from, at)) != npos; at += from.size()) {
    const std::size_t end = at + from.size();
    // Both neighbours are read from the old text, so an earlier replacement cannot sway the test.
    // "St" stays in "Stone" but is replaced in "St2", since a digit is no word byte.
    if (at > 0 && is_word_byte(text[at - 1])) continue;
    if (end < text.size() && is_word_byte(text[end])) continue;
    splicer.cut(at, end) += to;
  }
  return splicer.finish();
}

void replace_each(std::string& text, std::span<const Replacement> replacements) {
  for (const auto& [from, to] : replacements) replace_all(text, from, to);
}

std::string& Splicer::cut(std::size_t begin, std::size_t end) {
  if (done_ == 0) result_.reserve(text_.size() + text_.size() / 2);
  // Cuts must come in ascending order and not overlap: with `begin` below `done_`, the difference
  // would wrap and copy everything up to the end of the text.
  result_.append(text_, done_, begin - done_);
  done_ = end;
  return result_;
}

bool Splicer::store() {
  result_.append(text_, done_);
  text_.swap(result_);
  return true;
}

}  // namespace wayword
