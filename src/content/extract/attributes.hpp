// Turns the host's fields into normal values. Enumerations are compared exactly, and a value
// outside its enumeration gives nothing.

#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "content/message_table.hpp"
#include "wayword/input_table.hpp"

namespace wayword {

// What the `id` of a maneuver tells.
struct ManeuverKind {
  InstructionClass instruction_class{};
  ArrivalClass arrival_class{};
  HighwayCategory highway_category{};
  bool leaving_highway = false;
};

std::optional<Trigger> get_trigger(std::string_view trigger);
SideOfRoad get_merge_side(std::string_view merge_side);

std::optional<ManeuverKind> get_maneuver_kind(std::string_view id);
InstructionClass get_instruction_class(const ManeuverKind& kind, std::string_view road_class,
                                       std::string_view next_road_class);
std::optional<RoadClass> get_road_class(std::string_view road_class);
SideOfRoad get_side_of_road(std::string_view side_of_destination);
std::optional<Turn> get_turn(std::string_view turn);

// Nothing unless `dist_to_unit` is a finite number or the text of one.
std::optional<Distance> get_distance(double dist_to, std::string_view dist_unit,
                                     const Numeral& dist_to_unit);

// Nothing for an unnamed road, whose first name says nothing once it is spoken.
std::optional<DirectionElement> get_direction_element(std::span<const Name> names,
                                                      std::string_view phoneme_nt_sampa,
                                                      std::string_view phoneme_nt_sampa_lang);
std::optional<int> get_roundabout_exit_number(std::optional<int> exit_number);
std::optional<int> get_breaks_before_turn(Turn turn, std::optional<int> left_break,
                                          std::optional<int> right_break);
std::span<const double> get_lane_information(std::span<const double> lanes);

}  // namespace wayword
