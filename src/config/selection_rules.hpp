// Every threshold and choice of selection. Each tree lists the attributes that it is asked with.

#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "config/rule_tree.hpp"
#include "wayword/skin.hpp"

namespace wayword {

// For each set of names that a maneuver can have, those to speak.
struct NameFilter {
  DirectionInfo street{};
  DirectionInfo route{};
  DirectionInfo signpost{};
  DirectionInfo street_route{};
  DirectionInfo street_signpost{};
  DirectionInfo route_signpost{};
  DirectionInfo street_route_signpost{};

  DirectionInfo operator[](DirectionInfo present) const;
};

// "Join the motorway", "keep right", or "keep right to join the motorway".
enum class EnterHighway : std::uint8_t { join, turnkeep, turnkeep_tojoin };

// "You will reach" is an instruction, "you have reached" a notification.
struct ArrivalRecord {
  bool notification = false;
  bool side_of_road = false;
};

struct SelectionRules {
  // Meters from which a maneuver gives way to "follow the road". DistanceFlag, RoadClass.
  RuleTree<double> suppressing_threshold;
  // Meters up to which a second maneuver follows "immediately". RoadClass, InstructionClass.
  RuleTree<double> close_distance_limit;

  // Meters up to which names are spoken. Trigger, RoadClass.
  RuleTree<double> direction_information_limit;
  // Order, Trigger, InstructionClass, RoadClass.
  RuleTree<NameFilter> filter_direction_information;
  // Whether the exit's name is spoken. Order, Trigger, ExitInfo.
  RuleTree<bool> filter_highway_exit_information;

  // Turn, Trigger, Order.
  RuleTree<EnterHighway> enter_highway_turn_information;
  // Whether leaving a roundabout is announced by itself. Trigger.
  RuleTree<bool> use_exit_roundabout;
  // "… to continue". Order, Trigger, RoadChange.
  RuleTree<bool> use_continue_purpose;
  // "… to take the exit". Order, Trigger, LeavingHighway, ExitInfo.
  RuleTree<bool> use_exit_purpose;
  // Trigger, Order, SideOfRoad.
  RuleTree<ArrivalRecord> arrival_information;

  RuleTree<bool> use_lane_information;
  // Meters up to which lanes are spoken. Trigger, RoadClass.
  RuleTree<double> lane_information_limit;
  // The most lanes that a phrase may count.
  RuleTree<double> lane_count_limit;

  // Only false forbids landmarks. Order, Trigger, InstructionClass.
  RuleTree<bool> use_natural_guidance_with_trigger;
  // Meters up to which landmarks are spoken. Trigger.
  RuleTree<double> natural_guidance_distance_limit;
  // The least importance and the highest count of a traffic light or stop sign.
  RuleTree<double> natural_guidance_importance_threshold;
  RuleTree<double> natural_guidance_count_limit;
  // Meters up to which the first light or sign is the one at the maneuver.
  RuleTree<double> natural_guidance_distance_to_first_element_threshold;
  // Whether a landmark stays beside names. NaturalGuidanceType, DirectionInfo.
  RuleTree<bool> use_natural_guidance_with_direction;
  // Whether it stays beside lanes. Order.
  RuleTree<bool> use_natural_guidance_with_lane_information;
  // Whether the distance stays beside it. NaturalGuidanceType.
  RuleTree<bool> use_distance_with_natural_guidance;
  // The types that may be spoken, the preferred one first.
  std::array<std::optional<NaturalGuidanceType>, 3> natural_guidance_elements_priority_order;
};

// The rules of one request: `configured` without the landmarks that the settings switch off.
SelectionRules get_selection_rules(const SelectionRules& configured,
                                   const VoiceSettings& voice_settings);

}  // namespace wayword
