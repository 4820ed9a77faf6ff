// The host's process: its C locale, its threads and its memory.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <future>
#include <utility>
#include <vector>

#include "support/allocations.hpp"
#include "support/requests.hpp"

namespace wayword::test {
namespace {

// Speaks the sample drive and one fractional distance in each locale, always in the same order, so
// that two runs can be compared.
std::vector<std::string> speak_everything() {
  std::vector<InputTable> requests = sample_drive();
  requests.push_back({"DISTANCE", 1, plain_turn()});
  // Text with a decimal point, which number parsing bound to the C locale would read differently
  // under a decimal comma.
  requests.back().maneuver_1->dist_to_unit = "1234.50";
  std::vector<std::string> sentences;
  for (const std::string_view locale : VoicePackage::locales()) {
    VoicePackage package = load(locale);
    for (const InputTable& request : requests) {
      package.input_table = request;
      EXPECT_EQ(package.get_text_output(), Status::ok);
      sentences.push_back(package.result_list.at(0));
    }
  }
  return sentences;
}

TEST(Surroundings, ADecimalCommaLocaleChangesNothing) {
  const std::vector<std::string> expected = speak_everything();
  // Must come before setlocale, which looks here for the locale's files.
  setenv("LOCPATH", WAYWORD_LOCALE_DIR, 1);
  ASSERT_NE(std::setlocale(LC_ALL, "tr_TR.ISO-8859-9"), nullptr);
  // Without a comma in force the comparison below would prove nothing.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(speak_everything(), expected);
  // The C locale belongs to the whole process, so later tests would inherit it.
  std::setlocale(LC_ALL, "C");
}

TEST(Surroundings, PackagesOnSeparateThreadsShareNothing) {
  std::vector<std::future<std::vector<std::string>>> threads(4);
  // Without this policy the work could be put off until get() and run on this thread.
  for (auto& thread : threads) thread = std::async(std::launch::async, speak_everything);
  const std::vector<std::string> expected = speak_everything();
  for (auto& thread : threads) EXPECT_EQ(thread.get(), expected);
}

// Lets one more allocation succeed in each round, so that every point of failure is met in turn
// until a run gets through.
TEST(Surroundings, RunningOutOfMemoryIsAStatus) {
  VoicePackage package = load("en-GB");
  package.result_list = {"before"};
  package.input_table = {"DISTANCE", 1, plain_turn()};
  // Too long for the usual small-string buffers, so copying it takes an allocation.
  set_names(*package.input_table.maneuver_1, {"Barnes & Noble Memorial St", "en"});

  std::size_t failures = 0;
  for (;; ++failures) {
    // The limit is an absolute count: with 500 made and 3 failures so far it is 503, so three more
    // succeed and the fourth fails.
    const std::size_t no_limit = std::exchange(allocation_limit, allocations + failures);
    const Status status = package.get_text_output();
    // Restored before the assertions, which may allocate themselves.
    allocation_limit = no_limit;
    if (status == Status::ok) break;
    ASSERT_EQ(status, Status::out_of_memory);
    // A failed call must leave the previous result in place.
    ASSERT_EQ(package.result_list.at(0), "before");
  }
  // Shows that the limit took effect at all.
  EXPECT_GT(failures, 0U);
}

}  // namespace
}  // namespace wayword::test
