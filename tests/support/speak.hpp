// Drives packages through the public interface, with requests written as JSON.

#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "support/requests.hpp"
#include "translations/language_pack.hpp"
#include "wayword/voice_package.hpp"

namespace wayword::test {

const LanguagePack& pack_of(std::string_view locale);

// The sentence, or "refused: " and the reason.
std::string speak(VoicePackage& package);
std::string speak(std::string_view locale, std::string_view request);

// The members of JSON objects, laid over a request with the trigger DISTANCE and the plain turn. A
// second maneuver is the same turn, and is there only if `second` is not empty.
struct Sketch {
  std::string_view request{};
  std::string_view first{};
  std::string_view second{};
};

inline constexpr std::string_view range = R"("trigger":"RANGE")";
inline constexpr std::string_view reminder = R"("trigger":"REMINDER")";
inline constexpr std::string_view action = R"("trigger":"ACTION")";
inline constexpr std::string_view imperative = R"("trigger":"IMPERATIVE")";

std::string to_request(const Sketch& sketch);

struct Example {
  Sketch sketch;
  std::string_view expected;
};

// In en-GB.
void expect_sentences(std::initializer_list<Example> examples);

// A suite that runs once for each locale that is built in.
using EveryLocale = testing::TestWithParam<std::string_view>;
std::string locale_name(const testing::TestParamInfo<std::string_view>& info);

#define WAYWORD_FOR_EVERY_LOCALE(Suite)                                                           \
  INSTANTIATE_TEST_SUITE_P(                                                                       \
      , Suite, testing::ValuesIn(VoicePackage::locales().begin(), VoicePackage::locales().end()), \
      locale_name)

}  // namespace wayword::test
