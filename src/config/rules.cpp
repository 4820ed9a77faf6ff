// The shipped rules. In each tree the first line that fits decides, and where none fits there is no
// setting. Distances are in meters; a limit of -1 means never.

#include "config/rules.hpp"

namespace wayword {
namespace {

// Short names keep the columns below narrow. Each is a set of bits: street_sign is 1 | 4 = 5 and
// route_sign is 2 | 4 = 6. No filter here speaks street and route together, so that pair and the
// full set have no short name.
constexpr auto none = DirectionInfo::none;
constexpr auto street = DirectionInfo::street;
constexpr auto route = DirectionInfo::route;
constexpr auto sign = DirectionInfo::signpost;
constexpr auto street_sign = DirectionInfo::street_signpost;
constexpr auto route_sign = DirectionInfo::route_signpost;

// clang-format off
// Which names are spoken when the maneuver has …
//                                  street  route  sign  street,  street,      route,      all
//                                                       route    sign         sign        three
constexpr NameFilter no_names      {none,   none,  none, none,    none,        none,       none};
// Without a sign nothing is spoken, even when street and route are both known.
constexpr NameFilter sign_only     {none,   none,  sign, none,    sign,        sign,       sign};
// A sign silences the other names; without one, the street goes before the route.
constexpr NameFilter sign_first    {street, route, sign, street,  sign,        sign,       sign};
// The street wins wherever there is one, and the route wins over the sign.
constexpr NameFilter street_first  {street, route, sign, street,  street,      route,      street};
// The street is dropped from every combination, so a street alone leaves nothing to say.
constexpr NameFilter no_street     {none,   route, sign, route,   sign,        route_sign, route_sign};
// The sign is spoken beside one other name. With all three, the street is kept and the route
// dropped.
constexpr NameFilter in_town       {street, route, sign, street,  street_sign, route_sign, street_sign};
// Differs from in_town only in the last column: with all three, the route is kept and the street
// dropped.
constexpr NameFilter in_town_second{street, route, sign, street,  street_sign, route_sign, route_sign};
// Differs from no_street only in the first column: a street is still spoken when it is the only
// name.
constexpr NameFilter on_highway    {street, route, sign, route,   sign,        route_sign, route_sign};

}  // namespace

// Narrow branches must stand before wide ones. A second maneuver at Trigger::action on a street
// finds in_town_second; with {Order::second} moved to the top it would get no_names. A branch with
// any<RoadClass> behind one for street serves both kinds of highway: at Trigger::range the
// direction limit is 500 on a street and 650 on a highway. It needs a road class in the question,
// so without one that tree gives no setting, which is_within treats as no limit. The -1 for lanes
// at Trigger::action works because no distance from zero up is within it.
constexpr SelectionRules shipped_rules{
    .suppressing_threshold = {
        {{DistanceFlag::without_distance},                 10000},
        {{DistanceFlag::with_distance, RoadClass::street}, 3000},
    },
    .close_distance_limit = {
        {{RoadClass::street}, 50},
        {otherwise,           150},
    },

    .direction_information_limit = {
        {{Trigger::range, RoadClass::street}, 500},
        {{Trigger::range, any<RoadClass>},    650},
    },
    .filter_direction_information = {
        {{Order::second, Trigger::action, RoadClass::street, InstructionClass::enter_highway}, no_street},
        {{Order::second, Trigger::action, RoadClass::street},                                  in_town_second},
        {{Order::second, Trigger::action, any<RoadClass>, InstructionClass::highway_turn},     no_street},
        {{Order::second, Trigger::action, any<RoadClass>},                                     on_highway},
        {{Order::second},                                      no_names},
        {{Trigger::action, InstructionClass::exit_roundabout}, sign_first},
        {{Trigger::action, InstructionClass::head},            street_first},
        {{Trigger::action},                                    no_names},
        {{Trigger::reminder},                                  no_names},
        {{RoadClass::street, InstructionClass::enter_highway}, no_street},
        {{RoadClass::street},                                  in_town},
        {{any<RoadClass>, InstructionClass::ferry},            sign_only},
        {{any<RoadClass>, InstructionClass::highway_turn},     no_street},
        {{any<RoadClass>},                                     on_highway},
    },
    .filter_highway_exit_information = {
        {{Order::second, Trigger::action}, true},
        {{Order::second},                  false},
        {{Trigger::range},                 true},
        {{Trigger::distance},              true},
        {otherwise,                        false},
    },

    .enter_highway_turn_information = {
        {{Turn::no_turn},     EnterHighway::join},
        {{Turn::keep_middle}, EnterHighway::join},
        {{Turn::turn_back},   EnterHighway::join},
        {{Turn::undefined},   EnterHighway::join},
        {{any<Turn>},         EnterHighway::turnkeep_tojoin},
    },
    .use_exit_roundabout = {
        {{Trigger::action}, true},
        {otherwise,         false},
    },
    .use_continue_purpose = {
        {{RoadChange::yes},                false},
        {{Order::second, Trigger::action}, true},
        {{Order::second},                  false},
        {{Trigger::range},                 true},
        {{Trigger::distance},              true},
        {otherwise,                        false},
    },
    .use_exit_purpose = {
        {{LeavingHighway::yes}, true},
        {otherwise,             false},
    },
    .arrival_information = {
        {{Order::second},                     {.notification = false, .side_of_road = false}},
        {{Trigger::action, SideOfRoad::none}, {.notification = true,  .side_of_road = false}},
        {{Trigger::action},                   {.notification = true,  .side_of_road = true}},
        {otherwise,                           {.notification = false, .side_of_road = true}},
    },

    .use_lane_information = {{always, true}},
    .lane_information_limit = {
        {{Trigger::action},   -1},
        {{RoadClass::street}, 500},
        {{any<RoadClass>},    2000},
    },
    .lane_count_limit = {{always, 9}},

    .use_natural_guidance_with_trigger = {
        {{Trigger::range}, false},
        {otherwise,        true},
    },
    .natural_guidance_distance_limit = {{always, 500}},
    .natural_guidance_importance_threshold = {{always, 0.5}},
    .natural_guidance_count_limit = {{always, 3}},
    .natural_guidance_distance_to_first_element_threshold = {{always, 50}},
    .use_natural_guidance_with_direction = {{always, true}},
    .use_natural_guidance_with_lane_information = {
        {{Order::single}, true},
        {otherwise,       false},
    },
    .use_distance_with_natural_guidance = {{always, false}},
    .natural_guidance_elements_priority_order = {
        NaturalGuidanceType::traffic_light,
        NaturalGuidanceType::stop_sign,
        NaturalGuidanceType::t_junction,
    },
};
// clang-format on

}  // namespace wayword
