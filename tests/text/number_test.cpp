/*
 * Checks both directions between a double and its text: number_text() must give plain decimals
 * without an exponent, and read_number() must accept a text only if all of it is one numeral that
 * a double can hold.
 */
#include "text/number.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace wayword {
namespace {

// The limit counts significant digits, not decimals: 123456789012345678 is rounded to
// 12345678901235 and filled up with four zeros. Negative zero loses its sign.
TEST(Number, IsWrittenPlainlyWithFourteenDigitsAtMost) {
  const std::pair<double, std::string_view> cases[] = {
      {250, "250"},
      {-0.0, "0"},
      {-1.25, "-1.25"},
      {0.1 + 0.2, "0.3"},
      {2.0 / 3, "0.66666666666667"},
      {0.999999999999999, "1"},
      {0.00001, "0.00001"},
      {123456789012345678.0, "123456789012350000"},
      {1e21, "1000000000000000000000"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(number_text(value), text);
}

// Blanks around the numeral are allowed, blanks inside are not. 9007199254740993 lies halfway
// between two doubles, and the tiny tail must tip it up to ...994 where a tie would go to ...992.
// Results out of range, as from 1e999 and 1e-999, are refused rather than turned into infinity or
// zero.
TEST(Number, IsReadOnlyFromAWholeNumeral) {
  const std::pair<std::string_view, double> numerals[] = {
      {" 0.50\t", 0.5},
      {"+3", 3},
      {"-.5", -0.5},
      {"5.", 5},
      {"1E2", 100},
      {"0x1F", 31},
      {"12.5e-1", 1.25},
      {"0x1.8P+1", 3},
      {"0e99999999999999999999", 0},
      {"5e-324", 5e-324},
      {"9007199254740993.0000000000000000001", 9007199254740994.0},
  };
  for (const auto& [text, value] : numerals) EXPECT_EQ(read_number(text), value) << text;
  for (const auto* text : {"", " ", "1,5", "1 2", "--1", "+-1", "0x", "1e", "1e999", "1e-999", ".",
                           "1.2.3", "1e1.5", "1f", "inf", "nan"}) {
    EXPECT_EQ(read_number(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace wayword
