// One request of the navigation host: a warning, or an instruction about one or two maneuvers.
//
// Enumerations are upper-case texts and are compared exactly. An empty text or list is absent, and
// so is a value outside its enumeration unless the field says otherwise. All texts are UTF-8.

#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace wayword {

/// A name as the map holds it. No byte of it can act as markup or as an escape sequence.
struct Name {
  /// "Baker St". Nothing but white space and control bytes counts as empty, and a list whose first
  /// name is empty is absent.
  std::string text{};
  /// The language that the name is written in. Abbreviations are expanded for "de", "es", "fr",
  /// "en", "en-…" and "zh-latn".
  std::string language_code{};
};

/// A traffic light, stop sign or T-junction at the maneuver.
struct Landmark {
  /// How much it stands out. A light or sign below 0.5 is not mentioned.
  std::optional<double> importance{};
  /// Which one is meant: 1 the next, 2 the second, 3 the third.
  std::optional<int> count{};
  /// Meters to the first of its kind.
  std::optional<double> dist_to_first_element{};
};

/// The landmarks of a maneuver. At most one of them is spoken.
struct NaturalGuidance {
  std::optional<Landmark> traffic_light{};
  std::optional<Landmark> stop_sign{};
  std::optional<Landmark> t_junction{};
};

/// A number, or a numeric text for a host that wants its digits spoken as given: 0.5 or "0.50".
/// A text that is not plain digits, with or without a point and more digits, is spoken as its
/// number: ".3" as 0.3.
struct Numeral {
  Numeral(double number) : value(number) {}
  Numeral(std::string text) : value(std::move(text)) {}
  Numeral(const char* text) : value(std::string(text == nullptr ? "" : text)) {}

  std::variant<double, std::string> value;
};

/// One maneuver of the route. `id` and the three distance fields are required.
struct Maneuver {
  /// "JUNCTION", "HEAD_TO", "UTURN", "FERRY", "END", "STOPOVER",
  /// "ROUNDABOUT", "ENTER_ROUNDABOUT", "EXIT_ROUNDABOUT",
  /// "ENTER_HIGHWAY", "ENTER_HIGHWAY_LEFT", "ENTER_HIGHWAY_RIGHT", "ENTER_URBAN_HIGHWAY",
  /// "CONTINUE_HIGHWAY", "CONTINUE_URBAN_HIGHWAY", "LEAVE_HIGHWAY" or "LEAVE_URBAN_HIGHWAY".
  std::string id{};
  /// The road before the maneuver: "RURAL", "URBAN", "STREET", "HIGHWAY" or "URBAN_HIGHWAY".
  /// Without it, most instructions name no road, and "Follow the road." is only "Follow."
  std::string road_class{};
  /// The road after the maneuver, with the same values.
  std::string next_road_class{};
  /// "KEEP_LEFT", "LIGHT_LEFT", "QUITE_LEFT", "HEAVY_LEFT", the same four with "RIGHT",
  /// "KEEP_MIDDLE", "NO_TURN", "RETURN" or "UNDEFINED".
  std::string turn{};

  /// Meters to the maneuver: 1200. It decides what is said and is never spoken.
  std::optional<double> dist_to{};
  /// The unit to speak, in any letter case: "METERS", "KILOMETER", "KILOMETERS", "FEET", "YARDS",
  /// "MILE" or "MILES". The host chooses between singular and plural. Another unit leaves the
  /// distance unsaid: "After turn left."
  std::string dist_unit{};
  /// The distance to speak, in that unit and already rounded: 1.2.
  std::optional<Numeral> dist_to_unit{};

  /// The country of the maneuver, in any letter case. "JPN" names roads the Japanese way.
  std::string country_code{};
  /// How many turn-offs on the left come before the one to take: 1 gives "the second left".
  std::optional<int> left_break{};
  /// The same on the right.
  std::optional<int> right_break{};
  /// The roundabout exit to take, from 1. The packs have words for twelve.
  std::optional<int> roundabout_exit_number{};
  /// Where the destination or waypoint lies: "LEFT", "RIGHT" or "FRONT".
  std::string side_of_destination{};
  /// One value from -1 to 2 for each lane, leftmost first; 1 and above recommends the lane, and 2
  /// prefers it: {0, 1, 2}. Any other value voids the list.
  std::vector<double> lane_information{};
  /// Landmarks that may take the place of the distance.
  NaturalGuidance natural_guidance{};

