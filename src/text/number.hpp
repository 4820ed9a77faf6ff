// Numbers to and from text, the same under every C locale.

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wayword {

// A finite number in plain decimal notation, rounded to 14 significant digits and without trailing
// zeros: "250", "0.5".
std::string number_text(double value);

// Reads decimal digits with an optional sign, fraction and exponent, or a hexadecimal numeral that
// begins with "0x". White space may stand round it. The result is finite.
std::optional<double> read_number(std::string_view text);

// Stands in for `std::isfinite`, which is always true under -ffast-math. Our own flags do not save
// us from that: where it is not inlined, the linker may take the host's copy.
bool is_finite(double value);

// The remainder with the sign of the divisor, fraction kept: 112.5 and 100 give 12.5; -1 and 10
// give 9.
double modulo(double value, double divisor);

}  // namespace wayword
