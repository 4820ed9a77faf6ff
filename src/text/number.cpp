/*
 * Turns doubles into text and back without the C locale having a say. Writing takes whole numbers
 * below 1e14 through an integer and the rest through scientific notation, whose point is then
 * moved by hand. Reading strips blanks, sign and prefix, checks the digits, and hands `strtod` a
 * numeral rebuilt without a point. Input that is malformed, or out of range for a double, gives
 * nothing rather than infinity or a false zero.
 */
#include "text/number.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "text/ascii.hpp"
#include "text/literal.hpp"

namespace wayword {
namespace {

constexpr int significant_digits = 14;

template <class... Arguments>
std::string to_chars(Arguments... arguments) {
  // The callers need 20 characters at most: an `int64_t` with its sign, or 14 digits with a point
  // and an exponent such as "e+308".
  std::array<char, 32> buffer{};
  char* const first = buffer.data();
  return {first, std::to_chars(first, first + buffer.size(), arguments...).ptr};
}

// Moves the point of "1.2500000000000e+02" to where the exponent puts it.
std::string positional(std::string_view scientific) {
  const std::size_t e = scientific.find('e');
  std::size_t shift = 0;
  std::from_chars(scientific.data() + e + 2, scientific.data() + scientific.size(), shift);

  std::string digits(scientific.substr(0, scientific.find_last_not_of('0', e - 1) + 1));
  digits.erase(1, 1);
  // "2.5000000000000e-01" has left "25" and a shift of 1: one zero in front makes "025", and the
  // point behind it "0.25".
  if (scientific[e + 1] == '-') return digits.insert(0, shift, '0').insert(1, 1, '.');
  // "125" with a shift of 1 becomes "12.5". With a shift of 4 it has too few digits for a point
  // and is filled up to "12500".
  if (digits.size() > shift + 1) return digits.insert(shift + 1, 1, '.');
  return digits.append(shift + 1 - digits.size(), '0');
}

struct Notation {
  std::string_view prefix;
  std::string_view digits;
  std::string_view exponent_marks;
  int exponent_per_digit;
};

constexpr Notation decimal{"", "0123456789", "eE", 1};
constexpr Notation hexadecimal{"0x", "0123456789abcdefABCDEF", "pP", 4};

bool consists_of(std::string_view text, std::string_view digits) {
  return !text.empty() && text.find_first_not_of(digits) == npos;
}

// Tells whether it was a minus.
bool take_sign(std::string_view& text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative;
}

std::optional<std::int64_t> read_exponent(std::string_view text) {
  constexpr std::int64_t beyond_any_number = 1'000'000'000'000'000;
  const bool negative = take_sign(text);
  if (!consists_of(text, decimal.digits)) return std::nullopt;
  std::int64_t exponent = 0;
  // The cap at each step keeps the product within 64 bits however many digits follow, and leaves
  // room to subtract the length of a fraction later.
  for (const char c : text) exponent = std::min(exponent * 10 + (c - '0'), beyond_any_number);
  return negative ? -exponent : exponent;
}

// libc++ has no `from_chars` for a double. `strtod` rounds the same, but takes its decimal point
// from the C locale, so it is given a checked numeral without one: "2.50" as "250e-2".
std::optional<double> read_magnitude(std::string_view text, const Notation& notation) {
  const std::size_t mark = text.find_first_of(notation.exponent_marks);
  std::optional<std::int64_t> exponent = mark == npos ? 0 : read_exponent(text.substr(mark + 1));
  if (!exponent) return std::nullopt;

  std::string digits(text.substr(0, mark));
  if (const std::size_t point = digits.find('.'); point != npos) {
    // A digit behind the point lowers the exponent by one, or by four in hexadecimal: "0x1.8"
    // becomes "0x18p-4", which is 24 / 16 = 1.5. A second point stays among the digits and is
    // refused below.
    digits.erase(point, 1);
    *exponent -= notation.exponent_per_digit * static_cast<std::int64_t>(digits.size() - point);
  }
  if (!consists_of(digits, notation.digits)) return std::nullopt;

  const std::string numeral =
      concat({notation.prefix, digits, notation.exponent_marks.substr(0, 1), to_chars(*exponent)});
  const double value = std::strtod(numeral.c_str(), nullptr);
  // "1e-400" comes out as 0 though its digits are not, so it is refused; "0e5" really is zero.
  const bool too_small = value == 0 && !consists_of(digits, "0");
  if (too_small || !is_finite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string number_text(double value) {
  if (value < 0) return number_text(-value).insert(0, 1, '-');
  // Below this bound the cast cannot overflow, and a whole number has at most 14 digits, so
  // nothing is rounded. Negative zero ends here too, as "0".
  if (value < 1e14) {
    const auto whole = static_cast<std::int64_t>(value);
    if (static_cast<double>(whole) == value) return to_chars(whole);
  }
  return positional(to_chars(value, std::chars_format::scientific, significant_digits - 1));
}

std::optional<double> read_number(std::string_view text) {
  text = trim(text);
  // The sign stands before the prefix, as in "-0x10". A second sign would be left among the digits
  // and fail their check.
  const bool negative = take_sign(text);
  const Notation& notation = equal_ignoring_case(text.substr(0, 2), "0x") ? hexadecimal : decimal;
  const std::optional<double> value = read_magnitude(text.substr(notation.prefix.size()), notation);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

bool is_finite(double value) {
  constexpr std::uint64_t exponent_bits = 0x7ff0'0000'0000'0000;
  return (std::bit_cast<std::uint64_t>(value) & exponent_bits) != exponent_bits;
}

double modulo(double value, double divisor) {
  // `fmod` takes the sign of `value`: -112.5 by 100 leaves -12.5, and adding the divisor once
  // gives 87.5.
  const double remainder = std::fmod(value, divisor);
  return remainder < 0 ? remainder + divisor : remainder;
}

}  // namespace wayword
