// Finds the one run of recommended lanes and names it from the side of the turn: lanes 0 1 1 2 2
// before a right turn are "the right two lanes". Two runs cannot be said in one phrase, so they
// give none, and neither does a run that does not reach the side of the turn.

#pragma once

#include "config/selection_rules.hpp"
#include "content/message_table.hpp"
#include "content/turn.hpp"
#include "text/id.hpp"

namespace wayword {

Id get_lane_phrase_id(const MessageTable& message, Trigger trigger, Bearing bearing,
                      const SelectionRules& rules);

}  // namespace wayword
