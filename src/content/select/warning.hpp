// A warning is one template, and no rule has a say in it.

#pragma once

#include "content/content_table.hpp"
#include "content/message_table.hpp"

namespace wayword {

void select_warning(const MessageTable& message, ContentTable& content);

}  // namespace wayword
