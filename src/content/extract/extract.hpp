// From the host's request to a message.

#pragma once

#include <variant>

#include "content/message_table.hpp"
#include "wayword/input_table.hpp"
#include "wayword/skin.hpp"
#include "wayword/status.hpp"

namespace wayword {

// The message about the warning or about the maneuver of that order, or the reason why there is
// none.
std::variant<MessageTable, Status> extract(const InputTable& input, Order order, const Skin& skin);

}  // namespace wayword
