/*
 * Fills the content for one maneuver, after testing whether its distance calls for "follow the
 * road" instead. If not, select_common_content sets trigger, time and distance, and the selector
 * of the instruction class builds on them. The content is the only state the steps share, and
 * later ones read what earlier ones left there: the purpose comes before the turn action and the
 * names, and those come before the landmark. Changing that order changes what is said.
 */
#include "content/select/instruction.hpp"

#include "content/select/direction.hpp"
#include "content/select/natural_guidance.hpp"
#include "content/select/turn_action.hpp"
#include "text/number.hpp"

namespace wayword {
namespace {

Id get_highway_category_id(HighwayCategory category) {
  if (category == HighwayCategory::urban) return "nav.variable.HIGHWAY.urban";
  return "nav.variable.HIGHWAY.regular";
}

Id get_side_id(SideOfRoad side) {
  switch (side) {
    case SideOfRoad::left: return "nav.variable.SIDE.left";
    case SideOfRoad::right: return "nav.variable.SIDE.right";
    case SideOfRoad::front: return "nav.variable.SIDE.front";
    // The empty id lets select_arrival leave the side out.
    case SideOfRoad::none: break;
  }
  return {};
}

Id get_goal(ArrivalClass arrival_class) {
  if (arrival_class == ArrivalClass::stopover) return "nav.variable.GOAL.waypoint";
  return "nav.variable.GOAL.destination";
}

// The form of "follow the road" that replaces the maneuver, if any does.
std::optional<DistanceFlag> get_suppressed_instruction(const MessageTable& message,
                                                       const SelectionRules& rules) {
  const double distance = message.distance.value_in_meters;
  // A negative distance is neither compared with the thresholds nor spoken.
  if (distance < 0) return DistanceFlag::without_distance;
  // The form without a distance is tried first, so it wins where both thresholds are met. With
  // 10000 metres for it and 3000 for the other, 12000 is not spoken, 5000 is, and 2000 leaves the
  // maneuver to its selector.
  for (const DistanceFlag form : {DistanceFlag::without_distance, DistanceFlag::with_distance}) {
    const auto threshold =
        get_config_value(rules.suppressing_threshold, {form, message.road_class});
    if (threshold && distance >= *threshold) return form;
  }
  return std::nullopt;
}

void select_follow(const MessageTable& message, DistanceFlag form, ContentTable& content) {
  content.time = Time::timeless;
  content.action = "follow";
  if (message.road_class == RoadClass::street) {
    content.additional_information = "road";
  } else if (message.road_class) {
    content.additional_information = "highway";
    // The category follows from the road class here, not from the message's own highway category.
    content.highway_category =
        get_highway_category_id(message.road_class == RoadClass::highway ? HighwayCategory::regular
                                                                         : HighwayCategory::urban);
  }
  if (form == DistanceFlag::with_distance) {
    content.distance = message.distance;
    // The kind of road must be known before the prefix is added: a street gives "distance-road", a
    // highway "distance-highway", an absent road class plain "distance".
    content.additional_information =
        message.road_class ? "distance-" + content.additional_information : "distance";
  }
}

bool is_immediate_maneuver(const MessageTable& message, const SelectionRules& rules) {
  return message.order == Order::second &&
         is_within(message.distance.value_in_meters, rules.close_distance_limit,
                   {message.road_class, message.instruction_class});
}

// Must run before the selectors, which look up their rules by content.trigger; that can differ
// from the message's trigger.
void select_common_content(const MessageTable& message, const SelectionRules& rules,
                           ContentTable& content) {
  content.instruction_class = message.instruction_class;
  content.trigger = message.trigger;
  content.use_ssml = message.use_ssml;
  if (message.trigger == Trigger::imperative) {
    content.time = Time::none;
    // An imperative shares the rules of the distance trigger. The flag keeps the two apart, and no
    // distance is set.
    content.trigger = Trigger::distance;
    content.imperative_mode = true;
  } else if (message.trigger == Trigger::action) {
    const bool takes_a_while = message.instruction_class == InstructionClass::arrival ||
                               message.instruction_class == InstructionClass::roundabout;
    content.time = takes_a_while ? Time::none : Time::now;
  } else {
    content.time = Time::afterdistance;
    content.distance = message.distance;
  }
  if (is_immediate_maneuver(message, rules)) content.immediately = "nav.variable.immediately";
}

// Each selector adds to the common content; one that sets no action leaves its maneuver unsaid.

void select_arrival(const MessageTable& message, const SelectionRules& rules,
                    ContentTable& content) {
  const auto record = get_config_value(rules.arrival_information,
                                       {content.trigger, message.order, message.side_of_road});
  // Without a record for this trigger, order and side the action stays empty.
  if (!record) return;
  content.goal = get_goal(message.arrival_class);
  if (record->side_of_road) content.side_of_road = get_side_id(message.side_of_road);

  if (record->notification) {
    content.prompt_class = PromptClass::notification;
    content.action = record->side_of_road ? Id("arrival-side") : Id("arrival");
  } else {
    content.action = "arrive";
    // The id is tested because a side of none has no words even where the record asks for one.
    if (!content.side_of_road.empty()) content.additional_information = "side";
  }
}

void select_head(const MessageTable& message, const SelectionRules& rules, ContentTable& content) {
  // The names depend on trigger and action, so both are set before select_names.
  content.trigger = Trigger::action;
  content.action = "head";
  content.time = Time::timeless;
  select_names(message, rules, content);
  if (content.names.signpost) return;

  // Clearing everything removes the names just chosen along with the common time and distance. It
  // takes the imperative mode too, which is therefore put back from the message.
  content = {};
  select_follow(message, DistanceFlag::without_distance, content);
  content.imperative_mode = message.trigger == Trigger::imperative;
}

void select_uturn(const MessageTable& message, const SelectionRules& rules, ContentTable& content) {
  content.action = "makeuturn";
  select_landmark(message, rules, content);
}

void select_ferry(const MessageTable& message, const SelectionRules& rules, ContentTable& content) {
  content.action = "takeferry";
  // Names come first because select_landmark may have to give way to them.
  select_direction(message, rules, content);
  select_landmark(message, rules, content);
}

void select_exit_roundabout(const MessageTable& message, const SelectionRules& rules,
                            ContentTable& content) {
  // An imperative is spoken whatever the rule says; otherwise the rule must be set for the
  // trigger.
  if (!content.imperative_mode && !is_set(rules.use_exit_roundabout, {content.trigger})) return;
  content.action = "takeexit";
  select_direction(message, rules, content);
}

void select_roundabout(const MessageTable& message, const SelectionRules& rules,
                       ContentTable& content) {
  // Without a number only the entry is spoken, and no names are chosen.
  if (!message.roundabout_exit_number) {
    content.action = "enterroundabout";
    return;
  }
  content.action = "exitroundabout";
  content.roundabout_exit_number =
      "nav.variable.TAKENTHEXIT." + Id::of(number_text(*message.roundabout_exit_number));
  select_direction(message, rules, content);
}

void name_highway(const MessageTable& message, ContentTable& content) {
  content.highway_category = get_highway_category_id(message.highway_category);
  content.additional_information = "highway";
}

// The landmark comes last because it checks both the lane phrase and the names. Highway entries
// use the same sequence.
void select_junction(const MessageTable& message, const SelectionRules& rules,
                     ContentTable& content) {
  select_turn_action(message, rules, content);
  select_direction(message, rules, content);
  select_landmark(message, rules, content);
}

void select_enter_highway(const MessageTable& message, const SelectionRules& rules,
                          ContentTable& content) {
  if (!message.turn) return;
  const auto form = get_config_value(rules.enter_highway_turn_information,
                                     {message.turn, content.trigger, message.order});
  if (!form) return;
  // Joining is told by the category of the highway alone, without turn, names or landmark.
  if (form == EnterHighway::join) {
    content.action = "join";
    name_highway(message, content);
    return;
  }
  // Set before select_junction, because a keep with a lane phrase drops its own words once there
  // is a purpose.
  if (form == EnterHighway::turnkeep_tojoin) content.purpose = Purpose::tojoin;
  select_junction(message, rules, content);
  // A chosen route name already tells which highway is meant, so the category is added only
  // without one.
  if (content.purpose == Purpose::tojoin && !content.names.route) name_highway(message, content);
}

// The road stays the same only if both names are known and equal; a missing one counts as a
// change.
bool get_road_change(const MessageTable& message) {
  return !message.current_route || !message.names.route ||
         message.current_route->name != message.names.route->name;
}

// The driver leaves one highway for another: "continue onto the M4", not "continue on".
bool get_continue_road_change(const MessageTable& message) {
  const bool onto_highway = message.next_road_class && message.next_road_class != RoadClass::street;
  // The route is tested apart, since get_road_change is also true when it is missing.
  return message.leaving_highway && onto_highway && message.names.route && get_road_change(message);
}

// The caller tells three answers apart: false lets an exit be considered, while an empty one, from
// a rule without a matching record, does not do so by itself.
std::optional<bool> get_use_continue_purpose(const MessageTable& message, Trigger trigger,
                                             const SelectionRules& rules) {
  if (is_missing(rules.use_continue_purpose)) return false;
  if (!use_direction_information(message, trigger, rules)) return false;
  // Leaving the M25 for the M4 changes the road, yet counts as continuing onto a highway, so the
  // rule is asked with RoadChange::no.
  const bool changes = get_road_change(message) && !get_continue_road_change(message);
  const RoadChange road_change = changes ? RoadChange::yes : RoadChange::no;
  return get_config_value(rules.use_continue_purpose, {message.order, trigger, road_change});
}

bool get_use_exit_purpose(const MessageTable& message, Trigger trigger,
                          const SelectionRules& rules) {
  // In Japanese an exit leads only to a street.
  if (message.japanese_package && message.next_road_class != RoadClass::street) return false;
  const LeavingHighway leaving = message.leaving_highway ? LeavingHighway::yes : LeavingHighway::no;
  // The exit name counts here even when it is too far away to be spoken.
  const ExitInfo exit_info = message.exit_name ? ExitInfo::exit_name : ExitInfo::none;
  return is_set(rules.use_exit_purpose, {message.order, trigger, leaving, exit_info});
}

Purpose get_highway_turn_purpose(bool to_exit, bool to_continue) {
  if (to_continue) return to_exit ? Purpose::tocontinue_toexit : Purpose::tocontinue;
  return to_exit ? Purpose::toexit : Purpose::none;
}

void select_highway_turn(const MessageTable& message, const SelectionRules& rules,
                         ContentTable& content) {
  const auto exit = get_highway_exit_information(message, content.trigger, rules);
  const std::optional<bool> to_continue = get_use_continue_purpose(message, content.trigger, rules);
  // Unless it is the second maneuver, an exit that is named or still too far to name is enough.
  // Otherwise continuing must have been answered with false; an empty answer is not equal to
  // false.
  const bool may_exit = (exit && message.order != Order::second) || to_continue == false;
  const bool to_exit = may_exit && get_use_exit_purpose(message, content.trigger, rules);

  content.purpose = get_highway_turn_purpose(to_exit, to_continue.value_or(false));
  // An exit too far to name keeps its purpose but gives no name.
  if (to_exit && exit == HighwayExit::named) {
    content.exit_name = message.exit_name;
    content.additional_information = "exit";
  }
  select_turn_action(message, rules, content);
  select_direction(message, rules, content, get_continue_road_change(message));
}

}  // namespace

void select_instruction(const MessageTable& message, const SelectionRules& rules,
                        ContentTable& content) {
  // A suppressed maneuver gets just what select_follow sets, without the common content.
  if (const auto form = get_suppressed_instruction(message, rules)) {
    select_follow(message, *form, content);
    return;
  }
  select_common_content(message, rules, content);
  switch (message.instruction_class) {
    case InstructionClass::arrival: select_arrival(message, rules, content); break;
    case InstructionClass::head: select_head(message, rules, content); break;
    case InstructionClass::uturn: select_uturn(message, rules, content); break;
    case InstructionClass::ferry: select_ferry(message, rules, content); break;
    case InstructionClass::exit_roundabout: select_exit_roundabout(message, rules, content); break;
    case InstructionClass::roundabout: select_roundabout(message, rules, content); break;
    case InstructionClass::enter_highway: select_enter_highway(message, rules, content); break;
    case InstructionClass::junction: select_junction(message, rules, content); break;
    case InstructionClass::highway_turn: select_highway_turn(message, rules, content); break;
  }
}

}  // namespace wayword
