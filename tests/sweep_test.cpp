// Generated requests through every locale and format.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "config/rules.hpp"
#include "content/extract/extract.hpp"
#include "content/prompt_table.hpp"
#include "content/select/select.hpp"
#include "support/key_set.hpp"
#include "support/rule_words.hpp"
#include "support/safety.hpp"
#include "support/speak.hpp"
#include "text/literal.hpp"

namespace wayword::test {
namespace {

// Starts from plain_turn() and overwrites only these four fields, so distance, unit and everything
// else keep the values of a plain turn. A field that matters to a case must be set afterwards, as
// kinds() does through with().
Maneuver maneuver(const char* id, const char* turn = "KEEP_RIGHT", const char* road = "URBAN",
                  const char* next_road = "URBAN") {
  Maneuver made = plain_turn();
  made.id = id;
  made.turn = turn;
  made.road_class = road;
  made.next_road_class = next_road;
  return made;
}

// Takes the maneuver by value and returns the changed copy, so leave and stay below can each be
// the base of several entries. Field and Value are deduced apart, which lets a literal be assigned
// to a string or optional member.
template <class Field, class Value>
Maneuver with(Maneuver changed, Field Maneuver::*field, const Value& value) {
  changed.*field = value;
  return changed;
}

// One maneuver for each thing that can be said.
std::vector<Maneuver> kinds() {
  const Maneuver leave = maneuver("LEAVE_HIGHWAY", "KEEP_RIGHT", "HIGHWAY");
  const Maneuver stay = maneuver("CONTINUE_HIGHWAY", "KEEP_LEFT", "HIGHWAY", "HIGHWAY");
  // These 19 entries times the 15 variants that variants_of() makes of each give 285 maneuvers.
  // The stride in make_sound_requests() depends on that number, so check it whenever an entry is
  // added or removed.
  return {
      with(plain_turn(), &Maneuver::left_break, 1),
      with(maneuver("JUNCTION", "NO_TURN"), &Maneuver::country_code, "JPN"),
      maneuver("HEAD_TO"),
      maneuver("UTURN"),
      maneuver("FERRY"),
      maneuver("END"),
      with(maneuver("STOPOVER"), &Maneuver::side_of_destination, "LEFT"),
      maneuver("ENTER_ROUNDABOUT"),
      with(maneuver("ROUNDABOUT"), &Maneuver::roundabout_exit_number, 2),
      maneuver("EXIT_ROUNDABOUT"),
      maneuver("ENTER_HIGHWAY"),
      maneuver("ENTER_URBAN_HIGHWAY", "NO_TURN"),
      leave,
      with(leave, &Maneuver::next_road_class, "HIGHWAY"),
      with(stay, &Maneuver::route, std::vector<Name>{{"Alfa"}}),
      with(plain_turn(), &Maneuver::dist_to, 5000),
      with(plain_turn(), &Maneuver::dist_to, -1),
      with(stay, &Maneuver::dist_to, 20000),
      with(maneuver("JUNCTION", "QUITE_LEFT", ""), &Maneuver::dist_to, 20000),
  };
}

// Crosses five ways of naming (none, street and route, both with transcriptions, street only,
// route only) with three states of guidance, which gives 15 maneuvers for each one passed in.
std::vector<Maneuver> variants_of(const Maneuver& bare) {
  Maneuver named = bare;
  set_names(named, {"Alfa", "fi"});
  Maneuver transcribed = named;
  set_transcriptions(transcribed, "\"al|fa<break>{a}", "de");
  const Maneuver street_only = with(bare, &Maneuver::next_street, named.next_street);
  const Maneuver route_only = with(bare, &Maneuver::next_route, named.next_route);

  std::vector<Maneuver> variants;
  // The loop variable is a copy that is changed step by step, and each push_back stores its state
  // so far: first untouched, then with a traffic light of count 2, then with the count at 0, lanes
  // added and perhaps a shorter distance.
  for (Maneuver variant : {bare, named, transcribed, street_only, route_only}) {
    variants.push_back(variant);
    variant.natural_guidance.traffic_light = Landmark{.count = 2};
    variants.push_back(variant);
    variant.natural_guidance.traffic_light->count = 0;
    variant.lane_information = {1, 1, 2};
    // Only a distance of exactly 300 is shortened. The entries of kinds() that are there for their
    // distance (5000, -1, 20000) must keep it, or they would no longer differ from the others.
    if (variant.dist_to == 300) variant.dist_to = 40;
    variants.push_back(variant);
  }
  return variants;
}

// Puts the sample drive first, then three requests for each trigger and maneuver: alone, followed
// by a varying second maneuver in SSML, and as the second after a plain turn. With 285 maneuvers
// and 5 triggers that adds 4275 requests.
std::vector<InputTable> make_sound_requests() {
  std::vector<Maneuver> maneuvers;
  for (const Maneuver& kind : kinds()) {
    for (const Maneuver& variant : variants_of(kind)) maneuvers.push_back(variant);
  }
  std::vector<InputTable> requests = sample_drive();
  // Runs on across the triggers without a reset. Each trigger still takes 285 consecutive values,
  // so it meets every index once: step 1 gives 37, step 8 gives 296 % 285 = 11. As 285 is 3 * 5 *
  // 19, the stride of 37 fits; with a multiple of 37 maneuvers most would never come second.
  std::size_t turn = 0;
  for (const char* trigger : {"RANGE", "REMINDER", "DISTANCE", "ACTION", "IMPERATIVE"}) {
    for (const Maneuver& first : maneuvers) {
      // A stride that shares no factor with their number brings every maneuver as the second.
      const Maneuver& second = maneuvers[++turn * 37 % maneuvers.size()];
      requests.push_back({trigger, 1, first});
      requests.push_back({trigger, 2, first, second});
      requests.back().use_ssml = true;
      requests.push_back({trigger, 2, plain_turn(), first});
    }
  }
  return requests;
}

// Built at the first call and then shared by the tests of all locales, since the requests do not
// depend on a locale. Callers must copy a request before changing it.
const std::vector<InputTable>& sound_requests() {
  static const std::vector<InputTable> requests = make_sound_requests();
  return requests;
}

class Sweep : public EveryLocale {
 protected:
  // Fails on the first hazard, and on a leftover if asked to.
  static testing::AssertionResult is_safe(const InputTable& request, bool check_leftovers = false) {
    // A new package for each request keeps one request from influencing the next. Within a request
    // the three formats share the package, so only the format setting changes between sentences.
    VoicePackage package = load(GetParam());
    package.input_table = request;
    for (const char* format : {"ssml", "raw", "tts01"}) {
      package.voice_settings["tts_output_format"] = format;
      std::string sentence = speak(package);
      std::optional<std::string_view> problem = find_hazard(sentence, format);
      // A refusal holds no hazard and would otherwise pass, yet the callers hand in only requests
      // that must be spoken. A hazard is reported before a refusal, and a refusal before a
      // leftover.
      if (!problem && sentence.starts_with("refused")) problem = "refused";
      if (!problem && check_leftovers && has_leftover(sentence)) problem = "a leftover";
      if (problem) {
        return testing::AssertionFailure() << *problem << " in " << format << ": " << sentence;
      }
    }
    return testing::AssertionSuccess();
  }

