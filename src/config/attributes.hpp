// What a rule can ask about a maneuver.

#pragma once

#include <cstdint>

namespace wayword {

// Rules see only the first four: an imperative request counts as `distance`.
enum class Trigger : std::uint8_t {
  range,
  reminder,
  distance,
  action,
  imperative,
  safety_camera,
  traffic_merge,
  lane_decrease,
  route_recalculation,
  gps_signal_lost,
  gps_signal_restored,
};

// A maneuver announced alone, or one of two.
enum class Order : std::uint8_t { single, first, second };

enum class InstructionClass : std::uint8_t {
  arrival,
  head,
  uturn,
  ferry,
  exit_roundabout,
  roundabout,
  enter_highway,
  junction,
  highway_turn,
};

enum class RoadClass : std::uint8_t { street, highway, urban_highway };

enum class Turn : std::uint8_t {
  keep_left,
  light_left,
  quite_left,
  heavy_left,
  keep_right,
  light_right,
  quite_right,
  heavy_right,
  keep_middle,
  no_turn,
  turn_back,
  undefined,
};

enum class SideOfRoad : std::uint8_t { none, left, right, front };
enum class NaturalGuidanceType : std::uint8_t { traffic_light, stop_sign, t_junction };

// A set of the three names that say where a maneuver leads; each is one bit.
enum class DirectionInfo : std::uint8_t {
  none,
  street,
  route,
  street_route,
  signpost,
  street_signpost,
  route_signpost,
  street_route_signpost,
};

constexpr DirectionInfo get_direction_information_key(bool street, bool route, bool signpost) {
  return static_cast<DirectionInfo>((street ? 1 : 0) | (route ? 2 : 0) | (signpost ? 4 : 0));
}

constexpr bool includes(DirectionInfo names, DirectionInfo name) {
  return (static_cast<unsigned>(names) & static_cast<unsigned>(name)) != 0;
}

enum class DistanceFlag : bool { without_distance, with_distance };
enum class ExitInfo : bool { none, exit_name };
enum class RoadChange : bool { no, yes };
enum class LeavingHighway : bool { no, yes };

}  // namespace wayword
