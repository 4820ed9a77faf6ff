// Reads a request from JSON, under the field names of `InputTable`. Null is absent and unknown
// fields are ignored.

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wayword/voice_package.hpp"

namespace wayword::cli {

// Replaces the package's request and lays the request's own `voice_settings` over the package's.
// Gives what is wrong if the text is not a request.
[[nodiscard]] std::optional<std::string> read_request(std::string_view text, VoicePackage& package);

}  // namespace wayword::cli
