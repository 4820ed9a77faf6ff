#include "platform/adapt.hpp"

#include <gtest/gtest.h>

namespace wayword {
namespace {

// No pack plays a sound or writes markup of its own, so no request gets here.
TEST(Adapt, WritesTheFormatsStringsAndLeavesTheRest) {
  const struct {
    OutputFormat format;
    std::string text;
    std::string_view expected;
  } cases[] = {
      {OutputFormat::ssml, "<AUDIO:a%1.wav>", "\033\\audio=\"/sounds/a%1.wav\"\\"},
      {OutputFormat::raw, "<speak><AUDIO:a></speak>", "<speak>\033\\audio=\"/sounds/a\"\\</speak>"},
      {OutputFormat::raw,
       "<BEGIN_ADDRESS><LANGUAGE:GED><BEGIN_PHONEME:a>b<END_PHONEME><END_ADDRESS>",
       "\033a\033b\033"},
      {OutputFormat::tts01, "<BEGIN_LANGUAGE:GED>", "<BEGIN_LANGUAGE:GED>"},
      {OutputFormat::ssml, "<> 1 < 2 <END_PHONEME> <END", "<> 1 < 2 </phoneme> <END"},
  };
  for (auto [format, text, expected] : cases) {
    adapt(text, format, "/sounds");
    EXPECT_EQ(text, expected);
  }
}

}  // namespace
}  // namespace wayword
