/*
 * Checks how JSON becomes a request: which values are taken, which are ignored and which are
 * refused. Each case passes up to three fragments, for the request itself, maneuver_1 and
 * maneuver_2, beside the expected sentence or refusal. Blank fragments leave a plain left turn
 * after 300 metres.
 */
#include <gtest/gtest.h>

#include "support/speak.hpp"

namespace wayword::test {
namespace {

TEST(Request, TakesJsonValuesExactly) {
  const std::string light = R"("natural_guidance":{"traffic_light":{"count":1.0},"stop_sign":7})";
  expect_sentences({
      {{R"("maneuver_count":"1")", "", R"("id":"UTURN")"},
       "After 300 metres turn left and then make a U-turn."},
      {{R"("maneuver_count":1.0,"colour":[])", "", R"("id":"UTURN")"},
       "After 300 metres turn left."},
      {{R"("use_ssml":"true")"}, "After 300 metres turn left."},
      {{R"("trigger":"ACTION","use_ssml":true)", R"("id":"END")"},
       "<speak>You have reached your destination.</speak>"},
      {{R"("trigger":"LANE_DECREASE","lanes_decreased_from_left":0,"lanes_decreased_from_right":false)"},
       "Lane ends. Merge left."},
      {{"", R"("lane_information":[1,0,"0"])"}, "After 300 metres turn left."},
      {{"", R"("natural_guidance":{"t_junction":{}})"}, "After 300 metres turn left."},
      {{R"("voice_settings":{"nguidance_trafficlights":false})", light},
       "At the next traffic light turn left."},
      {{action, "", R"("left_break":4294967297)"}, "Now turn left and then turn left."},
  });
  // A null object is taken as absent, not as a wrong type.
  EXPECT_EQ(
      speak("en-GB", R"({"trigger":"GPS_SIGNAL_LOST","maneuver_1":null,"voice_settings":null})"),
      "GPS signal lost.");
}

TEST(Request, NamesTheFieldOfAWrongType) {
  expect_sentences({
      {{R"("maneuver_1":[])"}, "refused: maneuver_1 must be an object"},
      {{"", R"("turn":3)"}, "refused: maneuver_1.turn must be a text"},
      {{"", R"("next_street":"Mall")"}, "refused: maneuver_1.next_street must be a list"},
      {{"", "", R"("route":[{"text":1}])"}, "refused: maneuver_2.route[0].text must be a text"},
      {{"", R"("left_break":1.5)"}, "refused: maneuver_1.left_break must be a whole number"},
      {{R"("voice_settings":"raw")"}, "refused: voice_settings must be an object"},
  });
  EXPECT_EQ(speak("en-GB", "[]"), "refused: a request must be a JSON object");
  // The explicit length carries the bytes after the null; without it the text would end at "{}"
  // and be valid JSON.
  EXPECT_EQ(speak("en-GB", {"{}\0x", 4}), "refused: not JSON, for it holds a null byte");
  // The number is refused before the list around it is.
  EXPECT_EQ(speak("en-GB", "[1e999]"), "refused: a number is too large");
}

}  // namespace
}  // namespace wayword::test
