/*
 * Checks when a landmark such as a traffic light is spoken and whether it replaces the distance.
 * The landmark has to have a phrase, be near and important enough, be switched on and find room in
 * the sentence. If one of these fails, the next kind of landmark or the distance steps in.
 */
#include <gtest/gtest.h>

#include "support/speak.hpp"
#include "text/literal.hpp"

namespace wayword::test {
namespace {

// Builds the natural_guidance field with one landmark; further maneuver fields can be appended
// after a comma.
std::string landmark(std::string_view type, std::string_view fields) {
  return concat({R"("natural_guidance":{")", type, R"(":{)", fields, "}}"});
}

std::string light(std::string_view fields) { return landmark("traffic_light", fields); }

// With the first light within 50, the distance returns and the light follows the verb without its
// number. At 51 the light opens the sentence as "the second". A t-junction isn't counted, so
// nearness doesn't matter to it. In a second maneuver the landmark always follows the verb and
// keeps its number.
TEST(Landmark, TakesThePlaceOfTheDistanceUnlessItIsRightThere) {
  const std::string near = R"("count":2,"dist_to_first_element":50)";
  expect_sentences({
      {{"", light(R"("count":1)")}, "At the next traffic light turn left."},
      {{"", light(R"("count":2,"dist_to_first_element":51)") + R"(,"id":"UTURN")"},
       "At the second traffic light make a U-turn."},
      {{action, landmark("stop_sign", R"("count":3)") + R"(,"id":"FERRY")"},
       "At the third stop sign take the ferry."},
      {{"", landmark("t-junction", near)}, "At the end of the road turn left."},
      {{"", light(near)}, "After 300 metres turn left at the traffic light."},
      {{action, "", light(near)}, "Now turn left and then turn left at the second traffic light."},
  });
}

// Only counts from 1 to 3 have an ordinal here; a missing, larger or negative count falls back to
// the distance.
TEST(Landmark, ThatHasNoPhraseLeavesTheDistance) {
  for (const auto* fields : {"", R"("importance":1)", R"("count":4)", R"("count":-1)"}) {
    expect_sentences({{{"", light(fields)}, "After 300 metres turn left."}});
  }
}

// Both limits are inclusive: dist_to 500 and, for a count of 1, importance 0.5. A missing
// importance passes, as the cases above show. Lanes or a second maneuver alone leave room for the
// landmark, but both together push it out.
TEST(Landmark, MustBeNearImportantAndNotCrowdedOut) {
  const std::string next = light(R"("count":1,"importance":0.5)");
  const std::string lanes = next + R"(,"lane_information":[1,0])";
  expect_sentences({
      {{"", next + R"(,"dist_to":500,"next_route":[{"text":"A1"}])"},
       "At the next traffic light turn left onto the A1."},
      {{"", next + R"(,"dist_to":501)"}, "After 300 metres turn left."},
      {{range, next}, "After 300 metres turn left."},
      {{"", light(R"("count":1,"importance":0.49)")}, "After 300 metres turn left."},
      {{"", light(R"("count":3,"importance":1)")}, "At the third traffic light turn left."},
      {{"", next + R"(,"id":"CONTINUE_HIGHWAY")"}, "After 300 metres turn left."},
      {{"", lanes}, "At the next traffic light use the left lane and turn left."},
      {{"", lanes, R"("id":"UTURN")"},
       "After 300 metres use the left lane and turn left and then make a U-turn."},
  });
}

// The order is traffic light, stop sign, t-junction, whatever their order in the JSON. The
// t-junction answers to nguidance_t_junction and not to nguidance_junction. A stop sign with a
// count of 4 has no phrase, so the t-junction gets its turn despite the sign's importance of 1.
TEST(Landmark, IsTheFirstByPriorityThatIsSwitchedOn) {
  const std::string three =
      R"("natural_guidance":{"t-junction":{},"stop_sign":{"count":1},"traffic_light":{"count":2}})";
  // Lights are off in each use; more must bring its own leading comma.
  const auto settings = [](std::string_view more) {
    return concat({R"("voice_settings":{"nguidance_trafficlights":"false")", more, "}"});
  };
  expect_sentences({
      {{"", three}, "At the second traffic light turn left."},
      {{settings(""), three}, "At the next stop sign turn left."},
      {{settings(R"(,"nguidance_stop_sign":"false","nguidance_junction":"false")"), three},
       "At the end of the road turn left."},
      {{settings(R"(,"nguidance_stop_sign":"false","nguidance_t_junction":"false")"), three},
       "After 300 metres turn left."},
      {{"", R"("natural_guidance":{"t-junction":{},"stop_sign":{"count":4,"importance":1}})"},
       "At the end of the road turn left."},
  });
}

}  // namespace
}  // namespace wayword::test
