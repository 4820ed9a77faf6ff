/*
 * Chooses which names are spoken with a maneuver and which preposition each takes.
 * select_direction first checks the distance, and select_names then asks the filter rules which of
 * the present names to keep, copies those into the content and gives them prepositions. The
 * trigger, action and purpose of the content must be set beforehand, because they steer these
 * choices. Exit names are judged separately, with the same distance limit.
 */
#include "content/select/direction.hpp"

#include "text/literal.hpp"

namespace wayword {
namespace {

using Element = std::optional<DirectionElement>;

// A Japanese highway is known by its name, not by its number.
const Element& adjust_route_name_for_japan(const MessageTable& message) {
  // On plain streets this holds just when entering a highway; an urban highway does not count.
  const bool onto_highway = message.road_class == RoadClass::highway ||
                            (message.road_class == RoadClass::street &&
                             message.instruction_class == InstructionClass::enter_highway);
  const DirectionInformation& names = message.names;
  // Returns a reference into the message, so nothing is copied and the message must stay alive.
  return message.in_japan && onto_highway && names.street ? names.street : names.route;
}

// Asks the rules with the set of names present. `has_route` is passed in because in Japan the
// street's name may stand in for the route.
DirectionInfo choose_names(const MessageTable& message, Trigger trigger, bool has_route,
                           const SelectionRules& rules) {
  bool has_signpost = message.names.signpost.has_value();
  // If the host wants road names at the action itself, the rules are asked as for the distance
  // trigger. The signpost then also needs its own permission; for other triggers that flag is not
  // consulted.
  if (trigger == Trigger::action && message.order != Order::second &&
      message.use_road_information_for_action_notification) {
    trigger = Trigger::distance;
    has_signpost = has_signpost && message.use_signpost_direction_for_action_notification;
  }
  const DirectionInfo present =
      get_direction_information_key(message.names.street.has_value(), has_route, has_signpost);
  if (present == DirectionInfo::none) return present;

  const auto filter =
      get_config_value(rules.filter_direction_information,
                       {message.order, trigger, message.instruction_class, message.road_class});
  // Without a matching rule no name is spoken.
  return filter ? (*filter)[present] : DirectionInfo::none;
}

// Of "Oxford, Banbury" only the first destination is spoken.
Element get_filtered_signpost(Element signpost) {
  // Takes its own copy, so the message keeps the full text. The phonetic form is cut at its first
  // break to stay in step with the shortened name.
  if (signpost) {
    signpost->name = first_segment(signpost->name, ",");
    signpost->phonetic_form = first_segment(signpost->phonetic_form, "<break>");
  }
  return signpost;
}

// Decides between staying on a road and moving onto one. With a purpose to continue and no road
// change, a street gets `on` and a route `onthe`; with a road change, or without such a purpose,
// they get `onto` and `ontothe`.
void set_prepositions(ContentTable& content, bool continue_road_change) {
  DirectionInformation& names = content.names;
  if (names.signpost) names.signpost->preposition_id = Preposition::towards;
  if (content.action == "takeferry") return;  // a ferry does not lead onto a road

  const bool stays = continues(content.purpose) && !continue_road_change;
  if (names.street) names.street->preposition_id = stays ? Preposition::on : Preposition::onto;
  if (!names.route) return;
  // When joining, the purpose already expresses the movement, so the route takes just `the`.
  if (content.purpose == Purpose::tojoin) {
    names.route->preposition_id = Preposition::the;
  } else {
    names.route->preposition_id = stays ? Preposition::onthe : Preposition::ontothe;
  }
}

}  // namespace

// The limit is in meters and may differ by trigger and road class.
bool use_direction_information(const MessageTable& message, Trigger trigger,
                               const SelectionRules& rules) {
  return is_within(message.distance.value_in_meters, rules.direction_information_limit,
                   {trigger, message.road_class});
}

// Needs both the maneuver in Japan and a Japanese package, and applies to the distance trigger
// alone.
bool is_enabled_japan_direction_for_japanese(const MessageTable& message, Trigger trigger) {
  return message.in_japan && message.japanese_package && trigger == Trigger::distance &&
         message.names.intersection;
}

// Does not check the distance; a caller that skips select_direction has to do so itself.
void select_names(const MessageTable& message, const SelectionRules& rules, ContentTable& content,
                  bool continue_road_change) {
  DirectionInformation& names = content.names;
  // The intersection replaces the other names altogether, so the filter rules are not asked.
  if (is_enabled_japan_direction_for_japanese(message, content.trigger)) {
    names.intersection = message.names.intersection;
    names.intersection->preposition_id = Preposition::at;
    return;
  }

  const Element& route = adjust_route_name_for_japan(message);
  const DirectionInfo chosen = choose_names(message, content.trigger, route.has_value(), rules);
  // One heads towards whatever is named, so all names share one place and the last is kept.
  const bool head = content.action == "head";
  if (includes(chosen, DirectionInfo::street)) {
    (head ? names.signpost : names.street) = message.names.street;
  }
  // For "head" with street_route chosen, the route overwrites the street here and is spoken with
  // `towards`, as set_prepositions treats it as a signpost.
  if (includes(chosen, DirectionInfo::route)) (head ? names.signpost : names.route) = route;
  if (includes(chosen, DirectionInfo::signpost)) {
    names.signpost = get_filtered_signpost(message.names.signpost);
  }
  set_prepositions(content, continue_road_change);
}

void select_direction(const MessageTable& message, const SelectionRules& rules,
                      ContentTable& content, bool continue_road_change) {
  if (!use_direction_information(message, content.trigger, rules)) return;
  select_names(message, rules, content, continue_road_change);
}

// Tells three cases apart: the exit is named, it is too far away to be named, or there is nothing
// to say about it.
std::optional<HighwayExit> get_highway_exit_information(const MessageTable& message,
                                                        Trigger trigger,
                                                        const SelectionRules& rules) {
  // Comes before the distance check, so that a package lacking either rule gets no answer rather
  // than too_far_to_name.
  if (is_missing(rules.filter_highway_exit_information) ||
      is_missing(rules.direction_information_limit)) {
    return std::nullopt;
  }
  // Given even if the message has no exit name, since that is looked at only within the limit.
  if (!use_direction_information(message, trigger, rules)) return HighwayExit::too_far_to_name;
  if (message.exit_name && is_set(rules.filter_highway_exit_information,
                                  {message.order, trigger, ExitInfo::exit_name})) {
    return HighwayExit::named;
  }
  return std::nullopt;
}

}  // namespace wayword
