// Selection under rules other than the shipped ones.

#include "config/rules.hpp"

#include <gtest/gtest.h>

#include "content/extract/extract.hpp"
#include "content/select/select.hpp"
#include "prompt/realize.hpp"
#include "request.hpp"
#include "support/speak.hpp"

namespace wayword::test {
namespace {

// Speaks a single maneuver under the shipped rules with one tree swapped for branches. It calls
// select and realize directly, so voice_settings can't alter the rules and adapt never runs. The
// member pointer picks the tree, and Setting follows from its type.
template <class Setting>
std::string speak_with(RuleTree<Setting> SelectionRules::*tree, RuleTree<Setting> branches,
                       const std::string& maneuver) {
  // A copy, so one test's tree can't reach the next.
  SelectionRules rules = shipped_rules;
  rules.*tree = branches;
  VoicePackage package = load("en-GB");
  EXPECT_EQ(cli::read_request(to_request({"", maneuver}), package), std::nullopt);
  PromptTable prompt_table;
  select(extract(package.input_table, Order::single, package.skin()).message, rules,
         prompt_table.current);
  StandIns stand_ins;
  return realize(prompt_table, {pack_of("en-GB")}, stand_ins);
}

// With the distance allowed too, the landmark moves behind the verb. In the second case a landmark
// may stand only beside a street, but "A1" is a route, so the landmark goes and the distance
// returns.
TEST(Rules, DecideWhatALandmarkMayStandBeside) {
  const std::string light =
      R"("natural_guidance":{"traffic_light":{"count":1}},"next_route":[{"text":"A1"}])";
  EXPECT_EQ(
      speak_with(&SelectionRules::use_distance_with_natural_guidance, {{always, true}}, light),
      "After 300 metres turn left at the next traffic light onto the A1.");
  EXPECT_EQ(speak_with(&SelectionRules::use_natural_guidance_with_direction,
                       {{{DirectionInfo::street}, true}}, light),
            "After 300 metres turn left onto the A1.");
}

// A tree whose branches don't match differs from an empty one, and the effect depends on the rule.
// For the limit, no match means no limit and the light is spoken, while an empty tree drops it.
// For the purpose it is the other way round: no match leaves it out and an empty tree speaks it.
TEST(Rules, TellAMissingTreeFromOneThatHasNoSetting) {
  const std::string light = R"("natural_guidance":{"traffic_light":{"count":1}})";
  const auto limit = &SelectionRules::natural_guidance_distance_limit;
  EXPECT_EQ(speak_with(limit, {{{Trigger::action}, 0}}, light),
            "At the next traffic light turn left.");
  EXPECT_EQ(speak_with(limit, {}, light), "After 300 metres turn left.");

  const std::string leave = R"("id":"LEAVE_HIGHWAY")";
  const auto purpose = &SelectionRules::use_continue_purpose;
  EXPECT_EQ(speak_with(purpose, {{{Trigger::action}, true}}, leave), "After 300 metres turn left.");
  EXPECT_EQ(speak_with(purpose, {}, leave), "After 300 metres turn left to take the exit.");
}

// A threshold of -1 lies below the maneuver's distance, so even a near turn gives way to "Follow".
// With turnkeep the words "to join" go and the plain turn takes the route.
TEST(Rules, CanReachWhatTheShippedOnesDoNot) {
  EXPECT_EQ(speak_with(&SelectionRules::suppressing_threshold,
                       {{{DistanceFlag::with_distance}, -1}}, R"("road_class":"URBAN_HIGHWAY")"),
            "Follow the urban motorway for 300 metres.");
  EXPECT_EQ(speak_with(&SelectionRules::enter_highway_turn_information,
                       {{always, EnterHighway::turnkeep}},
                       R"("id":"ENTER_HIGHWAY","next_route":[{"text":"M4"}])"),
            "After 300 metres turn left onto the M4.");
}

}  // namespace
}  // namespace wayword::test
