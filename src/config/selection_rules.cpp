/*
 * Answers two questions for selection: which of a maneuver's names to speak, and which landmarks
 * are left once a request's voice settings are applied.
 */
#include "config/selection_rules.hpp"

#include <string_view>

#include "text/lookup.hpp"

namespace wayword {
namespace {

constexpr Entry<NaturalGuidanceType> landmark_switches[] = {
    {"nguidance_trafficlights", NaturalGuidanceType::traffic_light},
    {"nguidance_stop_sign", NaturalGuidanceType::stop_sign},
    {"nguidance_t_junction", NaturalGuidanceType::t_junction},
};

}  // namespace

// Picks the field named after the set of names present. If street_route holds route, a maneuver
// with both a street and a route has just its route spoken.
DirectionInfo NameFilter::operator[](DirectionInfo present) const {
  switch (present) {
    case DirectionInfo::street: return street;
    case DirectionInfo::route: return route;
    case DirectionInfo::signpost: return signpost;
    case DirectionInfo::street_route: return street_route;
    case DirectionInfo::street_signpost: return street_signpost;
    case DirectionInfo::route_signpost: return route_signpost;
    case DirectionInfo::street_route_signpost: return street_route_signpost;
    case DirectionInfo::none: break;
  }
  return DirectionInfo::none;
}

// Edits a copy, so `configured` can serve the next request unchanged.
SelectionRules get_selection_rules(const SelectionRules& configured,
                                   const VoiceSettings& voice_settings) {
  SelectionRules rules = configured;
  for (const auto& [key, value] : voice_settings) {
    // The comparison is exact: "False" or "0" leaves the landmark on.
    if (std::string_view(value) != "false") continue;
    const auto switched_off = look_up(landmark_switches, key);
    // The emptied slot stays as a gap, which keeps the order of the others. A key outside the
    // table matches just the slots that are already empty, so nothing changes.
    for (auto& type : rules.natural_guidance_elements_priority_order) {
      if (type == switched_off) type.reset();
    }
  }
  return rules;
}

}  // namespace wayword
