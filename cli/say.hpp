#pragma once

#include <iosfwd>

#include "wayword/voice_package.hpp"

namespace wayword::cli {

// Answers each line of `requests` with one line of `sentences`, at once. A bad line gets an empty
// one and a message in `errors`. Tells whether all lines were good.
bool say(VoicePackage package, std::istream& requests, std::ostream& sentences,
         std::ostream& errors);

}  // namespace wayword::cli
