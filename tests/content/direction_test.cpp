/*
 * Checks which road name or signpost ends an instruction, and when none does. The choice depends
 * on the road class, the kind of maneuver, the trigger and the distance. The shared fragments
 * below are joined with commas, so a case can offer several names at once and show which one wins.
 */
#include <gtest/gtest.h>

#include "support/speak.hpp"

namespace wayword::test {
namespace {

// Spoken triggers expand this to "Main Street", while the imperative keeps "Main St" as written.
const std::string street = R"("next_street":[{"text":"Main St","language_code":"en"}])";
// Only the first route is ever expected in a sentence here; "E15" must not turn up.
const std::string route = R"("next_route":[{"text":"A1"},{"text":"E15"}])";
// A signpost is cut at its first comma, so this one is spoken as "York".
const std::string sign = R"("signpost_direction":[{"text":"York, Leeds"}])";
const std::string all = street + "," + route + "," + sign;
const std::string on_highway = R"("road_class":"HIGHWAY",)";

// Off the highway a street beats a route, and on it the route beats the street. A signpost
// displaces both, except that the imperative says street and signpost together and
// CONTINUE_HIGHWAY joins route and signpost in one list. With a null road class no name is spoken.
TEST(Direction, IsChosenByRoadAndClass) {
  expect_sentences({
      {{"", street + "," + route}, "After 300 metres turn left onto Main Street."},
      {{"", all}, "After 300 metres turn left towards York."},
      {{imperative, all}, "Turn left onto Main St towards York."},
      {{"", on_highway + street + "," + route}, "After 300 metres turn left onto the A1."},
      {{"", on_highway + all + R"(,"id":"CONTINUE_HIGHWAY")"},
       "After 300 metres turn left towards A1, York."},
      {{"", on_highway + street + R"(,"id":"CONTINUE_HIGHWAY")"}, "After 300 metres turn left."},
      {{"", all + R"(,"id":"ENTER_HIGHWAY")"},
       "After 300 metres turn left to join the A1 towards York."},
      {{"", street + R"(,"id":"FERRY")"}, "After 300 metres take the ferry."},
      {{"", on_highway + all + R"(,"id":"FERRY")"},
       "After 300 metres take the ferry towards York."},
      {{"", all + R"(,"id":"UTURN")"}, "After 300 metres make a U-turn."},
      {{"", all + R"(,"road_class":null)"}, "After 300 metres turn left."},
  });
}

// In the range trigger a name is spoken up to a dist_to of 500, and on a highway still at 650. A
// reminder has none. Of two maneuvers only one gets its name: the first in a preparation, the
// second in an action.
TEST(Direction, IsSpokenOnlyWhenItHelps) {
  // An action alone names no road unless this flag is set; the signpost then wins until its own
  // flag is false.
  const std::string road_too =
      R"("trigger":"ACTION","use_road_information_for_action_notification":true)";
  expect_sentences({
      {{range, street + R"(,"dist_to":500)"}, "After 300 metres turn left onto Main Street."},
      {{range, street + R"(,"dist_to":501)"}, "After 300 metres turn left."},
      {{range, on_highway + route + R"(,"dist_to":650)"},
       "After 300 metres turn left onto the A1."},
      {{reminder, all}, "After 300 metres turn left."},
      {{"", route, street}, "After 300 metres turn left onto the A1 and then turn left."},
      {{action, route, street}, "Now turn left and then turn left onto Main Street."},
      {{road_too, all}, "Now turn left towards York."},
      {{road_too + R"(,"use_signpost_direction_for_action_notification":false)", all},
       "Now turn left onto Main Street."},
  });
}

// The signpost is compared with the expanded road name, not with the one printed. "Main Street"
// equals the expanded "Main St" and is dropped, while a signpost "Main St" differs from it and
// stays, even though the sentence then repeats itself.
TEST(Direction, DropsASignpostThatRepeatsTheRoad) {
  expect_sentences({
      {{imperative, street + R"(,"signpost_direction":[{"text":"Main Street"}])"},
       "Turn left onto Main St."},
      {{imperative, street + R"(,"signpost_direction":[{"text":"Main St"}])"},
       "Turn left onto Main St towards Main St."},
      {{"", route + R"(,"signpost_direction":[{"text":"A1"}])"},
       "After 300 metres turn left onto the A1."},
  });
}

// Blanks, control characters and the code points U+FFFE and U+FFFF don't make a name. An empty
// first street is not passed over for the second: "Mall" is ignored and the route is used.
TEST(Direction, TakesAnEmptyNameForNone) {
  const std::string leave = on_highway + R"("id":"LEAVE_HIGHWAY",)";
  expect_sentences({
      {{"", route + R"(,"next_street":[{"text":""},{"text":"Mall"}])"},
       "After 300 metres turn left onto the A1."},
      {{"", street + R"(,"signpost_direction":[{"text":" \t\u0001"}])"},
       "After 300 metres turn left onto Main Street."},
      {{"", R"("signpost_direction":[{"text":"\ufffe\uffff"}])"}, "After 300 metres turn left."},
      {{"", R"("next_street":[{"text":"\uffff \ufffe"}])"}, "After 300 metres turn left."},
      {{"", on_highway + R"("next_route":[{"text":"\u0001\uffff"}])"},
       "After 300 metres turn left."},
      {{"", leave + R"("route":[{"text":""}],"next_route":[{"text":""}],"exit_name":[{}])"},
       "After 300 metres turn left to take the exit."},
  });
}

// A head speaks its name even in a reminder and leaves out the second maneuver. The street goes
// before the route, and the signpost comes first only with the road information flag. A comma in a
// street name is kept, unlike in a signpost. With no name the sentence is "Follow the road.",
// without speak tags even under use_ssml.
TEST(Direction, OfAHeadIsAlwaysTowardsOneName) {
  expect_sentences({
      {{reminder, all + R"(,"id":"HEAD_TO")", R"("id":"END")"}, "Head towards Main Street."},
      {{"", route + "," + sign + R"(,"id":"HEAD_TO")"}, "Head towards A1."},
      {{R"("use_road_information_for_action_notification":true)", all + R"(,"id":"HEAD_TO")"},
       "Head towards York."},
      {{"", R"("id":"HEAD_TO","next_street":[{"text":"A, B"}])"}, "Head towards A, B."},
      {{R"("use_ssml":true)", R"("id":"HEAD_TO")"}, "Follow the road."},
  });
}

// For a HIGHWAY or a maneuver that enters one, the street name takes the route's place and its
// article, hence "the Main Street". URBAN_HIGHWAY keeps the route. The country code is matched in
// mixed case, and the intersection stays unspoken.
TEST(Direction, InJapanNamesAHighwayByItsName) {
  const std::string japan =
      street + "," + route + R"(,"country_code":"Jpn","intersection":[{"text":"X"}],)";
  expect_sentences({
      {{"", japan + R"("road_class":"HIGHWAY")"},
       "After 300 metres turn left onto the Main Street."},
      {{"", japan + R"("road_class":"URBAN_HIGHWAY")"}, "After 300 metres turn left onto the A1."},
      {{"", japan + R"("id":"ENTER_HIGHWAY")"},
       "After 300 metres turn left to join the Main Street."},
  });
}

}  // namespace
}  // namespace wayword::test
