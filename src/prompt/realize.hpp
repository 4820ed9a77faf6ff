// From what is to be said to the sentence: the pack's templates with their placeholders filled,
// passed through its hooks and cleaned up.

#pragma once

#include <string>

#include "content/prompt_table.hpp"
#include "prompt/voice.hpp"
#include "text/stand_ins.hpp"

namespace wayword {

// Empty if the pack has no template for the prompt. The sentence still holds markup placeholders,
// and stand-ins for the signs in its names.
std::string realize(const PromptTable& prompt_table, const Voice& voice, StandIns& stand_ins);

}  // namespace wayword
