// For the rules that put a word or a comma at a place that they search for. Inside a name's markup
// it would split the name, and the speech engine would read the transcription and lose the word.

#pragma once

#include <string>
#include <string_view>

namespace wayword {

// A copy of the same length with each marked-up name, markup included, overwritten by "_". What is
// found in it stands at the same place in the sentence, and outside every such name.
std::string mask_names(std::string_view sentence);

}  // namespace wayword
