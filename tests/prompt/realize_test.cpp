/*
 * Two tables of expected wording, one for whole sentences and one for bare strings. Distances go
 * the long way, through a JSON request and the en-GB package, while cleanup() is called directly
 * on text that it changes in place.
 */
#include <gtest/gtest.h>

#include <utility>

#include "prompt/cleanup.hpp"
#include "support/speak.hpp"
#include "text/literal.hpp"

namespace wayword::test {
namespace {

// The value is pasted into the request as raw JSON, so 0.25 arrives as a number and "0.50", with
// its inner quotes, as text. A fraction is worded only for miles: 1.5 gives "one and a half
// miles", but 10.5 keeps its digits, and so do 1.25 and 2.5 kilometres. An unknown unit drops the
// distance and keeps the turn.
TEST(Distance, IsSpokenInMileFractionsOrAsTheHostGaveIt) {
  const struct {
    std::string_view value;
    std::string_view unit;
    std::string_view expected;
  } cases[] = {
      {"0.25", "MILES", "After a quarter of a mile"},
      {R"("0.50")", "miles", "After half a mile"},
      {"0.75", "MILES", "After three quarters of a mile"},
      {"0.5", "MILE", "After 0.5 mile"},
      {"1.5", "Mile", "After one and a half miles"},
      {"9.5", "MILES", "After nine and a half miles"},
      {"10.5", "MILES", "After 10.5 miles"},
      {"1.25", "MILES", "After 1.25 miles"},
      {"1.75", "MILES", "After 1.75 miles"},
      {"2.5", "KILOMETERS", "After 2.5 kilometres"},
      {R"("\t2.\u001b50\n")", "KILOMETERS", "After 2.50 kilometres"},
      {R"("300")", "METERS", "After 300 metres"},
      {"300", "FEET", "After 300 feet"},
      {"300", "YARDS", "After 300 yards"},
      {R"(".3")", "MILES", "After 0.3 miles"},
      {R"("3.")", "MILES", "After 3 miles"},
      {R"("0x12c")", "METERS", "After 300 metres"},
      {R"("1e2")", "METERS", "After 100 metres"},
      {"3", "FURLONGS", "After"},
      {"300", "oqdrhjoniirrjkqlsh", "After"},  // its id hashes like that of "turn right"
  };
  for (const auto& [value, unit, expected] : cases) {
    expect_sentences({{{"", concat({R"("dist_to_unit":)", value, R"(,"dist_unit":")", unit, "\""})},
                       concat({expected, " turn left."})}});
  }
}

// Only a well-formed name in braces is a placeholder, so {} and {b c} stay. Removal is a single
// pass: {{D}E} loses {D}, and the {E} that this leaves is kept.
TEST(Cleanup, RemovesPlaceholdersAndTidiesPunctuation) {
  const std::pair<std::string, std::string_view> cases[] = {
      {" turn left  , , onto Main Street ,.", "Turn left, onto Main Street."},
      {"{A}  {b_1}go {C}on {D}. {E}.", "Goon."},
      {"a {} {b c} {{D}E} {", "A {} {b c} {E} {"},
      {"a. , b . . c.,. ", "A., b. c.."},
      {"élan (nu) |x|", "élan (nu) |x|"},
      {"направо  , затем прямо {SECOND} .", "направо, затем прямо."},
      {"{A} ", ""},
  };
  // Taken by value, since the table is const and cleanup() writes to its argument.
  for (auto [text, expected] : cases) {
    cleanup(text);
    EXPECT_EQ(text, expected);
  }
}

}  // namespace
}  // namespace wayword::test
