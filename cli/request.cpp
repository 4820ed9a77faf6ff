/*
 * Turns one JSON text into the package's input table and voice settings. read_request parses the
 * text and wraps its root in a Field, from which the other functions take member after member,
 * each with its path. A value of the wrong type either throws a TypeError that names the path, or
 * becomes an empty text or NaN where the library is to judge it. read_request turns the parser's
 * errors and the TypeErrors into the returned message.
 */
#include "request.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

namespace wayword::cli {
namespace {

using nlohmann::json;

// Stands for a number that is absent or of another type, so that the library sees a defect instead
// of a plausible value.
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// A type of its own, so that read_request can tell it from the exceptions of the JSON library.
struct TypeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A value of the request and the path to it, which an error names.
class Field {
 public:
  // Keeps a reference, so the JSON value must outlive the Field. The document in read_request
  // lives until all fields are read.
  Field(const json& value, std::string path) : value_(value), path_(std::move(path)) {}

  const json* operator->() const { return &value_; }
  const json& operator*() const { return value_; }

  Field operator[](const std::string& name) const {
    // A missing member refers to this null, which is static so that the reference stays valid.
    // Looking up a name in null gives null again, so a chain such as natural_guidance, stop_sign,
    // count needs no checks between its steps.
    static const json absent;
    require(value_.is_object(), "an object");
    const auto member = value_.find(name);
    // The root has an empty path, so its members get no leading dot: "maneuver_1", then
    // "maneuver_1.turn".
    return {member == value_.end() ? absent : *member, path_.empty() ? name : path_ + "." + name};
  }

  // The list must not be empty. read_names checks that first.
  [[nodiscard]] Field first_element() const { return {value_.front(), path_ + "[0]"}; }

  [[nodiscard]] std::string text() const {
    require(value_.is_string(), "a text");
    return text_or_nothing();
  }

  [[nodiscard]] std::optional<double> number() const {
    require(value_.is_number(), "a number");
    // Null passes the check above, and converting it to a number would throw.
    return value_.is_null() ? std::nullopt : std::optional(value_.get<double>());
  }

