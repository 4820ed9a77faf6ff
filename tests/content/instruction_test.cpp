/*
 * Pins the English wording of each kind of maneuver, of two maneuvers in one sentence and of the
 * warnings. The trigger sets the opening: a distance, "Now" or nothing. The kind of maneuver, its
 * turn and its dist_to then decide the rest. An empty expected text means that nothing is said at
 * all. Many cases sit on both sides of a limit, so a change to a rule shows up as a changed
 * sentence.
 */
#include <gtest/gtest.h>

#include "support/speak.hpp"

namespace wayword::test {
namespace {

// A turn without a phrase silences the whole sentence, the second maneuver included, as the U-turn
// in the last case shows. Names are matched by case, so "quite_left" is not a turn.
TEST(Instruction, SaysEveryTurn) {
  expect_sentences({
      {{"", R"("turn":"LIGHT_LEFT")"}, "After 300 metres turn slightly left."},
      {{"", R"("turn":"HEAVY_LEFT")"}, "After 300 metres turn sharply left."},
      {{"", R"("turn":"KEEP_LEFT")"}, "After 300 metres keep left."},
      {{"", R"("turn":"QUITE_RIGHT")"}, "After 300 metres turn right."},
      {{"", R"("turn":"LIGHT_RIGHT")"}, "After 300 metres turn slightly right."},
      {{"", R"("turn":"HEAVY_RIGHT")"}, "After 300 metres turn sharply right."},
      {{"", R"("turn":"KEEP_RIGHT")"}, "After 300 metres keep right."},
      {{"", R"("turn":"KEEP_MIDDLE")"}, "After 300 metres keep to the middle."},
      {{"", R"("turn":"NO_TURN")"}, "After 300 metres continue straight ahead."},
      {{"", R"("turn":"RETURN")"}, ""},
      {{"", R"("turn":"quite_left")", R"("id":"UTURN")"}, ""},
  });
}

// ENTER_ROUNDABOUT is the exception in an action: it is spoken without "Now".
TEST(Instruction, IsTimedByItsTrigger) {
  expect_sentences({
      {{range}, "After 300 metres turn left."},
      {{reminder}, "After 300 metres turn left."},
      {{action}, "Now turn left."},
      {{imperative}, "Turn left."},
      {{action, R"("id":"ENTER_ROUNDABOUT")"}, "Enter the roundabout."},
  });
}

// From a dist_to of 3000, or 10000 on a highway, the turn is replaced and a second maneuver is
// dropped. The spoken 300 metres don't come from dist_to, which only steers the choice. From 10000
// on, and for a negative value, the distance is left out as well. A null class at 9999 still gets
// its turn, and the unknown class "Highway" leaves "Follow." without a road.
TEST(Instruction, GivesWayToFollowTheRoadWhileFarAway) {
  expect_sentences({
      {{"", R"("dist_to":2999)"}, "After 300 metres turn left."},
      {{"", R"("dist_to":3000)", R"("id":"UTURN")"}, "Follow the road for 300 metres."},
      {{imperative, R"("dist_to":9999,"id":"END")"}, "Follow the road for 300 metres."},
      {{"", R"("dist_to":10000)"}, "Follow the road."},
      {{"", R"("dist_to":-5)"}, "Follow the road."},
      {{"", R"("dist_to":9999,"road_class":"HIGHWAY")"}, "After 300 metres turn left."},
      {{"", R"("dist_to":10000,"road_class":"HIGHWAY")"}, "Follow the motorway."},
      {{"", R"("dist_to":10000,"road_class":"URBAN_HIGHWAY")"}, "Follow the urban motorway."},
      {{"", R"("dist_to":9999,"road_class":null)"}, "After 300 metres turn left."},
      {{"", R"("dist_to":10000,"road_class":"Highway")"}, "Follow."},
  });
}

// An arrival ends the sentence, so a maneuver after it is not spoken. The side is added when it
// has a phrase, which BEHIND lacks. When the arrival is itself the second maneuver, its side is
// left out.
TEST(Instruction, ArrivesBeforeAndAtTheGoal) {
  expect_sentences({
      {{"", R"("id":"END","side_of_destination":"BEHIND")"},
       "After 300 metres you will reach your destination."},
      {{"", R"("id":"STOPOVER","side_of_destination":"FRONT")", R"("id":"UTURN")"},
       "After 300 metres you will reach your waypoint. The waypoint will be in front of you."},
      {{action, R"("id":"STOPOVER")"}, "You have reached your waypoint."},
      {{action, R"("id":"END","side_of_destination":"LEFT")", R"("id":"UTURN")"},
       "You have reached your destination. It's on your left."},
      {{action, R"("id":"END","side_of_destination":"RIGHT")"},
       "You have reached your destination. It's on your right."},
      {{action, "", R"("id":"END","side_of_destination":"RIGHT")"},
       "Now turn left and then you will reach your destination."},
  });
}

// Exits have ordinals up to twelve. With 13 the number is dropped and only "at the roundabout"
// remains; with 0 the sentence is about entering, and the street goes too. EXIT_ROUNDABOUT says
// nothing in a preparation, and the second maneuver falls silent with it.
TEST(Instruction, LeadsThroughARoundabout) {
  expect_sentences({
      {{"", R"("id":"ROUNDABOUT","roundabout_exit_number":12,"next_street":[{"text":"Mall"}])"},
       "After 300 metres take the twelfth exit at the roundabout onto Mall."},
      {{"", R"("id":"ROUNDABOUT","roundabout_exit_number":0,"next_street":[{"text":"Mall"}])"},
       "After 300 metres enter the roundabout."},
      {{"", R"("id":"ROUNDABOUT","roundabout_exit_number":13)"},
       "After 300 metres at the roundabout."},
      {{"", R"("id":"EXIT_ROUNDABOUT")", R"("id":"UTURN")"}, ""},
      {{action, R"("id":"EXIT_ROUNDABOUT","next_route":[{"text":"A1"}])"},
       "Now take the exit onto the A1."},
      {{imperative, R"("id":"EXIT_ROUNDABOUT")"}, "Take the exit."},
  });
}

// The side comes from turn and not from the id: ENTER_HIGHWAY_RIGHT still says "left" here. A
// RETURN drops only the turn and keeps "join", but a null turn empties the sentence. A street
// doesn't replace "the motorway"; a route does.
TEST(Instruction, JoinsAHighway) {
  expect_sentences({
      {{"", R"("id":"ENTER_URBAN_HIGHWAY","turn":"RETURN")"},
       "After 300 metres join the urban motorway."},
      {{"", R"("id":"ENTER_HIGHWAY_LEFT","next_street":[{"text":"Mall"}])"},
       "After 300 metres turn left to join the motorway."},
      {{"", R"("id":"ENTER_HIGHWAY","next_route":[{"text":"M4"}])"},
       "After 300 metres turn left to join the M4."},
      {{"", R"("id":"ENTER_HIGHWAY_RIGHT","signpost_direction":[{"text":"Bath"}])"},
       "After 300 metres turn left to join the motorway towards Bath."},
      {{"", R"("id":"ENTER_HIGHWAY","turn":null)"}, ""},
  });
}

// The purpose is spoken in full only where there is time for it. A reminder drops it, and an
// action alone shortens it to "take the exit", as does the range trigger beyond a dist_to of 650.
// Of two maneuvers, the second gets the short form in a preparation and the full one in an action.
TEST(Instruction, SaysWhyToTurnOnAHighway) {
  // The fragments below build on each other, so a change here reaches each of them. The route M4
  // is the road being driven.
  const std::string m4 = R"("road_class":"HIGHWAY","turn":"KEEP_LEFT","route":[{"text":"M4"}],)";
  // The next route equals the current one, which makes this "continue on" and not "onto".
  const std::string stay = m4 + R"("id":"CONTINUE_HIGHWAY","next_route":[{"text":"M4"}])";
  // Without an id there is no purpose, and the new route becomes a "towards".
  const std::string fork = m4 + R"("next_road_class":"URBAN_HIGHWAY","next_route":[{"text":"M5"}])";
  const std::string leave = m4 + R"("id":"LEAVE_HIGHWAY","next_route":[{"text":"A3"}])";
  const std::string exit = leave + R"(,"exit_name":[{"text":"7"}])";
  // A next road that is a highway too turns leaving into changing: the A3 is then continued onto,
  // not headed towards. As a second maneuver it loses the exit number.
  const std::string change = exit + R"(,"next_road_class":"HIGHWAY")";
  expect_sentences({
      {{"", stay}, "After 300 metres keep left to continue on the M4."},
      {{reminder, stay}, "After 300 metres keep left."},
      {{"", fork}, "After 300 metres keep left towards M5."},
      {{"", leave}, "After 300 metres keep left to take the exit towards A3."},
      {{"", exit}, "After 300 metres keep left to take exit 7 towards A3."},
      {{range, exit + R"(,"dist_to":650)"},
       "After 300 metres keep left to take exit 7 towards A3."},
      {{range, exit + R"(,"dist_to":651)"}, "After 300 metres keep left to take the exit."},
      {{action, exit}, "Now keep left to take the exit."},
      {{"", change, R"("id":"UTURN")"},
       "After 300 metres keep left to take exit 7 and continue onto the A3."},
      {{"", leave + R"(,"next_road_class":"HIGHWAY")"},
       "After 300 metres keep left to continue onto the A3."},
      {{"", "", exit}, "After 300 metres turn left and then keep left to take the exit."},
      {{action, "", exit}, "Now turn left and then keep left to take exit 7 towards A3."},
      {{action, "", change}, "Now turn left and then keep left to continue onto the A3."},
  });
}

// "Immediately" includes its limit: 50 in the plain case, 150 in the action cases with a null
// class. The breaks count the roads passed first, so left_break 1 gives "the second left" and
// right_break 2 "the third right", while 3 falls back to the plain turn. Only the break on the
// side of the turn is read, and a break on the first maneuver changes nothing.
TEST(Instruction, AddsASecondManeuver) {
  expect_sentences({
      {{"", "", R"("dist_to":50)"}, "After 300 metres turn left and then immediately turn left."},
      {{"", "", R"("dist_to":51)"}, "After 300 metres turn left and then turn left."},
      {{action, "", R"("road_class":null,"dist_to":150)"},
       "Now turn left and then immediately turn left."},
      {{action, "", R"("road_class":null,"dist_to":151)"}, "Now turn left and then turn left."},
      {{action, "", R"("id":"UTURN","road_class":"HIGHWAY","dist_to":150)"},
       "Now turn left and then immediately make a U-turn."},
      {{action, R"("left_break":1)", R"("turn":"KEEP_LEFT","left_break":1,"right_break":2)"},
       "Now turn left and then take the second left."},
      {{action, "", R"("turn":"LIGHT_RIGHT","right_break":2)"},
       "Now turn left and then take the third right."},
      {{action, "", R"("left_break":3)"}, "Now turn left and then turn left."},
      {{action, "", R"("id":"FERRY")"}, "Now turn left and then take the ferry."},
  });
}

// Each of these leaves the first maneuver whole, with no dangling "and then". They cover maneuvers
// without a phrase, unknown ids and turns, a distance far enough for "Follow", and distance fields
// with unusable values.
TEST(Instruction, IsSpokenAloneIfTheSecondManeuverHasNothingToSay) {
  for (const auto* second :
       {R"("id":"EXIT_ROUNDABOUT")", R"("turn":"UNDEFINED")", R"("id":"HEAD_TO")", R"("id":"JUMP")",
        R"("dist_to":5000)", R"("dist_to":"far")", R"("dist_unit":null)",
        R"("dist_to_unit":"x")"}) {
    expect_sentences({{{"", "", second}, "After 300 metres turn left."}});
  }
  // The count announces a second maneuver, though the case passes no fields for one.
  expect_sentences({{{R"("maneuver_count":2)"}, "After 300 metres turn left."}});
}

// A warning depends on its trigger and its own fields alone, so a null maneuver_1 does no harm and
// use_ssml adds no tags. Lanes that end on both sides cancel the advice to merge, and an unknown
// merge side falls back to the general sentence.
TEST(Warning, IgnoresManeuversAndIsNeverWrapped) {
  expect_sentences({
      {{R"("trigger":"SAFETY_CAMERA","use_ssml":true)", "", R"("id":"END")"},
       "Speed camera ahead."},
      {{R"("trigger":"ROUTE_RECALCULATION","maneuver_1":null)"}, "Finding a new route."},
      {{R"("trigger":"GPS_SIGNAL_LOST")"}, "GPS signal lost."},
      {{R"("trigger":"GPS_SIGNAL_RESTORED")"}, "GPS signal has been restored."},
      {{R"("trigger":"TRAFFIC_MERGE","merge_side":"LEFT")"},
       "Traffic merging from the left ahead."},
      {{R"("trigger":"TRAFFIC_MERGE","merge_side":"RIGHT")"},
       "Traffic merging from the right ahead."},
      {{R"("trigger":"TRAFFIC_MERGE","merge_side":"UNKNOWN")"}, "Traffic merging ahead."},
      {{R"("trigger":"LANE_DECREASE","lanes_decreased_from_left":true)"}, "Lane ends. Merge left."},
      {{R"("trigger":"LANE_DECREASE","lanes_decreased_from_right":true)"},
       "Lane ends. Merge right."},
      {{R"("trigger":"LANE_DECREASE","lanes_decreased_from_left":1,"lanes_decreased_from_right":1)"},
       "Lane ends."},
  });
}

}  // namespace
}  // namespace wayword::test
