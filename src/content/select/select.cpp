/*
 * Splits messages by trigger class: warnings are worded from the message alone, and any other
 * class is treated as a maneuver.
 */
#include "content/select/select.hpp"

#include "content/select/instruction.hpp"
#include "content/select/warning.hpp"

namespace wayword {

void select(const MessageTable& message, const SelectionRules& rules, ContentTable& content) {
  if (get_trigger_class(message.trigger) == TriggerClass::warning) {
    select_warning(message, content);
  } else {
    select_instruction(message, rules, content);
  }
}

}  // namespace wayword
