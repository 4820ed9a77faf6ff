// Tidies what templates and hooks leave behind, in place: placeholders without a
// value, runs of blanks, commas and dots, and the first letter.
//
//   "{INTERVAL} turn left  , , onto Main Street , {SECOND}." → "Turn left, onto Main Street."

#pragma once

#include <string>

namespace wayword {

void cleanup(std::string& sentence);

}  // namespace wayword