  // Of each list of names only the first counts. `…_phoneme_nt_sampa` is its transcription in the
  // NT-SAMPA alphabet, with "<break>" between parts, and `…_phoneme_nt_sampa_lang` the two-letter
  // language of that transcription: "\"haUpt|%StRa:|s@" and "de". Czech is "CZ" and Japanese "JP";
  // with a code that docs/reference.md does not list, the name gets no markup.

  /// The street entered: {{"Baker St", "en"}}.
  std::vector<Name> next_street{};
  std::string next_street_phoneme_nt_sampa{};
  std::string next_street_phoneme_nt_sampa_lang{};
  /// The number of the road entered: {{"M25"}}.
  std::vector<Name> next_route{};
  std::string next_route_phoneme_nt_sampa{};
  std::string next_route_phoneme_nt_sampa_lang{};
  /// The number of the road before the maneuver. It tells "continue on" from a change of road.
  std::vector<Name> route{};
  std::string route_phoneme_nt_sampa{};
  std::string route_phoneme_nt_sampa_lang{};
  /// The signpost, spoken up to its first comma: {{"Oxford, Banbury", "en"}}.
  std::vector<Name> signpost_direction{};
  std::string signpost_direction_phoneme_nt_sampa{};
  std::string signpost_direction_phoneme_nt_sampa_lang{};
  /// The name of the intersection, which only ja-JP speaks and only in Japan: {{"渋谷駅前", "ja"}}.
  std::vector<Name> intersection{};
  std::string intersection_phoneme_nt_sampa{};
  std::string intersection_phoneme_nt_sampa_lang{};
  /// The name or number of a highway exit: {{"16"}}.
  std::vector<Name> exit_name{};
  std::string exit_name_phoneme_nt_sampa{};
  std::string exit_name_phoneme_nt_sampa_lang{};
};

/// The request.
struct InputTable {
  /// An instruction: "RANGE" (from afar), "REMINDER", "DISTANCE", "ACTION" (now) or "IMPERATIVE"
  /// (a bare command). A warning: "SAFETY_CAMERA", "TRAFFIC_MERGE", "LANE_DECREASE",
  /// "ROUTE_RECALCULATION", "GPS_SIGNAL_LOST" or "GPS_SIGNAL_RESTORED".
  std::string trigger{};
  /// 1 announces `maneuver_1` alone. Any other value, or none, announces `maneuver_2` as well.
  std::optional<int> maneuver_count{};
  /// The next maneuver. Every instruction needs it.
  std::optional<Maneuver> maneuver_1{};
  /// The maneuver after that. If it is missing or defective, the first is spoken alone.
  std::optional<Maneuver> maneuver_2{};

  /// For "TRAFFIC_MERGE", where the traffic comes from: "LEFT", "RIGHT" or "UNKNOWN".
  std::string merge_side{};
  /// For "LANE_DECREASE". Take care: the locales do not agree on what the side means. For this flag
  /// ja-JP says that lanes end on the left, but en-GB and en-US say "Lane ends. Merge left.", so in
  /// English set it only where the lane that ends is on the RIGHT. With both flags or neither no
  /// side is spoken, and every other locale says nothing at all.
  bool lanes_decreased_from_left = false;
  /// For this flag ja-JP says that lanes end on the right, but en-GB and en-US say "Lane ends.
  /// Merge right.", so in English set it only where the lane that ends is on the LEFT.
  bool lanes_decreased_from_right = false;

  /// Wraps an instruction in a `speak` element. Warnings and "follow the road" are never wrapped.
  bool use_ssml = false;
  /// Names the road at "ACTION" too, where it is otherwise left out.
  bool use_road_information_for_action_notification = false;
  /// Set to false beside the switch above, names the road but not the signpost.
  bool use_signpost_direction_for_action_notification = true;
  /// The folder of the sound files that a pack's templates may play: "/data/sounds".
  std::string audio_files_path_absolute{};
};

}  // namespace wayword
