#include "content/select/select.hpp"

#include "content/select/instruction.hpp"
#include "content/select/warning.hpp"

namespace wayword {

PromptTable select(const MessageTable& message, const MessageTable* next_message,
                   const SelectionRules& rules) {
  if (get_trigger_class(message.trigger) == TriggerClass::warning) {
    return {.current = select_warning(message)};
  }
  if (next_message == nullptr) return {.current = select_instruction(message, rules)};
  return {select_instruction(message, rules), select_instruction(*next_message, rules)};
}

}  // namespace wayword
