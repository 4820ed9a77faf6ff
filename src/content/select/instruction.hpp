// Decides what is said about one maneuver. One that is still far away gives way to "follow the
// road"; any other goes to the selector of its class.

#pragma once

#include "config/selection_rules.hpp"
#include "content/content_table.hpp"
#include "content/message_table.hpp"

namespace wayword {

void select_instruction(const MessageTable& message, const SelectionRules& rules,
                        ContentTable& content);

}  // namespace wayword
