/*
 * Turns the levels of the lanes into one phrase such as "the right two lanes", or into an empty id
 * when no phrase fits. The rules and the bearing are checked first, then the run of recommended
 * lanes is measured, and its gap, its change of level and its length decide the wording. An empty
 * id tells the caller to word the turn without lanes.
 */
#include "content/select/lane_information.hpp"

#include <algorithm>
#include <cstddef>

#include "text/number.hpp"

namespace wayword {
namespace {

constexpr double recommendation_threshold = 1;

struct LaneRecommendation {
  std::size_t count = 0;
  std::size_t left_gap = 0;
  std::size_t right_gap = 0;
  bool increasing = false;  // from left to right the level rises and never falls
  bool decreasing = false;
  std::size_t step = 0;  // the lanes of the run that lie left of its last change of level
};

bool is_recommended(double lane) { return lane >= recommendation_threshold; }

std::optional<LaneRecommendation> get_recommended_lanes(std::span<const double> lanes) {
  const auto first = std::find_if(lanes.begin(), lanes.end(), is_recommended);
  const auto last = std::find_if_not(first, lanes.end(), is_recommended);
  // No recommended lane at all, or another one after the run has ended, gives no result.
  if (first == last || std::any_of(last, lanes.end(), is_recommended)) return std::nullopt;

  const std::span run(first, last);
  bool rises = false;
  bool falls = false;
  std::size_t step = 0;
  for (std::size_t lane = 1; lane < run.size(); ++lane) {
    // Equal neighbours change nothing. Levels 1 2 1 set both flags, so the run is neither
    // increasing nor decreasing and is counted whole.
    if (run[lane] == run[lane - 1]) continue;
    (run[lane] > run[lane - 1] ? rises : falls) = true;
    step = lane;
  }
  return LaneRecommendation{.count = run.size(),
                            .left_gap = static_cast<std::size_t>(first - lanes.begin()),
                            .right_gap = static_cast<std::size_t>(lanes.end() - last),
                            .increasing = rises && !falls,
                            .decreasing = falls && !rises,
                            .step = step};
}

// Where the level rises towards the turn, only the lanes beyond its step are named.
std::size_t count_lanes_to_name(const LaneRecommendation& run, Bearing bearing) {
  // For a left turn, levels 2 2 1 1 have their step at 2, so two lanes are named. Levels 1 1 2 2
  // rise away from the turn, and all four are.
  if (bearing == Bearing::left) return run.decreasing ? run.step : run.count;
  return run.increasing ? run.count - run.step : run.count;
}

bool use_lanes(const MessageTable& message, Trigger trigger, Bearing bearing,
               const SelectionRules& rules) {
  return message.lane_information.size() > 1 &&
         (bearing == Bearing::left || bearing == Bearing::right) &&
         is_set(rules.use_lane_information) &&
         is_within(message.distance.value_in_meters, rules.lane_information_limit,
                   {trigger, message.road_class});
}

}  // namespace

Id get_lane_phrase_id(const MessageTable& message, Trigger trigger, Bearing bearing,
                      const SelectionRules& rules) {
  if (!use_lanes(message, trigger, bearing, rules)) return {};
  const auto run = get_recommended_lanes(message.lane_information);
  const bool left = bearing == Bearing::left;
  if (!run || (left ? run->left_gap : run->right_gap) != 0) return {};

  const std::size_t count = count_lanes_to_name(*run, bearing);
  // This comes before the limit on the count, so it holds for a road of any width.
  if (count == message.lane_information.size()) return "nav.variable.LANE.any";
  const auto number = static_cast<double>(count);
  if (!is_within(number, rules.lane_count_limit)) return {};
  return "nav.variable.LANE." + (left ? Id("left.") : Id("right.")) + Id::of(number_text(number));
}

}  // namespace wayword
