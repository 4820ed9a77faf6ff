// Words a turn: "turn left", "take the second left", "use the left two lanes and turn left".

#pragma once

#include "config/selection_rules.hpp"
#include "content/content_table.hpp"
#include "content/message_table.hpp"

namespace wayword {

// Sets the content's action and turn information, unless the turn has no words. Reads its purpose.
void select_turn_action(const MessageTable& message, const SelectionRules& rules,
                        ContentTable& content);

}  // namespace wayword
