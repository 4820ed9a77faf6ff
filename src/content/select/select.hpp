// From messages to what is said about them.

#pragma once

#include "config/selection_rules.hpp"
#include "content/message_table.hpp"
#include "content/prompt_table.hpp"

namespace wayword {

// `next_message` may be null, and a warning ignores it.
PromptTable select(const MessageTable& message, const MessageTable* next_message,
                   const SelectionRules& rules);

}  // namespace wayword
