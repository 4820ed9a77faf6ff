/*
 * Checks how a street, exit or signpost name gets into a sentence in each output format: with
 * phonetic markup when its transcription can be used, else as plain text with abbreviations
 * expanded. Most cases go through expect_names(), which has turn_onto() build a package and
 * compares the whole sentence. The others write their request as JSON, to reach other locales,
 * triggers and name fields.
 */
#include <gmock/gmock.h>

#include "support/speak.hpp"
#include "text/literal.hpp"

namespace wayword::test {
namespace {

// One name and its transcription. The language is that of the transcription; turn_onto() gives the
// name itself "en" in each case.
struct NameCase {
  std::string_view format;
  std::string name;
  std::string transcription;
  std::string language;
  std::string expected;  // with "^" for the escape byte
};

VoicePackage turn_onto(const NameCase& c) {
  VoicePackage package = load("en-GB");
  package.voice_settings["tts_output_format"] = c.format;
  package.input_table = {.trigger = "ACTION",
                         .maneuver_count = 1,
                         .maneuver_1 = plain_turn(),
                         .use_road_information_for_action_notification = true};
  Maneuver& turn = *package.input_table.maneuver_1;
  turn.next_street = {{c.name, "en"}};
  turn.next_street_phoneme_nt_sampa = c.transcription;
  turn.next_street_phoneme_nt_sampa_lang = c.language;
  return package;
}

// Expects the name inside a fixed en-GB sentence, so stray blanks or punctuation around it fail
// too.
void expect_names(std::initializer_list<NameCase> cases) {
  // A copy, because the "^" in the expected text is replaced below and the elements of an
  // initializer list are const.
  for (NameCase c : cases) {
    VoicePackage package = turn_onto(c);
    // The expected texts are mostly raw strings, which cannot spell an escape byte.
    replace_all(c.expected, "^", "\033");
    EXPECT_EQ(speak(package), concat({"Now turn left onto ", c.expected, "."})) << c.format;
  }
}

// The arguments go in as they are, so a caller passes them already escaped for XML.
std::string ssml(std::string_view voice, std::string_view transcription, std::string_view name) {
  return concat({R"(<lang xml:lang=")", voice, R"("><phoneme alphabet="nts" ph=")", transcription,
                 R"(" orthmode="ignorepunct">)", name, "</phoneme></lang>"});
}

// With markup the name stays "Oak St", and without it becomes "Oak Street". The plain form is used
// for the raw format, for an unknown or empty language, and for a transcription that is nothing
// but a control byte. In tts01 a <break> becomes a pause between two transcriptions, while in SSML
// it is escaped like other text.
TEST(Name, GetsPhoneticMarkupOrElseItsAbbreviationsExpanded) {
  expect_names({
      {"ssml", "Oak St", "'a<break>b", "de", ssml("GED", "&apos;a&lt;break&gt;b", "Oak St")},
      {"tts01", "Oak St", "'a", "de",
       R"(^\tn=address\^\lang=GED\^\toi=nts:"Oak St"\'a^\toi=orth\^\lang=ENG\^\tn=normal\)"},
      {"tts01", "Oak", "a<break>b", "en",
       R"(^\tn=address\^\toi=nts:"Oak"\a^\toi=orth\^\pause=30\^\toi=nts\b^\toi=orth\^\tn=normal\)"},
      {"tts01", "Oak", "a", "EN",
       R"(^\tn=address\^\lang=ENG\^\toi=nts:"Oak"\a^\toi=orth\^\lang=ENG\^\tn=normal\)"},
      {"raw", "Oak St", "a", "de", "Oak Street"},
      {"ssml", "Oak St", "a", "xx", "Oak Street"},
      {"ssml", "Oak St", "a", "", "Oak Street"},
      {"tts01", "Oak St", "\x01", "en", "Oak Street"},
  });
}

// A tts01 name that switches voice has to end by switching back. In ro-RO that is to ROR; in hr-HR
// the same request gives the plain, expanded name.
TEST(Name, InTts01NeedsThePackagesOwnVoiceToSwitchBackTo) {
  const std::string request = to_request({R"("voice_settings":{"tts_output_format":"tts01"})",
                                          R"("next_street":[{"text":"Oak St","language_code":"en"}],
                     "next_street_phoneme_nt_sampa":"a","next_street_phoneme_nt_sampa_lang":"en")"});
  EXPECT_THAT(speak("ro-RO", request), testing::HasSubstr("\033\\lang=ROR\\\033\\tn=normal\\"));
  EXPECT_THAT(speak("hr-HR", request), testing::EndsWith(" Oak Street."));
}

// What must go depends on where the text lands. A quote or backslash would end the quoted name in
// tts01, so a"\>b becomes a>b there, yet both stay in a name without a transcription. Control
// bytes vanish in every format, except that a newline still parts two words.
TEST(Name, NeverActsAsMarkupOrAsAnEscapeSequence) {
  expect_names({
      {"ssml", "Barnes & Noble <AUDIO:x> a|b %1", "", "",
       "Barnes &amp; Noble &lt;AUDIO:x&gt; a|b %1"},
      {"raw", "Barnes & Noble <AUDIO:x>", "", "", "Barnes & Noble <AUDIO:x>"},
      {"tts01", "<END_PHONEME>\"\\", "", "", "<END_PHONEME>\"\\"},
      {"raw", "O\033\001\016a\177k\uffff\nSt", "", "", "Oak Street"},
      {"ssml", "</phoneme>", "\"/>&", "en", ssml("ENG", "&quot;/&gt;&amp;", "&lt;/phoneme&gt;")},
      {"tts01", "a\"\\>b", "<AUDIO:x>\033", "en",
       R"(^\tn=address\^\toi=nts:"a>b"\<AUDIO:x>^\toi=orth\^\tn=normal\)"},
  });
}

// Escaping must not hang on the phonetic markup: the bare command is given a usable transcription,
// speaks the name without it, and still escapes the name.
TEST(Name, IsEscapedInEveryWrappedSentenceAndInABareCommand) {
  const std::string name = R"("next_street":[{"text":"A&B</speak>"}])";
  expect_sentences({
      {{R"("use_ssml":true,"voice_settings":{"tts_output_format":"raw"})", name},
       "<speak>After 300 metres turn left onto A&amp;B&lt;/speak&gt;.</speak>"},
      {{imperative,
        name + R"(,"next_street_phoneme_nt_sampa":"a","next_street_phoneme_nt_sampa_lang":"en")"},
       "Turn left onto A&amp;B&lt;/speak&gt;."},
  });
}

// A transcription may hold what looks like a placeholder or untidy punctuation. It has to come
// through unchanged, while the name beside it still has its double blank reduced to one.
TEST(Transcription, IsNotCleanedUp) {
  expect_names({
      {"ssml", "a  b", "{m}  a..|,,", "en", ssml("ENG", "{m}  a..|,,", "a b")},
      {"tts01", "a", "{m} .r\\|&", "en",
       R"(^\tn=address\^\toi=nts:"a"\{m} .r\|&^\toi=orth\^\tn=normal\)"},
  });
}

// The signpost is cut at its comma and its transcription at the matching <break>, so "Lyon" keeps
// "ljo~" and not the sounds of both towns. The exit keeps its own transcription and voice.
TEST(Transcription, StaysWithItsNameAndIsCutWithTheSignpost) {
  expect_sentences({
      {{"", R"("id":"LEAVE_HIGHWAY","exit_name":[{"text":"7"}],
               "exit_name_phoneme_nt_sampa":"sEv@n","exit_name_phoneme_nt_sampa_lang":"en",
               "signpost_direction":[{"text":"Lyon, Nice"}],
               "signpost_direction_phoneme_nt_sampa":"ljo~<break>nis",
               "signpost_direction_phoneme_nt_sampa_lang":"FR")"},
       concat({"After 300 metres turn left to take exit ", ssml("ENG", "sEv@n", "7"), " towards ",
               ssml("FRF", "ljo~", "Lyon"), "."})},
  });
}

}  // namespace
}  // namespace wayword::test
