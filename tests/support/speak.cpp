/*
 * Turns short JSON fragments into full requests and runs them through a package. to_request() lays
 * a Sketch over default values, and speak() gives either the sentence or the refusal as text, so a
 * test compares one string in both cases.
 */
#include "support/speak.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "request.hpp"
#include "text/literal.hpp"

namespace wayword::test {
namespace {

using nlohmann::json;

// A merge patch: a member replaces the one of that name, null removes it, nested objects are
// merged and arrays are replaced whole.
json laid_over(json object, std::string_view members) {
  object.merge_patch(json::parse(concat({"{", members, "}"})));
  return object;
}

}  // namespace

const LanguagePack& pack_of(std::string_view locale) {
  const Skin* skin = &load(locale).skin();
  // Found by address, so the package must refer to the pack's own skin. That skin also outlives
  // the temporary package above.
  return **std::ranges::find(built_in_packs, skin, [](const auto* pack) { return &pack->skin; });
}

std::string speak(VoicePackage& package) {
  const Status status = package.get_text_output();
  if (status != Status::ok) return "refused: " + std::string(to_string(status));
  return package.result_list.at(0);
}

std::string speak(std::string_view locale, std::string_view request) {
  VoicePackage package = load(locale);
  if (const auto problem = cli::read_request(request, package)) return "refused: " + *problem;
  return speak(package);
}

std::string to_request(const Sketch& sketch) {
  const json turn = {{"id", "JUNCTION"}, {"road_class", "URBAN"}, {"turn", "QUITE_LEFT"},
                     {"dist_to", 300},   {"dist_unit", "METERS"}, {"dist_to_unit", 300}};
  json request = {{"trigger", "DISTANCE"},
                  {"maneuver_count", sketch.second.empty() ? 1 : 2},
                  {"maneuver_1", laid_over(turn, sketch.first)}};
  if (!sketch.second.empty()) request["maneuver_2"] = laid_over(turn, sketch.second);
  // Laid on last, so it can override the trigger, the count and members of either maneuver.
  return laid_over(request, sketch.request).dump();
}

void expect_sentences(std::initializer_list<Example> examples) {
  for (const auto& [sketch, expected] : examples) {
    const std::string request = to_request(sketch);
    // The request is printed on failure, as the table row alone does not show the defaults.
    EXPECT_EQ(speak("en-GB", request), expected) << request;
  }
}

std::string locale_name(const testing::TestParamInfo<std::string_view>& info) {
  std::string name(info.param);
  // GoogleTest allows only letters, digits and underscores in these names, so en-GB becomes en_GB.
  std::ranges::replace(name, '-', '_');
  return name;
}

}  // namespace wayword::test
