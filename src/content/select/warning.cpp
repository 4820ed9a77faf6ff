/*
 * Fills a notification from the message alone: the trigger gives the action, and the two merge
 * fields are derived separately, whatever the trigger is. Values without words become empty ids.
 */
#include "content/select/warning.hpp"

namespace wayword {
namespace {

Id get_action(Trigger trigger) {
  switch (trigger) {
    case Trigger::safety_camera: return "speedcamera";
    case Trigger::traffic_merge: return "trafficmerge";
    case Trigger::lane_decrease: return "laneend";
    case Trigger::route_recalculation: return "newroute";
    case Trigger::gps_signal_lost: return "gpslost";
    case Trigger::gps_signal_restored: return "gpsrestored";
    // A trigger that is not listed leaves the action empty.
    default: return {};
  }
}

Id get_merge_side_id(SideOfRoad merge_side) {
  if (merge_side == SideOfRoad::left) return "nav.variable.FROMSIDE.left";
  if (merge_side == SideOfRoad::right) return "nav.variable.FROMSIDE.right";
  return {};
}

// The phrase is named for the side on which the lanes end.
Id get_lane_decrease_merge(const MessageTable& message) {
  // Lanes ending on both sides or on neither give no single direction. Past this test exactly one
  // side is left, so checking the left one is enough.
  if (message.lanes_decreased_from_left == message.lanes_decreased_from_right) return {};
  if (message.lanes_decreased_from_left) return "nav.variable.MOVE.mergeleft";
  return "nav.variable.MOVE.mergeright";
}

}  // namespace

void select_warning(const MessageTable& message, ContentTable& content) {
  content.prompt_class = PromptClass::notification;
  content.action = get_action(message.trigger);
  content.merge_side = get_merge_side_id(message.merge_side);
  content.merge_direction = get_lane_decrease_merge(message);
}

}  // namespace wayword
