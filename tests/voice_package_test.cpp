/*
 * Drives a package from outside: load a locale, fill input_table and voice_settings, call
 * get_text_output(), then read the status and result_list. The tests fix what happens to
 * result_list in each outcome: a refusal keeps the last sentence, while a success replaces it,
 * even with an empty one. They also require that a sentence depend on the current fields alone.
 */
#include "wayword/voice_package.hpp"

#include <gmock/gmock.h>

#include <functional>
#include <limits>

#include "support/speak.hpp"

namespace wayword::test {
namespace {

using testing::ElementsAre;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// A request that succeeds as it stands, so each test can change one thing and put the outcome down
// to that.
VoicePackage package_with_turn() {
  VoicePackage package = load("en-GB");
  package.input_table = {.trigger = "DISTANCE", .maneuver_count = 1, .maneuver_1 = plain_turn()};
  return package;
}

// The name must match exactly: neither the language alone nor another case of the letters finds a
// pack.
TEST(VoicePackage, LoadsOnlyALocaleThatIsBuiltIn) {
  for (const auto* locale : {"", "en", "en-gb", "nowhere"})
    EXPECT_FALSE(VoicePackage::load(locale));
  EXPECT_EQ(load("en-US").skin().id, "06010");
  EXPECT_TRUE(load("en-US").result_list.empty());
}

TEST(VoicePackage, SaysWhyItRefusesARequestAndKeepsTheLastSentence) {
  const struct {
    Status expected;
    // The second argument refers to the maneuver inside the package. It is dead once maneuver_1 is
    // reset, so that case must use the package only.
    std::function<void(VoicePackage&, Maneuver&)> spoil;
  } cases[] = {
      {Status::unknown_trigger, [](auto& p, auto&) { p.input_table.trigger = "Range"; }},
      {Status::missing_maneuver, [](auto& p, auto&) { p.input_table.maneuver_1.reset(); }},
      {Status::unknown_maneuver_id, [](auto&, auto& m) { m.id = ""; }},
      {Status::bad_dist_to, [](auto&, auto& m) { m.dist_to.reset(); }},
      {Status::bad_dist_to, [](auto&, auto& m) { m.dist_to = nan; }},
      {Status::missing_dist_unit, [](auto&, auto& m) { m.dist_unit = ""; }},
      {Status::bad_dist_to_unit, [](auto&, auto& m) { m.dist_to_unit.reset(); }},
      {Status::bad_dist_to_unit, [](auto&, auto& m) { m.dist_to_unit = -infinity; }},
      {Status::bad_dist_to_unit, [](auto&, auto& m) { m.dist_to_unit = "<AUDIO:x>"; }},
      {Status::unknown_output_format,
       [](auto& p, auto&) { p.voice_settings["tts_output_format"] = "SSML"; }},
  };
  for (const auto& [expected, spoil] : cases) {
    VoicePackage package = package_with_turn();
    // Speaks once before the request is spoiled, since without a first sentence there would be
    // nothing to keep.
    ASSERT_EQ(package.get_text_output(), Status::ok);
    spoil(package, *package.input_table.maneuver_1);
    EXPECT_EQ(package.get_text_output(), expected) << to_string(expected);
    EXPECT_THAT(package.result_list, ElementsAre("After 300 metres turn left."));
  }
}

// Having nothing to say is a success, unlike a refusal. The list then holds one empty text,
// without any SSML around it although use_ssml is set.
TEST(VoicePackage, ReplacesTheLastSentenceWhenThereIsNothingToSay) {
  VoicePackage package = package_with_turn();
  ASSERT_EQ(package.get_text_output(), Status::ok);
  package.input_table.use_ssml = true;
  package.input_table.maneuver_1->turn = "RETURN";
  EXPECT_EQ(package.get_text_output(), Status::ok);
  EXPECT_THAT(package.result_list, ElementsAre(""));
}

// The same package speaks twice with different settings. The T junction is in the input both
// times, but the first sentence leaves it out because its setting is "false". Once the settings
// are cleared it must return, so the package may not remember the old value.
TEST(VoicePackage, CarriesNothingOverButItsOwnFields) {
  VoicePackage package = package_with_turn();
  package.input_table.maneuver_1->next_street = {{"Baker St", "en"}};
  package.input_table.maneuver_1->natural_guidance.t_junction.emplace();
  package.input_table.trigger = "IMPERATIVE";
  package.voice_settings["nguidance_t_junction"] = "false";
  EXPECT_EQ(speak(package), "Turn left onto Baker St.");

  package.input_table.trigger = "DISTANCE";
  package.voice_settings.clear();
  EXPECT_EQ(speak(package), "At the end of the road turn left onto Baker Street.");
}

}  // namespace
}  // namespace wayword::test
