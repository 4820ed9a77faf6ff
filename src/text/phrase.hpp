// A name as a row of words, each with the run of blanks, commas, dots and slashes behind it:
// "Main St." is "Main" with " " and "St" with ".". Only the first word can be empty.

#pragma once

#include <cstddef>
#include <string_view>

namespace wayword {

struct PhraseComponent {
  std::string_view word;
  std::string_view separators;
};

constexpr bool is_separator(char c) { return c == ' ' || c == ',' || c == '.' || c == '/'; }

// Takes the first component off the phrase.
constexpr PhraseComponent take_first_component(std::string_view& phrase) {
  std::size_t middle = 0;
  while (middle < phrase.size() && !is_separator(phrase[middle])) ++middle;
  std::size_t end = middle;
  while (end < phrase.size() && is_separator(phrase[end])) ++end;
  const PhraseComponent first{phrase.substr(0, middle), phrase.substr(middle, end - middle)};
  phrase.remove_prefix(end);
  return first;
}

// Takes the last component off the phrase, and gives its word.
constexpr std::string_view take_last_word(std::string_view& phrase) {
  while (!phrase.empty() && is_separator(phrase.back())) phrase.remove_suffix(1);
  std::size_t begin = phrase.size();
  while (begin > 0 && !is_separator(phrase[begin - 1])) --begin;
  const std::string_view word = phrase.substr(begin);
  phrase.remove_suffix(word.size());
  return word;
}

}  // namespace wayword