  // Braces and bars may stand only in a transcription, markers and markup placeholders nowhere.
  static bool has_leftover(std::string sentence) {
    // The known transcriptions are cut out of the copy first. Without this the al|fa and {a} that
    // variants_of() puts in would count as leftovers, while an unfilled {SECOND} or an unresolved
    // (nu) still does.
    for (const char* sound : {"al|fa", "{a}", "m{|r@|l@|b@n"}) remove_all(sentence, sound);
    return sentence.find_first_of("{}|()") != npos || contains(sentence, "BEGIN_") ||
           contains(sentence, "END_");
  }

  // Tries the text as a name in every kind of maneuver, once without a transcription and once as
  // its own transcription, in three requests: 19 * 2 * 3 = 114 in all, each in three formats.
  // Leftovers are not checked, because a name such as {SECOND} or a|b may rightly bring braces and
  // bars into the sentence.
  static testing::AssertionResult is_safe_as_a_name(const std::string& text) {
    for (Maneuver named : kinds()) {
      for (const std::string& transcription : {std::string(), text}) {
        set_names(named, {text, "en"});
        set_transcriptions(named, transcription, "en");
        for (const InputTable& request :
             {InputTable{"DISTANCE", 1, named}, InputTable{"IMPERATIVE", 1, named},
              InputTable{.trigger = "ACTION",
              .maneuver_1 = named,
              .maneuver_2 = named,
              .use_ssml = true,
              .use_road_information_for_action_notification = true}}) {
          if (auto result = is_safe(request); !result) return result;
        }
      }
    }
    return testing::AssertionSuccess();
  }
};
WAYWORD_FOR_EVERY_LOCALE(Sweep);

// Runs extraction and selection without speaking, and collects the hashes of the template ids
// chosen for either maneuver. The comparison works both ways: it fails when a template is no
// longer reached, and also when one of the three listed as missed becomes reachable.
TEST(SweepRequests, ReachEveryTemplateThatTheRulesCan) {
  std::set<std::uint64_t> reached;
  const Skin& skin = load("en-GB").skin();
  for (const InputTable& request : sound_requests()) {
    const bool single = request.maneuver_count == 1;
    // A new table for each request, so that a single maneuver leaves table.next empty instead of
    // showing the choice of an earlier pair.
    PromptTable table;
    select(extract(request, single ? Order::single : Order::first, skin).message, shipped_rules,
           table.current);
    if (!single) select(extract(request, Order::second, skin).message, shipped_rules, table.next);
    reached.insert({table.prompt_id().first.hash(), table.prompt_id().second.hash()});
  }
  std::set<std::string_view> missed;
  for (const UsualRow& row : usual_templates) {
    if (!reached.contains(Id::of(row.id).hash())) missed.insert(row.id);
  }
  EXPECT_EQ(missed, (std::set<std::string_view>{"nav.-.follow.-.distance",
                                                "nav.-.follow.-.distance-highway",
                                                "nav.interval.turnkeep.tocontinue-toexit.-"}));
}

TEST_P(Sweep, LeavesNothingOverInASoundRequest) {
  // Stops at the first bad request, as one broken rule would otherwise fail for thousands of them.
  for (const InputTable& request : sound_requests()) ASSERT_TRUE(is_safe(request, true));
}

// The names imitate what the program itself gives a meaning to: markup tags, entities, escape
// characters, the captures %1 and %0 of a replacement, and a template's placeholder. One that is
// interpreted instead of spoken should show up as a hazard or a refusal.
TEST_P(Sweep, TakesAnyNameAsData) {
  for (const char* name :
       {"", ",", "&", "a&amp;b", "<AUDIO:x>", "</speak>", "<END_PHONEME>", "]]>", "a|b", "%1 %0",
        "\"'\\", "\033\\audio=\"x\"\\", "\x01\x0e\x7f", "\uffff", "{SECOND}", "<break>"}) {
    EXPECT_TRUE(is_safe_as_a_name(name)) << name;
  }
}

// Uses the words that the locale's own rules look for, so a name is as likely as possible to set
// off a rewrite.
TEST_P(Sweep, TakesANameMadeOfTheWordsOfItsRules) {
  std::string forwards;
  std::string backwards;
  for (const std::string& word : rule_words(GetParam())) {
    if (word.find(',') != npos) continue;  // a signpost would end there
    // The words a, b, c become "aébécé" forwards and "c b a " backwards. Next to é a word has no
    // end for replace_word, so the first text tries matches inside longer words and the second
    // tries whole words in another order.
    forwards += word + "é";
    backwards.insert(0, word + " ");
  }
  EXPECT_TRUE(is_safe_as_a_name(forwards));
  EXPECT_TRUE(is_safe_as_a_name(backwards));
}

// Works through extreme numbers in one long-lived package, whose first sentence must come out
// again at the end. A refused or odd request may thus leave no trace behind.
TEST_P(Sweep, SpeaksOrRefusesAnyNumberAndIsUnharmedAfterwards) {
  using Limits = std::numeric_limits<double>;
  VoicePackage package = load(GetParam());
  const InputTable sound{"DISTANCE", 1, plain_turn()};
  package.input_table = sound;
  const std::string before = speak(package);

  for (const double number : {0.0, -0.0, -1.0, -102.5, 1e15, Limits::max(), Limits::lowest(),
                              Limits::denorm_min(), Limits::infinity(), Limits::quiet_NaN()}) {
    for (const char* unit : {"METERS", "KILOMETER", "MILES", "FEET", "CUBITS", "\033<"}) {
      InputTable request = sound;
      request.maneuver_1->dist_unit = unit;
      request.maneuver_1->dist_to_unit = number;
      package.input_table = request;
      EXPECT_EQ(package.get_text_output(),
                std::isfinite(number) ? Status::ok : Status::bad_dist_to_unit);
      // A number that is not finite is skipped here, because is_safe() counts a refusal as a
      // failure. The || also reduces its result to a bool, so number and unit are printed in place
      // of its message.
      EXPECT_TRUE(!std::isfinite(number) || is_safe(request, true)) << number << ' ' << unit;
      // The bad dist_to_unit is still in place, yet bad_dist_to is expected next, so dist_to has
      // to be checked first.
      request.maneuver_1->dist_to = number;
      package.input_table = request;
      EXPECT_EQ(package.get_text_output(),
                std::isfinite(number) ? Status::ok : Status::bad_dist_to);
    }
  }
  // Unlike the distances, absurd counts, landmark values and 5000 lanes are no ground for a
  // refusal: is_safe() demands a sentence for each.
  for (const int count : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    for (Maneuver odd : kinds()) {
      odd.left_break = odd.right_break = odd.roundabout_exit_number = count;
      odd.natural_guidance.stop_sign = Landmark{Limits::quiet_NaN(), count, Limits::infinity()};
      odd.lane_information.assign(5000, 1);
      odd.lane_information.front() = 0;
      EXPECT_TRUE(is_safe({"DISTANCE", 2, odd, odd}, true));
    }
  }
  package.input_table = sound;
  EXPECT_EQ(speak(package), before);
}

}  // namespace
}  // namespace wayword::test
