// A warning or one maneuver in normal form: what selection reads in place of the request. Its texts
// point into the request.

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "config/attributes.hpp"
#include "wayword/input_table.hpp"

namespace wayword {

enum class TriggerClass : std::uint8_t { warning, instruction };
enum class ArrivalClass : std::uint8_t { end, stopover };
enum class HighwayCategory : std::uint8_t { regular, urban };
enum class Preposition : std::uint8_t { towards, the, on, onto, onthe, ontothe, at };

struct Distance {
  double value_in_meters = 0;
  std::string_view unit{};  // in the host's letter case
  double value_in_unit = 0;
  std::string_view numeral{};  // `value_in_unit` as the host wrote it, if it gave a text
};

// A street, route, signpost, intersection or exit.
struct DirectionElement {
  std::string_view name{};
  std::string_view phonetic_form{};
  std::string_view phonetic_language{};
  std::string_view orthographic_language{};
  std::optional<Preposition> preposition_id{};  // given by selection
};

// The names that say where a maneuver leads.
struct DirectionInformation {
  // With a defaulted constructor GCC would fill all the absent names with zeros.
  DirectionInformation() {}  // NOLINT(modernize-use-equals-default)

  std::optional<DirectionElement> street;
  std::optional<DirectionElement> route;
  std::optional<DirectionElement> signpost;
  std::optional<DirectionElement> intersection;

  [[nodiscard]] DirectionInfo key() const {
    return get_direction_information_key(street.has_value(), route.has_value(),
                                         signpost.has_value());
  }
};

struct MessageTable {
  MessageTable() {}  // NOLINT(modernize-use-equals-default): see DirectionInformation

  Trigger trigger{};
  Order order{};
  bool japanese_package = false;
  bool use_road_information_for_action_notification = false;
  bool use_signpost_direction_for_action_notification = true;
  bool use_ssml = false;

  // Warnings
  SideOfRoad merge_side{};
  bool lanes_decreased_from_left = false;
  bool lanes_decreased_from_right = false;

  // Every instruction
  InstructionClass instruction_class{};
  bool in_japan = false;
  std::optional<RoadClass> road_class;
  std::optional<RoadClass> next_road_class;
  Distance distance{};
  const NaturalGuidance* natural_guidance = nullptr;

  // Some classes of instruction
  DirectionInformation names;
  ArrivalClass arrival_class{};
  SideOfRoad side_of_road{};
  std::optional<int> roundabout_exit_number;
  std::optional<Turn> turn;
  HighwayCategory highway_category{};
  std::optional<int> breaks_before_turn;
  std::span<const double> lane_information{};
  bool leaving_highway = false;
  std::optional<DirectionElement> current_route;
  std::optional<DirectionElement> exit_name;
};

constexpr TriggerClass get_trigger_class(Trigger trigger) {
  return trigger <= Trigger::imperative ? TriggerClass::instruction : TriggerClass::warning;
}

}  // namespace wayword
