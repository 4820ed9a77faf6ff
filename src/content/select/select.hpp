// From a message to what is said about it.

#pragma once

#include "config/selection_rules.hpp"
#include "content/content_table.hpp"
#include "content/message_table.hpp"

namespace wayword {

// Fills a content that is still empty.
void select(const MessageTable& message, const SelectionRules& rules, ContentTable& content);

}  // namespace wayword
