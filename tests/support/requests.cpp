/*
 * Supplies the tests with packages, maneuvers and whole requests to work on. load() is the common
 * way to a package, and sample_drive() uses it too, so a locale that is not built in skips the
 * test instead of failing it. Unreadable sample data throws, since a test would otherwise pass on
 * nothing.
 */
#include "support/requests.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "request.hpp"

namespace wayword::test {
namespace {

// GTEST_SKIP leaves only this function. The exception, which GoogleTest takes for reported, leaves
// the test.
[[noreturn]] void skip_test(const std::string& reason) {
  // The macro returns, which a [[noreturn]] function must not do, so it gets a lambda to return
  // from.
  [&] { GTEST_SKIP() << reason; }();
  throw testing::AssertionException(
      {testing::TestPartResult::kSkip, __FILE__, __LINE__, reason.c_str()});
}

}  // namespace

VoicePackage load(std::string_view locale) {
  auto package = VoicePackage::load(locale);
  if (!package) skip_test(std::string(locale) + " is not built in");
  package->sentence_log = nullptr;
  // There is a package here, since skip_test() does not come back.
  return *package;
}

Maneuver plain_turn() {
  return {.id = "JUNCTION",
          .road_class = "URBAN",
          .turn = "QUITE_LEFT",
          .dist_to = 300,
          .dist_unit = "METERS",
          .dist_to_unit = 300};
}

void set_names(Maneuver& maneuver, const Name& name) {
  // Each field is a list and gets this one name as its only element.
  maneuver.next_street = maneuver.next_route = maneuver.intersection = maneuver.exit_name = {name};
  maneuver.signpost_direction = {{"Z " + name.text, name.language_code}};
}

void set_transcriptions(Maneuver& m, std::string_view transcription, std::string_view language) {
  m.next_street_phoneme_nt_sampa = m.next_route_phoneme_nt_sampa =
      m.signpost_direction_phoneme_nt_sampa = m.intersection_phoneme_nt_sampa =
          m.exit_name_phoneme_nt_sampa = transcription;
  m.next_street_phoneme_nt_sampa_lang = m.next_route_phoneme_nt_sampa_lang =
      m.signpost_direction_phoneme_nt_sampa_lang = m.intersection_phoneme_nt_sampa_lang =
          m.exit_name_phoneme_nt_sampa_lang = language;
}

std::vector<InputTable> sample_drive() {
  std::ifstream lines(WAYWORD_SOURCE_DIR "/examples/drive.jsonl");
  // Serves only to receive each parsed request, so any locale will do, but at least one must be
  // built in.
  VoicePackage package = load(VoicePackage::locales().front());
  std::vector<InputTable> drive;
  for (std::string line; std::getline(lines, line);) {
    if (const auto problem = cli::read_request(line, package)) throw std::runtime_error(*problem);
    drive.push_back(package.input_table);
  }
  // A file that did not open gives no lines and is caught here too.
  if (drive.empty()) throw std::runtime_error("cannot read the sample drive");
  return drive;
}

}  // namespace wayword::test
