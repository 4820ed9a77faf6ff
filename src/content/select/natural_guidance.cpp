/*
 * Picks a landmark in the order of priority the rules give, then drops it if the names or lanes
 * already in the content exclude it. What remains is turned into a phrase, and that phrase may
 * replace the distance. The count of a landmark steers both: zero means that it stands at the
 * maneuver itself, so it is named without an ordinal and the distance stays.
 */
#include "content/select/natural_guidance.hpp"

#include "content/select/direction.hpp"

namespace wayword {
namespace {

struct NaturalGuidanceElement {
  NaturalGuidanceType type;
  std::optional<int> count;
};

const std::optional<Landmark>& landmark_of(const NaturalGuidance& all, NaturalGuidanceType type) {
  if (type == NaturalGuidanceType::traffic_light) return all.traffic_light;
  return type == NaturalGuidanceType::stop_sign ? all.stop_sign : all.t_junction;
}

bool use_landmarks(const MessageTable& message, Trigger trigger, const SelectionRules& rules) {
  if (is_missing(rules.use_natural_guidance_with_trigger) ||
      is_missing(rules.natural_guidance_importance_threshold) ||
      is_missing(rules.natural_guidance_count_limit) ||
      is_missing(rules.natural_guidance_distance_limit)) {
    return false;
  }
  // Comparing with false lets a missing record pass; only a record that says no forbids the
  // landmark.
  return get_config_value(rules.use_natural_guidance_with_trigger,
                          {message.order, trigger, message.instruction_class}) != false &&
         is_within(message.distance.value_in_meters, rules.natural_guidance_distance_limit,
                   {trigger});
}

// A light or sign is judged only if the host gave both figures.
bool use_element(const Landmark& landmark, const SelectionRules& rules) {
  if (!landmark.importance || !landmark.count) return true;
  const auto least = get_config_value(rules.natural_guidance_importance_threshold);
  // A limit that the rules leave unset for this lookup rejects nothing.
  if (least && *landmark.importance < *least) return false;
  const auto most = get_config_value(rules.natural_guidance_count_limit);
  // Both ends are included: with a limit of 3, counts 0 to 3 pass and 4 does not.
  return !most || (*landmark.count >= 0 && *landmark.count <= *most);
}

std::optional<int> adjust_element_count(const Landmark& landmark, Order order,
                                        const SelectionRules& rules) {
  // A second maneuver keeps the count it was given, however near the first element is.
  if (order == Order::second || !landmark.dist_to_first_element) return landmark.count;
  const auto near = get_config_value(rules.natural_guidance_distance_to_first_element_threshold);
  // With a threshold of 30 metres, a first element at 20 turns a count of 2 into 0. Without a
  // threshold the count stays.
  return near && *landmark.dist_to_first_element <= *near ? 0 : landmark.count;
}

std::optional<NaturalGuidanceElement> get_element(const MessageTable& message, Trigger trigger,
                                                  const SelectionRules& rules) {
  if (!use_landmarks(message, trigger, rules)) return std::nullopt;
  for (const auto& type : rules.natural_guidance_elements_priority_order) {
    if (!type) continue;
    const std::optional<Landmark>& landmark = landmark_of(*message.natural_guidance, *type);
    if (!landmark) continue;
    // A junction is taken without looking at importance or count. A light or sign that fails its
    // test lets the next type have its turn.
    if (type == NaturalGuidanceType::t_junction) return {{*type, landmark->count}};
    if (use_element(*landmark, rules)) {
      return {{*type, adjust_element_count(*landmark, message.order, rules)}};
    }
  }
  return std::nullopt;
}

// Without names nothing is excluded; with them the rule must allow this type beside this kind of
// names.
bool excluded_by_direction(DirectionInfo names, NaturalGuidanceType type,
                           const SelectionRules& rules) {
  return names != DirectionInfo::none &&
         !is_set(rules.use_natural_guidance_with_direction, {type, names});
}

bool excluded_by_lane_information(const TurnInformation& turn, Order order,
                                  const SelectionRules& rules) {
  return !turn.lane_phrase_id.empty() &&
         !is_set(rules.use_natural_guidance_with_lane_information, {order});
}

bool excludes_distance(const NaturalGuidanceElement& element, const SelectionRules& rules) {
  // A missing count also differs from zero, so such a landmark takes the place of the distance
  // unless the rule keeps both.
  return element.count != 0 && !is_set(rules.use_distance_with_natural_guidance, {element.type});
}

Id get_phrase_id(const NaturalGuidanceElement& element) {
  // The end of the road needs no ordinal, so its count is not read.
  if (element.type == NaturalGuidanceType::t_junction) return "nav.variable.LANDMARK.endofroad";
  const Id noun = element.type == NaturalGuidanceType::traffic_light ? Id("light") : Id("stop");
  if (element.count == 0) return "nav.variable.LANDMARK." + noun;
  if (element.count == 1) return "nav.variable.LANDMARK.next" + noun;
  if (element.count == 2) return "nav.variable.LANDMARK.second" + noun;
  if (element.count == 3) return "nav.variable.LANDMARK.third" + noun;
  // A light or sign without a count, or with one beyond 3, has no phrase.
  return {};
}

}  // namespace

void select_landmark(const MessageTable& message, const SelectionRules& rules,
                     ContentTable& content) {
  if (is_enabled_japan_direction_for_japanese(message, content.trigger)) return;
  const auto element = get_element(message, content.trigger, rules);
  if (!element || excluded_by_direction(content.names.key(), element->type, rules) ||
      excluded_by_lane_information(content.turn_information, message.order, rules)) {
    return;
  }

  // A landmark that cannot be said must not take the distance away.
  content.natural_guidance = get_phrase_id(*element);
  if (!content.natural_guidance.empty() && excludes_distance(*element, rules)) {
    // This replaces whatever time the trigger had given, "now" included.
    content.time = Time::landmark;
    content.distance.reset();
  }
}

}  // namespace wayword
