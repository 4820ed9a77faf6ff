/*
 * Checks the lane advice in front of a turn: which lanes are named for a list of lane values, at
 * what distance, and how the phrase joins the rest. The first test runs each list against left and
 * right turns of three strengths, since the same list can help one side and say nothing for the
 * other.
 */
#include <gtest/gtest.h>

#include "support/speak.hpp"
#include "text/literal.hpp"

namespace wayword::test {
namespace {

// Usable lanes must form one unbroken run that touches the edge on the side of the turn. If 2s
// start at that edge, they alone are counted: "2,2,1" gives a left turn two lanes. Otherwise the
// whole run counts, so "0,1,2,1" gives a right turn three. A run across the full road is "any
// lane". Nine lanes can be numbered, ten can't, and a single lane or a 3 in the list gives no
// advice.
TEST(Lanes, AreNamedFromTheSideOfTheTurn) {
  const struct {
    std::string_view lanes;
    std::string_view for_left;
    std::string_view for_right;
  } cases[] = {
      {"0,1,1,2,2", "", "the right two lanes"},
      {"2,2,1,0,0", "the left two lanes", ""},
      {"1,1,1", "any lane", "any lane"},
      {"2,2,1", "the left two lanes", "any lane"},
      {"1,2,2", "any lane", "the right two lanes"},
      {"0,1,2,1", "", "the right three lanes"},
      {"2,1,1,0", "the left lane", ""},
      {"1,1,2,0", "the left three lanes", ""},
      {"-1,1,1.5,2", "", "the right lane"},
      {"0,1,1,1,1,1,1,1,1,1", "", "the right nine lanes"},
      {"0,1,1,1,1,1,1,1,1,1,1", "", ""},
      {"1,1,1,1,1,1,1,1,1,1,1", "any lane", "any lane"},
      {"0,1,1,0", "", ""},
      {"1,0,1", "", ""},
      {"0,0", "", ""},
      {"1", "", ""},
      {"1,1,3", "", ""},
  };
  const struct {
    std::string_view turn;
    std::string_view move;
  } turns[] = {
      {"LIGHT_LEFT", "slightly left"},   {"QUITE_LEFT", "left"},   {"HEAVY_LEFT", "sharply left"},
      {"LIGHT_RIGHT", "slightly right"}, {"QUITE_RIGHT", "right"}, {"HEAVY_RIGHT", "sharply right"},
  };
  // Empty lanes stand for no advice, so the plain turn is expected.
  const auto sentence = [](std::string_view lanes, std::string_view move) {
    if (lanes.empty()) return concat({"Turn ", move, "."});
    return concat({"Use ", lanes, " and turn ", move, "."});
  };
  for (const auto& [lanes, for_left, for_right] : cases) {
    for (const auto& [turn, move] : turns) {
      const std::string request =
          concat({R"("lane_information":[)", lanes, R"(],"turn":")", turn, "\""});
      const bool left = turn.ends_with("LEFT");
      expect_sentences({{{imperative, request}, sentence(left ? for_left : for_right, move)}});
    }
  }
}

// Off the highway the advice ends after a dist_to of 500; on it 2000 is still in time. An action
// leaves it out even at 0, and KEEP_MIDDLE has no side to count from.
TEST(Lanes, AreSpokenInTimeForAChangeOfLane) {
  const std::string lanes = R"("lane_information":[1,0],)";
  expect_sentences({
      {{imperative, lanes + R"("dist_to":500)"}, "Use the left lane and turn left."},
      {{imperative, lanes + R"("dist_to":501)"}, "Turn left."},
      {{imperative, lanes + R"("dist_to":2000,"road_class":"HIGHWAY")"},
       "Use the left lane and turn left."},
      {{action, lanes + R"("dist_to":0)"}, "Now turn left."},
      {{imperative, lanes + R"("turn":"KEEP_MIDDLE")"}, "Keep to the middle."},
  });
}

// Keeping left adds nothing to a lane that leads to a purpose, so it is dropped there. Without a
// purpose it stays, and so does a real turn.
TEST(Lanes, ReplaceAKeepThatHasAPurpose) {
  const std::string lanes = R"("lane_information":[1,0],)";
  expect_sentences({
      {{imperative, lanes + R"("turn":"KEEP_LEFT")"}, "Use the left lane and keep left."},
      {{imperative, lanes + R"("turn":"KEEP_LEFT","id":"LEAVE_HIGHWAY")"},
       "Use the left lane to take the exit."},
      {{imperative, lanes + R"("id":"ENTER_HIGHWAY")"},
       "Use the left lane and turn left to join the motorway."},
  });
}

}  // namespace
}  // namespace wayword::test
