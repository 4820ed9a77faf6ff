#include "text/number.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "text/ascii.hpp"

namespace wayword {
namespace {

constexpr int significant_digits = 14;

template <class... Arguments>
std::string to_chars(Arguments... arguments) {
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
  if (scientific[e + 1] == '-') return digits.insert(0, shift, '0').insert(1, 1, '.');
  if (digits.size() > shift + 1) return digits.insert(shift + 1, 1, '.');
  return digits.append(shift + 1 - digits.size(), '0');
}

}  // namespace

std::string number_text(double value) {
  if (value < 0) return number_text(-value).insert(0, 1, '-');
  if (value < 1e14) {
    const auto whole = static_cast<std::int64_t>(value);
    if (static_cast<double>(whole) == value) return to_chars(whole);
  }
  return positional(to_chars(value, std::chars_format::scientific, significant_digits - 1));
}

std::optional<double> read_number(std::string_view text) {
  text = trim_start(trim_end(text));
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const bool hexadecimal = equal_ignoring_case(text.substr(0, 2), "0x");
  if (hexadecimal) text.remove_prefix(2);
  if (text.starts_with('-')) return std::nullopt;

  double value = 0;
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(
      text.data(), last, value, hexadecimal ? std::chars_format::hex : std::chars_format::general);
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

double modulo(double value, double divisor) {
  const double remainder = std::fmod(value, divisor);
  return remainder < 0 ? remainder + divisor : remainder;
}

}  // namespace wayword
