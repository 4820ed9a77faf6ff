/*
 * Rewrites the abbreviations of a name in one pass from left to right. The last word is located
 * first, because a word's place decides which list it meets; all_words is the fallback in every
 * place. Replacements go through a splicer that is finished after the loop, since the loop's views
 * and offsets refer to the name as it was.
 */
#include "abbreviation/word_rules.hpp"

#include <algorithm>
#include <optional>

#include "text/ascii.hpp"
#include "text/phrase.hpp"

namespace wayword {
namespace {

// Where the word that says the kind of street begins.
std::size_t find_last_word(std::string_view name, std::span<const std::string_view> compass_words) {
  const std::string_view word = take_last_word(name);
  const auto is_word = [word](std::string_view other) { return equal_ignoring_case(word, other); };
  if (std::none_of(compass_words.begin(), compass_words.end(), is_word)) return name.size();
  // A compass word with nothing before it leaves no last word, and npos then turns off the rules
  // for words before it.
  return take_last_word(name).empty() ? npos : name.size();
}

std::optional<std::string> expand(std::string_view word, std::span<const Rewrite> rules) {
  for (const auto& [pattern, replacement] : rules) {
    if (!pattern.could_be(word)) continue;
    if (Match match(word, pattern); match.whole()) {
      std::string expansion;
      match.expand(replacement, expansion);
      return expansion;
    }
  }
  return std::nullopt;
}

std::optional<std::string> expand_last_word(std::string_view word, const WordRules& rules) {
  // The search relies on sorted keys and compares case: "Ave" is found, "AVE" is not.
  const auto row =
      std::ranges::lower_bound(rules.last_word, word, {}, &Entry<std::string_view>::key);
  if (row != rules.last_word.end() && row->key == word) return std::string(row->value);
  return expand(word, rules.last_word_patterns);
}

bool is_abbreviation_dot(std::string_view separators) {
  return separators != " " && Match(separators, " *%. *%.?"_pattern).whole();
}

}  // namespace

void expand_words(std::string& name, const WordRules& rules) {
  const std::size_t last_word = find_last_word(name, rules.compass_words);
  Splicer splicer(name);
  for (std::string_view rest = name; !rest.empty();) {
    const std::size_t at = name.size() - rest.size();
    const auto [word, separators] = take_first_component(rest);
    // Here rest already begins behind the separators, so its front is the next word's first
    // character.
    if (rules.keeps_route_numbers && !rest.empty() && is_digit(rest.front())) continue;

    std::optional<std::string> expansion;
    if (at == last_word || separators.find('/') != npos) {
      expansion = expand_last_word(word, rules);
    } else if (last_word != npos && at < last_word) {
      expansion = expand(word, rules.all_except_last);
    }
    if (!expansion) expansion = expand(word, rules.all_words);
    if (!expansion) continue;

    std::string& out = splicer.cut(at, name.size() - rest.size());
    out += *expansion;
    // The dot goes with the abbreviation: ". " in "St. Mary" becomes one space, while a slash is
    // kept.
    out += is_abbreviation_dot(separators) ? " " : separators;
  }
  splicer.finish();
}

}  // namespace wayword
