// Chooses at most one landmark for a maneuver. As a rule it takes the place of the distance: "at
// the second traffic light turn left". One that stands right at the maneuver keeps it: "after 40
// metres turn left at the traffic light".

#pragma once

#include "config/selection_rules.hpp"
#include "content/content_table.hpp"
#include "content/message_table.hpp"

namespace wayword {

// Comes after the content's names and lanes, which may crowd the landmark out.
void select_landmark(const MessageTable& message, const SelectionRules& rules,
                     ContentTable& content);

}  // namespace wayword
