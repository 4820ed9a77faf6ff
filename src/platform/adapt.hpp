// The last step: rewrites a sentence's markup placeholders, such as "<LANGUAGE:GED>", into the
// control text of the speech engine. One for which the format has no string stays as it is.

#pragma once

#include <string>
#include <string_view>

#include "platform/output_format.hpp"

namespace wayword {

void adapt(std::string& sentence, OutputFormat format, std::string_view audio_folder);

}  // namespace wayword
