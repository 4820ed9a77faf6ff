/*
 * Translates the host's strings and numbers into the enumerations, distances and names that a
 * message is built from. Enumerated texts go through constant tables or short comparisons, and no
 * function keeps state. Some take the result of another: get_instruction_class refines the kind
 * found by get_maneuver_kind, and get_breaks_before_turn needs the turn from get_turn. Names,
 * units, numerals and lanes come back as views into the arguments, which must outlive the results.
 */
#include "content/extract/attributes.hpp"

#include <algorithm>
#include <variant>

#include "content/turn.hpp"
#include "text/literal.hpp"
#include "text/lookup.hpp"
#include "text/number.hpp"
#include "text/stand_ins.hpp"

namespace wayword {
namespace {

// A new trigger also needs the right place in its enumeration, because get_trigger_class tells
// instructions from warnings by comparing with Trigger::imperative.
constexpr Entry<Trigger> triggers[] = {
    {"RANGE", Trigger::range},
    {"REMINDER", Trigger::reminder},
    {"DISTANCE", Trigger::distance},
    {"ACTION", Trigger::action},
    {"IMPERATIVE", Trigger::imperative},
    {"SAFETY_CAMERA", Trigger::safety_camera},
    {"TRAFFIC_MERGE", Trigger::traffic_merge},
    {"LANE_DECREASE", Trigger::lane_decrease},
    {"ROUTE_RECALCULATION", Trigger::route_recalculation},
    {"GPS_SIGNAL_LOST", Trigger::gps_signal_lost},
    {"GPS_SIGNAL_RESTORED", Trigger::gps_signal_restored},
};

// The fields left out keep their defaults. That does no harm, since extract_class_fields reads
// arrival_class for arrivals and highway_category for entering a highway.
constexpr ManeuverKind arrive(ArrivalClass goal) {
  return {.instruction_class = InstructionClass::arrival, .arrival_class = goal};
}

constexpr ManeuverKind enter(HighwayCategory category) {
  return {.instruction_class = InstructionClass::enter_highway, .highway_category = category};
}

// Sets leaving_highway, which is what separates leaving a highway from continuing on one: both are
// a highway_turn.
constexpr ManeuverKind leave_highway{.instruction_class = InstructionClass::highway_turn,
                                     .leaving_highway = true};

// Several ids may give the same kind. ENTER_HIGHWAY_LEFT and ENTER_HIGHWAY_RIGHT equal
// ENTER_HIGHWAY here, as the side is read from the maneuver's turn field instead.
constexpr Entry<ManeuverKind> maneuver_kinds[] = {
    {"JUNCTION", {InstructionClass::junction}},
    {"END", arrive(ArrivalClass::end)},
    {"STOPOVER", arrive(ArrivalClass::stopover)},
    {"HEAD_TO", {InstructionClass::head}},
    {"UTURN", {InstructionClass::uturn}},
    {"FERRY", {InstructionClass::ferry}},
    {"ROUNDABOUT", {InstructionClass::roundabout}},
    {"ENTER_ROUNDABOUT", {InstructionClass::roundabout}},
    {"EXIT_ROUNDABOUT", {InstructionClass::exit_roundabout}},
    {"ENTER_HIGHWAY", enter(HighwayCategory::regular)},
    {"ENTER_HIGHWAY_LEFT", enter(HighwayCategory::regular)},
    {"ENTER_HIGHWAY_RIGHT", enter(HighwayCategory::regular)},
    {"ENTER_URBAN_HIGHWAY", enter(HighwayCategory::urban)},
    {"CONTINUE_HIGHWAY", {InstructionClass::highway_turn}},
    {"CONTINUE_URBAN_HIGHWAY", {InstructionClass::highway_turn}},
    {"LEAVE_HIGHWAY", leave_highway},
    {"LEAVE_URBAN_HIGHWAY", leave_highway},
};

constexpr Entry<Turn> turns[] = {
    {"KEEP_LEFT", Turn::keep_left},     {"KEEP_RIGHT", Turn::keep_right},
    {"LIGHT_LEFT", Turn::light_left},   {"LIGHT_RIGHT", Turn::light_right},
    {"QUITE_LEFT", Turn::quite_left},   {"QUITE_RIGHT", Turn::quite_right},
    {"HEAVY_LEFT", Turn::heavy_left},   {"HEAVY_RIGHT", Turn::heavy_right},
    {"KEEP_MIDDLE", Turn::keep_middle}, {"NO_TURN", Turn::no_turn},
    {"RETURN", Turn::turn_back},        {"UNDEFINED", Turn::undefined},
};

// An empty optional compares less than any number, so a missing count fails the test just as 0 or
// -1 does, and no separate check is needed.
std::optional<int> if_positive(std::optional<int> count) {
  return count > 0 ? count : std::nullopt;
}

}  // namespace

std::optional<Trigger> get_trigger(std::string_view trigger) { return look_up(triggers, trigger); }

SideOfRoad get_merge_side(std::string_view merge_side) {
  if (merge_side == "LEFT") return SideOfRoad::left;
  if (merge_side == "RIGHT") return SideOfRoad::right;
  return SideOfRoad::none;
}

std::optional<ManeuverKind> get_maneuver_kind(std::string_view id) {
  return look_up(maneuver_kinds, id);
}

// A junction from one highway to another is treated as a highway turn. "URBAN_HIGHWAY" contains
// "HIGHWAY" and so counts too: JUNCTION from URBAN_HIGHWAY to HIGHWAY gives highway_turn, while
// JUNCTION from STREET to HIGHWAY stays a junction. Other classes pass through unchanged.
InstructionClass get_instruction_class(const ManeuverKind& kind, std::string_view road_class,
                                       std::string_view next_road_class) {
  const bool between_highways = kind.instruction_class == InstructionClass::junction &&
                                contains(road_class, "HIGHWAY") &&
                                contains(next_road_class, "HIGHWAY");
  return between_highways ? InstructionClass::highway_turn : kind.instruction_class;
}

// Three of the host's classes fold into street. An unknown text gives nothing rather than street,
// so rules can tell the two apart.
std::optional<RoadClass> get_road_class(std::string_view road_class) {
  if (road_class == "RURAL" || road_class == "URBAN" || road_class == "STREET") {
    return RoadClass::street;
  }
  if (road_class == "HIGHWAY") return RoadClass::highway;
  if (road_class == "URBAN_HIGHWAY") return RoadClass::urban_highway;
  return std::nullopt;
}

// A destination can also lie straight ahead; the other sides are spelled as for a merge.
SideOfRoad get_side_of_road(std::string_view side_of_destination) {
  return side_of_destination == "FRONT" ? SideOfRoad::front : get_merge_side(side_of_destination);
}

std::optional<Turn> get_turn(std::string_view turn) { return look_up(turns, turn); }

// Accepts the distance in the host's unit as a number or as text. The text "200" gives the value
// 200 and the numeral "200"; the number 200 gives the same value with an empty numeral.
std::optional<Distance> get_distance(double dist_to, std::string_view dist_unit,
                                     const Numeral& dist_to_unit) {
  if (const auto* text = std::get_if<std::string>(&dist_to_unit.value)) {
    const std::optional<double> number = read_number(printable(*text));
    if (!number) return std::nullopt;
    // The numeral is the text as received, not its printable form, and points into `dist_to_unit`.
    return Distance{dist_to, dist_unit, *number, *text};
  }
  const auto* number = std::get_if<double>(&dist_to_unit.value);
  // The pointer is null when the variant holds neither a text nor a number.
  if (number == nullptr || !is_finite(*number)) return std::nullopt;
  return Distance{dist_to, dist_unit, *number};
}

std::optional<DirectionElement> get_direction_element(std::span<const Name> names,
                                                      std::string_view phoneme_nt_sampa,
                                                      std::string_view phoneme_nt_sampa_lang) {
  // The emptiness test has to come first, because front() on an empty span is undefined.
  if (names.empty() || !says_something(names.front().text)) return std::nullopt;
  // Only the first name is used; the phonetic form arrives in fields of its own and is attached to
  // that name.
  return DirectionElement{.name = names.front().text,
                          .phonetic_form = phoneme_nt_sampa,
                          .phonetic_language = phoneme_nt_sampa_lang,
                          .orthographic_language = names.front().language_code};
}

std::optional<int> get_roundabout_exit_number(std::optional<int> exit_number) {
  return if_positive(exit_number);
}

// Counts the side roads on the side of the turn alone: for a left turn with left_break 2 and
// right_break 5 the result is 2. A turn with neither bearing, or a count of zero or less, gives
// nothing.
std::optional<int> get_breaks_before_turn(Turn turn, std::optional<int> left_break,
                                          std::optional<int> right_break) {
  if (get_bearing(turn) == Bearing::left) return if_positive(left_break);
  if (get_bearing(turn) == Bearing::right) return if_positive(right_break);
  return std::nullopt;
}

// All or nothing: {0, 1, 3} gives an empty span because of the 3, since dropping one lane would
// shift the position of the others. NaN fails both comparisons and is rejected as well.
std::span<const double> get_lane_information(std::span<const double> lanes) {
  const auto is_valid = [](double lane) { return lane >= -1 && lane <= 2; };
  return std::all_of(lanes.begin(), lanes.end(), is_valid) ? lanes : std::span<const double>();
}

}  // namespace wayword
