/*
 * Runs each locale's case file against its pack: a case is either a request that is spoken in full
 * or a ready sentence that goes through the language hook and cleanup alone, and the outcome must
 * equal the expected text.
 */
#include <gtest/gtest.h>

#include "prompt/cleanup.hpp"
#include "support/case_file.hpp"
#include "support/speak.hpp"

namespace wayword::test {
namespace {

// Skips templates and selection, so a rewrite can be tested on a sentence that no request need
// produce. Cleanup must follow the hook, because the expected texts are those of a finished
// sentence.
std::string through_hook(std::string_view locale, std::string sentence) {
  const StandIns none;
  pack_of(locale).hooks.apply_language_specific_mods(sentence, {.stand_ins = none});
  cleanup(sentence);
  return sentence;
}

using Prompts = EveryLocale;
WAYWORD_FOR_EVERY_LOCALE(Prompts);

TEST_P(Prompts, AreSpokenAsTheCaseFileSays) {
  const CaseFile file = read_case_file(GetParam());
  // Without this a locale with no cases would pass without having checked anything.
  ASSERT_FALSE(file.cases.empty());
  for (const auto& [place, request, hook_input, expected] : file.cases) {
    const std::string spoken =
        hook_input ? through_hook(GetParam(), *hook_input) : speak(GetParam(), request);
    EXPECT_TRUE(spoken == expected) << place << "\n request: " << request
                                    << "\nexpected: " << expected << "\n  spoken: " << spoken;
  }
}

}  // namespace
}  // namespace wayword::test
