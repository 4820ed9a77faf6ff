#pragma once

#include <string>

#include "wayword/voice_package.hpp"

namespace wayword::cli {

// The package's descriptor as a JSON object.
std::string describe(const VoicePackage& package);

}  // namespace wayword::cli
