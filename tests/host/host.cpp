// Succeeds if a finite distance is spoken and every other is refused, whatever the compiler's
// flags.

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <wayword/voice_package.hpp>

namespace {

using wayword::Status;

bool gives(Status expected, double dist_to, const wayword::Numeral& dist_to_unit) {
  auto package = wayword::VoicePackage::load("ja-JP");
  if (!package) return false;
  package->input_table = {
      .trigger = "DISTANCE",
      .maneuver_1 = wayword::Maneuver{
          .id = "UTURN", .dist_to = dist_to, .dist_unit = "METERS", .dist_to_unit = dist_to_unit}};
  const Status status = package->get_text_output();
  if (status != expected)
    std::cerr << "not \"" << to_string(expected) << "\": " << to_string(status) << '\n';
  return status == expected;
}

}  // namespace

int main() {
  // Read at run time, since -ffast-math would not let such constants be.
  const auto number = [](const char* text) { return std::strtod(text, nullptr); };

  // The call puts the host's own `isfinite` before the linker.
  bool passed = std::isfinite(number("300")) && gives(Status::ok, 300, 300);
  for (const char* text : {"nan", "inf", "-inf", "1e999"}) {
    passed = passed && gives(Status::bad_dist_to, number(text), 300) &&
             gives(Status::bad_dist_to_unit, 300, number(text)) &&
             gives(Status::bad_dist_to_unit, 300, text);
  }
  return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
