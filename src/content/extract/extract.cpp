/*
 * Builds the message for one warning or one maneuver of a request. The common fields are filled
 * first, then the trigger decides the path: a warning reads its few fields from the request
 * itself, while an instruction checks its maneuver, settles the class and then reads what that
 * class uses. The first problem found ends the work and is returned as the status. The message
 * keeps views and a pointer into the request, so the request must outlive it.
 */
#include "content/extract/extract.hpp"

#include <string>

#include "abbreviation/abbreviation.hpp"
#include "content/extract/attributes.hpp"
#include "text/ascii.hpp"
#include "text/number.hpp"

namespace wayword {
namespace {

bool is_japan(std::string_view code) { return equal_ignoring_case(code, "jpn"); }

// Expands a copy, so the name that will be spoken keeps its original spelling.
std::string expanded_name(const DirectionElement& element) {
  std::string name(element.name);
  expand_abbreviation(name, element.orthographic_language);
  return name;
}

// "Onto Main St towards Main Street" would say the same thing twice.
bool repeats_road(const DirectionElement& signpost, const DirectionInformation& names) {
  // Routes are compared as written, streets after expanding both sides, each in its own language.
  return (names.route && names.route->name == signpost.name) ||
         (names.street && expanded_name(*names.street) == expanded_name(signpost));
}

// Fills the four places a name can come from; an unnamed one stays empty.
void extract_names(const Maneuver& maneuver, DirectionInformation& names) {
  names.street = get_direction_element(maneuver.next_street, maneuver.next_street_phoneme_nt_sampa,
                                       maneuver.next_street_phoneme_nt_sampa_lang);
  names.route = get_direction_element(maneuver.next_route, maneuver.next_route_phoneme_nt_sampa,
                                      maneuver.next_route_phoneme_nt_sampa_lang);
  names.intersection =
      get_direction_element(maneuver.intersection, maneuver.intersection_phoneme_nt_sampa,
                            maneuver.intersection_phoneme_nt_sampa_lang);
  names.signpost = get_direction_element(maneuver.signpost_direction,
                                         maneuver.signpost_direction_phoneme_nt_sampa,
                                         maneuver.signpost_direction_phoneme_nt_sampa_lang);
  // Has to follow the street and route above, which it is compared with. It is the signpost that
  // gives way, so the road itself is still named.
  if (names.signpost && repeats_road(*names.signpost, names)) names.signpost.reset();
}

// The part shared by the classes that can have a turn and lanes: entering a highway, junctions and
// highway turns.
void extract_turn(const Maneuver& maneuver, MessageTable& message) {
  extract_names(maneuver, message.names);
  message.turn = get_turn(maneuver.turn);
  message.lane_information = get_lane_information(maneuver.lane_information);
}

// Reads just the fields that the class uses and leaves the others at their defaults, so a field
// the host filled for another class has no effect.
void extract_class_fields(const Maneuver& maneuver, const ManeuverKind& kind,
                          MessageTable& message) {
  // The class comes from the message, not from `kind`, because a junction between two highways has
  // become a highway turn by now. It then gets an exit name and current route, but no breaks
  // before the turn.
  switch (message.instruction_class) {
    case InstructionClass::arrival:
      message.arrival_class = kind.arrival_class;
      message.side_of_road = get_side_of_road(maneuver.side_of_destination);
      break;
    // Nothing more is read for a U-turn, so its message has no names.
    case InstructionClass::uturn: break;
    case InstructionClass::head:
    case InstructionClass::ferry:
    case InstructionClass::exit_roundabout: extract_names(maneuver, message.names); break;
    case InstructionClass::roundabout:
      extract_names(maneuver, message.names);
      message.roundabout_exit_number = get_roundabout_exit_number(maneuver.roundabout_exit_number);
      break;
    case InstructionClass::enter_highway:
      extract_turn(maneuver, message);
      message.highway_category = kind.highway_category;
      break;
    case InstructionClass::junction:
      extract_turn(maneuver, message);
      // A missing or unknown turn is passed on as undefined.
      message.breaks_before_turn = get_breaks_before_turn(
          message.turn.value_or(Turn::undefined), maneuver.left_break, maneuver.right_break);
      break;
    case InstructionClass::highway_turn:
      extract_turn(maneuver, message);
      // For a junction turned into a highway turn this is false, as the JUNCTION kind does not set
      // it.
      message.leaving_highway = kind.leaving_highway;
      message.current_route = get_direction_element(maneuver.route, maneuver.route_phoneme_nt_sampa,
                                                    maneuver.route_phoneme_nt_sampa_lang);
      message.exit_name =
          get_direction_element(maneuver.exit_name, maneuver.exit_name_phoneme_nt_sampa,
                                maneuver.exit_name_phoneme_nt_sampa_lang);
      break;
  }
}

// The order of the checks decides which status the host sees when several fields are bad: the id
// comes first, then the meters, the unit and the distance in that unit. The instruction's fields
// are written only after all of them pass.
Status extract_instruction(const Maneuver& maneuver, MessageTable& message) {
  const std::optional<ManeuverKind> kind = get_maneuver_kind(maneuver.id);
  if (!kind) return Status::unknown_maneuver_id;
  // The optional is tested before it is read; infinity and NaN are refused like a missing value.
  if (!maneuver.dist_to || !is_finite(*maneuver.dist_to)) return Status::bad_dist_to;
  if (maneuver.dist_unit.empty()) return Status::missing_dist_unit;
  if (!maneuver.dist_to_unit) return Status::bad_dist_to_unit;
  const auto distance = get_distance(*maneuver.dist_to, maneuver.dist_unit, *maneuver.dist_to_unit);
  if (!distance) return Status::bad_dist_to_unit;

  // Uses the host's road class texts, not the normal values set below.
  message.instruction_class =
      get_instruction_class(*kind, maneuver.road_class, maneuver.next_road_class);
  message.in_japan = is_japan(maneuver.country_code);
  message.road_class = get_road_class(maneuver.road_class);
  message.next_road_class = get_road_class(maneuver.next_road_class);
  message.distance = *distance;
  // Points into the request's maneuver instead of copying it.
  message.natural_guidance = &maneuver.natural_guidance;
  // Must come after instruction_class is set, since that chooses the branch.
  extract_class_fields(maneuver, *kind, message);
  return Status::ok;
}

void extract_warning(const InputTable& input, MessageTable& message) {
  message.merge_side = get_merge_side(input.merge_side);
  message.lanes_decreased_from_left = input.lanes_decreased_from_left;
  message.lanes_decreased_from_right = input.lanes_decreased_from_right;
}

// Two facts about Japan are kept apart: here the package's language, and in extract_instruction
// the country of the maneuver.
void extract_common_content(const InputTable& input, Order order, const Skin& skin,
                            MessageTable& message) {
  message.order = order;
  message.japanese_package = is_japan(skin.marc_code);
  message.use_road_information_for_action_notification =
      input.use_road_information_for_action_notification;
  message.use_signpost_direction_for_action_notification =
      input.use_signpost_direction_for_action_notification;
  message.use_ssml = input.use_ssml;
}

Status extract_message(const InputTable& input, MessageTable& message) {
  const std::optional<Trigger> trigger = get_trigger(input.trigger);
  if (!trigger) return Status::unknown_trigger;
  message.trigger = *trigger;
  // Leaves before any maneuver is looked up, so a warning needs none.
  if (get_trigger_class(*trigger) == TriggerClass::warning) {
    extract_warning(input, message);
    return Status::ok;
  }
  // Any order other than second reads the first maneuver.
  const auto& maneuver = message.order == Order::second ? input.maneuver_2 : input.maneuver_1;
  return maneuver ? extract_instruction(*maneuver, message) : Status::missing_maneuver;
}

}  // namespace

// The order is stored in the message first, because extract_message reads it there to choose the
// maneuver. After a failure the message may be partly filled and must not be used.
Extraction extract(const InputTable& input, Order order, const Skin& skin) {
  Extraction result;
  extract_common_content(input, order, skin, result.message);
  result.status = extract_message(input, result.message);
  return result;
}

}  // namespace wayword
