// The line that the Danish pack writes for every sentence.

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <streambuf>

#include "request.hpp"
#include "support/speak.hpp"

namespace wayword::test {
namespace {

class SentenceLog : public testing::Test {
 protected:
  void SetUp() override { load("da-DK"); }  // skips the test if it is not built in

  // Sets the log before the request is read and spoken. A request that cannot be read fails the
  // test here, so a mistake in a sketch is not taken for a fault in the log.
  static std::string speak_with_log(const Sketch& sketch, std::ostream& log) {
    VoicePackage package = load("da-DK");
    package.sentence_log = &log;
    EXPECT_EQ(cli::read_request(to_request(sketch), package), std::nullopt);
    return speak(package);
  }
};

// The logged line still has its small first letter, the bracketed (nu) and unfilled placeholders
// such as {SECOND}, so it must be written before those are resolved. The name keeps its &, bar and
// angle brackets unescaped. The lane decrease expects no line at all.
TEST_F(SentenceLog, HoldsEachSentenceBeforeItsRewriteWithNamesAsGiven) {
  const Example examples[] = {
      {{.request = R"("trigger":"GPS_SIGNAL_LOST")"}, "SENTENCE: GPS-signal tabt.\n"},
      {{.request = R"("trigger":"ACTION")"},
       "SENTENCE: nu drej til venstre (nu) {LANDMARK} {DIRECTION} {SECOND}.\n"},
      {{.first = R"("next_street":[{"text":"<A&B|C>"}],"next_street_phoneme_nt_sampa":"a|be",
                    "next_street_phoneme_nt_sampa_lang":"en")"},
       "SENTENCE: efter 300 meter drej til venstre (nu) {LANDMARK} ind på <BEGIN_LANGUAGE:ENG>"
       "<BEGIN_PHONEME:a|be><A&B|C><END_PHONEME><END_LANGUAGE> {SECOND}.\n"},
      {{.request = R"("trigger":"LANE_DECREASE","lanes_decreased_from_left":true)"}, ""},
  };
  for (const auto& [sketch, expected] : examples) {
    std::ostringstream log;
    log.width(200);  // would pad formatted output
    // Compares with a run that has no log of its own: logging may not alter the sentence.
    EXPECT_EQ(speak_with_log(sketch, log), speak("da-DK", to_request(sketch)));
    EXPECT_EQ(log.str(), expected);
  }
}

TEST_F(SentenceLog, IsStandardOutputAtFirst) {
  // Compares addresses, so it must be the stream std::cout itself and not another one that writes
  // to the same place.
  EXPECT_EQ(VoicePackage::load("da-DK")->sentence_log, &std::cout);
}

// The buffer has no room of its own, so the first character already reaches overflow(), which
// throws an int and not a std::exception. A handler for standard exceptions alone would let it
// through.
TEST_F(SentenceLog, ThatThrowsDoesNotCostTheSentence) {
  struct BrokenBuffer : std::streambuf {
    int_type overflow(int_type) override { throw 0; }
  } buffer;
  std::ostream log(&buffer);
  // By default a stream swallows what its buffer throws and only sets badbit. With this mask the
  // exception is passed on to the code that writes the log.
  log.exceptions(std::ios::badbit);
  EXPECT_EQ(speak_with_log({}, log), "Efter 300 meter drej til venstre.");
  // Proves that the log was really written to and failed; otherwise the test would also pass if
  // nothing had been logged.
  EXPECT_TRUE(log.bad());
}

}  // namespace
}  // namespace wayword::test
