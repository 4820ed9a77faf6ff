// From the host's request to a message.

#pragma once

#include "content/message_table.hpp"
#include "wayword/input_table.hpp"
#include "wayword/skin.hpp"
#include "wayword/status.hpp"

namespace wayword {

struct Extraction {
  Status status = Status::ok;
  MessageTable message;  // only with Status::ok
};

// The message about the warning, or about the maneuver of that order.
Extraction extract(const InputTable& input, Order order, const Skin& skin);

}  // namespace wayword
