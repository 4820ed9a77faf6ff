/*
 * Checks the two ways of searching text: patterns with classes, captures and anchors, and literal
 * strings and words. Both replace from left to right in the given string and do not search their
 * own output again.
 */
#include "text/pattern.hpp"

#include <gtest/gtest.h>

namespace wayword {
namespace {

// Some rows fix finer points. "a (.+) b" is greedy and reaches the last " b"; "^nu" matches at the
// start of the text only, so "nunu" loses one; "(%d+)(%d)" gives back a digit, splitting 123 into
// 12 and 3. In the "x(.)" row a captured % is inserted as it is, and a lone % at the end stands
// for itself.
TEST(Pattern, ReplacesEveryMatchFromLeftToRight) {
  const struct {
    const Pattern& pattern;
    std::string_view replacement;
    std::string text;
    std::string_view expected;
  } cases[] = {
      {"(%d+)%s*/%s*(%d+)"_pattern, "%1 of %2", "1/2/3 and 4 / 56", "1 of 2/3 and 4 of 56"},
      {"a (.+) b"_pattern, "[%1]", "a 1 b a 2 b c", "[1 b a 2] c"},
      {"a(%d*)b"_pattern, "[%1]", "ab a1b a", "[] [1] a"},
      {"^nu (.+)%.$"_pattern, "%1 nu.", "nu a. nu b.", "a. nu b nu."},
      {"^nu"_pattern, "", "nunu", "nu"},
      {"%s*%.+$"_pattern, "", "a. b . ..", "a. b ."},
      {"N-?E"_pattern, "<%0>", "NE N-E N--E", "<NE> <N-E> N--E"},
      {"([^%s%p]+)!"_pattern, "%1?", "tér! -!", "tér? -!"},
      {"(%S+)ая (%a+)"_pattern, "%1ую %2", "ая x Новая yé", "ая x Новую yé"},
      {"x(.)"_pattern, "%1%", "x%1", "%%1"},
      {"(%d+)(%d)"_pattern, "%2%1", "7 123", "7 312"},
  };
  // Binds by value, so that replace_all can change text in place although the table is const.
  for (auto [pattern, replacement, text, expected] : cases) {
    replace_all(text, pattern, replacement);
    EXPECT_EQ(text, expected);
  }
}

// The function returns nullopt to decline. The match then stays as it was, and the search goes on
// behind it, so the 3 is still replaced.
TEST(Pattern, KeepsAMatchThatItsFunctionDeclines) {
  std::string text = "1 22 3";
  replace_all(text, "%d+"_pattern, [](const Match& match) -> std::optional<std::string> {
    if (match[0].size() > 1) return std::nullopt;
    return "x";
  });
  EXPECT_EQ(text, "x 22 x");
}

// Plain backtracking would need some 10^19 steps and a deep stack for this.
TEST(Pattern, GivesUpOnAHopelessText) {
  // The only b stands before all the a's, so no match exists and false is also the true answer.
  const std::string text = "b" + std::string(100'000, 'a');
  EXPECT_FALSE(contains(text, "a+.*a+.*b"_pattern));
}

// In "aaa" the first two letters become one a and the third stays, which gives "aa". Searching
// again would shrink that to "a". The return value tells whether anything was replaced.
TEST(Literal, ReplacesWithoutOverlapAndWithoutRescanning) {
  std::string text = "aaa ba";
  EXPECT_TRUE(replace_all(text, "aa", "a"));
  EXPECT_EQ(text, "aa ba");
  EXPECT_FALSE(replace_all(text, "a ba ", ""));
}

// A digit does not belong to a word: "1ul" is replaced, while "kul" and "ulż" are kept.
TEST(Literal, AWordEndsAtNeitherALetterNorAMultiByteCharacter) {
  std::string text = "ul, kul ulż 1ul ul";
  replace_word(text, "ul", "_");
  EXPECT_EQ(text, "_, kul ulż 1_ _");
}

}  // namespace
}  // namespace wayword