  // Far beyond the last count that has words, one is as good as another.
  [[nodiscard]] std::optional<int> count() const {
    const std::optional<double> value = number();
    if (!value) return std::nullopt;
    // 2.0 passes as 2, while 2.5 is refused.
    require(*value == std::floor(*value), "a whole number");
    // Converting a double outside the range of int is undefined, so 3e9 becomes 2147483647 first.
    return static_cast<int>(std::clamp<double>(*value, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
  }

  // These two are for the fields whose defects the library judges.
  [[nodiscard]] std::string text_or_nothing() const {
    return value_.is_string() ? value_.get<std::string>() : "";
  }
  [[nodiscard]] double number_or_nan() const {
    return value_.is_number() ? value_.get<double>() : not_a_number;
  }

  // Present with any value but false.
  [[nodiscard]] bool is_set() const { return !value_.is_null() && value_ != false; }

  // Lets null pass whatever the type, which makes each field optional. Callers must therefore
  // still handle null after it.
  void require(bool holds, const std::string& type) const {
    if (!holds && !value_.is_null()) throw TypeError(path_ + " must be " + type);
  }

 private:
  const json& value_;
  std::string path_;
};

// Anything but an object is no landmark and no error, but inside an object the types are checked:
// a count of "2" is refused.
std::optional<Landmark> read_landmark(const Field& field) {
  if (!field->is_object()) return std::nullopt;
  return Landmark{.importance = field["importance"].number(),
                  .count = field["count"].count(),
                  .dist_to_first_element = field["dist_to_first_element"].number()};
}

// The JSON name of the last one has a hyphen, unlike the member that it fills.
NaturalGuidance read_natural_guidance(const Field& field) {
  return {.traffic_light = read_landmark(field["traffic_light"]),
          .stop_sign = read_landmark(field["stop_sign"]),
          .t_junction = read_landmark(field["t-junction"])};
}

std::vector<double> read_lanes(const Field& field) {
  field.require(field->is_array(), "a list");
  std::vector<double> lanes;
  // An element that is not a number stays in the list as NaN, since dropping it would shift the
  // lanes after it. The path can be empty because number_or_nan does not throw.
  for (const json& lane : *field) lanes.push_back(Field(lane, "").number_or_nan());
  return lanes;
}

// Reads a list and the two fields whose names are built from it: "route" also reads
// "route_phoneme_nt_sampa" and "route_phoneme_nt_sampa_lang". Elements after the first are
// ignored, whatever their type.
void read_names(const Field& maneuver, const std::string& list, std::vector<Name>& names,
                std::string& transcription, std::string& language) {
  const Field field = maneuver[list];
  field.require(field->is_array(), "a list");
  // Null counts as empty here, so front is reached only with an element present.
  if (!field->empty() && !field->front().is_null()) {
    const Field first = field.first_element();
    names = {{first["text"].text(), first["language_code"].text()}};
  }
  transcription = maneuver[list + "_phoneme_nt_sampa"].text();
  language = maneuver[list + "_phoneme_nt_sampa_lang"].text();
}

std::optional<Maneuver> read_maneuver(const Field& field) {
  if (field->is_null()) return std::nullopt;
  // A text is kept as a text, because a number would lose its digits: "0.50" stays as it is, while
  // 0.50 becomes 0.5.
  const Field numeral = field["dist_to_unit"];
  Maneuver m{
      .id = field["id"].text_or_nothing(),
      .road_class = field["road_class"].text(),
      .next_road_class = field["next_road_class"].text(),
      .turn = field["turn"].text(),
      .dist_to = field["dist_to"].number_or_nan(),
      .dist_unit = field["dist_unit"].text_or_nothing(),
      .dist_to_unit = numeral->is_string() ? Numeral(numeral.text()) : numeral.number_or_nan(),
      .country_code = field["country_code"].text(),
      .left_break = field["left_break"].count(),
      .right_break = field["right_break"].count(),
      .roundabout_exit_number = field["roundabout_exit_number"].count(),
      .side_of_destination = field["side_of_destination"].text(),
      .lane_information = read_lanes(field["lane_information"]),
      .natural_guidance = read_natural_guidance(field["natural_guidance"]),
  };
  // Each call fills three members, so the names cannot be part of the initializer above.
  read_names(field, "next_street", m.next_street, m.next_street_phoneme_nt_sampa,
             m.next_street_phoneme_nt_sampa_lang);
  read_names(field, "next_route", m.next_route, m.next_route_phoneme_nt_sampa,
             m.next_route_phoneme_nt_sampa_lang);
  read_names(field, "route", m.route, m.route_phoneme_nt_sampa, m.route_phoneme_nt_sampa_lang);
  read_names(field, "signpost_direction", m.signpost_direction,
             m.signpost_direction_phoneme_nt_sampa, m.signpost_direction_phoneme_nt_sampa_lang);
  read_names(field, "intersection", m.intersection, m.intersection_phoneme_nt_sampa,
             m.intersection_phoneme_nt_sampa_lang);
  read_names(field, "exit_name", m.exit_name, m.exit_name_phoneme_nt_sampa,
             m.exit_name_phoneme_nt_sampa_lang);
  return m;
}

// The flags differ in what they take for true. With == true only a literal true counts, with !=
// false everything but a literal false does, even an absent field, and is_set also excludes null.
// A maneuver_count of 1 or 1.0 gives 1, and anything else, even the text "1", gives 2.
InputTable read_input_table(const Field& request) {
  return {
      .trigger = request["trigger"].text(),
      .maneuver_count = *request["maneuver_count"] == 1 ? 1 : 2,
      .maneuver_1 = read_maneuver(request["maneuver_1"]),
      .maneuver_2 = read_maneuver(request["maneuver_2"]),
      .merge_side = request["merge_side"].text_or_nothing(),
      .lanes_decreased_from_left = request["lanes_decreased_from_left"].is_set(),
      .lanes_decreased_from_right = request["lanes_decreased_from_right"].is_set(),
      .use_ssml = *request["use_ssml"] == true,
      .use_road_information_for_action_notification =
          *request["use_road_information_for_action_notification"] == true,
      .use_signpost_direction_for_action_notification =
          *request["use_signpost_direction_for_action_notification"] != false,
      .audio_files_path_absolute = request["audio_files_path_absolute"].text(),
  };
}

// Only a text can switch a landmark off, so any other value counts as the empty text.
void read_voice_settings(const Field& field, VoiceSettings& voice_settings) {
  field.require(field->is_object(), "an object");
  for (const auto& setting : field->items()) {
    // Null leaves the package's own setting in place, whereas an empty text replaces it.
    if (setting.value().is_null()) continue;
    voice_settings[setting.key()] = field[setting.key()].text_or_nothing();
  }
}

}  // namespace

std::optional<std::string> read_request(std::string_view text, VoicePackage& package) try {
  // The parser would take a null byte for the end of the text.
  if (text.find('\0') != std::string_view::npos) return "not JSON, for it holds a null byte";
  const json request = json::parse(text);
  if (!request.is_object()) return "a request must be a JSON object";
  // The table is complete before it is assigned, so a bad field in it leaves the former request in
  // place. The voice settings are checked after that, when the request has already been replaced.
  const Field root(request, "");
  package.input_table = read_input_table(root);
  read_voice_settings(root["voice_settings"], package.voice_settings);
  return std::nullopt;
} catch (const json::parse_error& error) {
  return "not JSON, at byte " + std::to_string(error.byte);
} catch (const json::out_of_range&) {
  // The parser throws this for a number that no double can hold, such as 1e999.
  return "a number is too large";
} catch (const TypeError& error) {
  return error.what();
}

}  // namespace wayword::cli
