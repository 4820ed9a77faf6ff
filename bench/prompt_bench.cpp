/*
 * Measures how long a prompt takes and how often it allocates, how long a package takes to load,
 * and how the time grows with very long names. The cases are registered at run time, because the
 * library supplies the locales, and main does so after Initialize and before the run. Both kinds
 * of prompt case build their packages with prepare before the timed loop, so that only serve is
 * measured inside it.
 */
#include <benchmark/benchmark.h>

#include <span>
#include <vector>

#include "support/allocations.hpp"
#include "support/requests.hpp"
#include "support/rule_words.hpp"
#include "text/literal.hpp"

namespace wayword::test {
namespace {

// One package for each request, so that filling it in is not measured.
std::vector<VoicePackage> prepare(std::span<const std::string_view> locales,
                                  const std::vector<InputTable>& requests) {
  // The requests are the outer loop: two locales and three requests give six packages, the first
  // two of them with the first request.
  std::vector<VoicePackage> packages;
  for (const InputTable& request : requests) {
    for (const std::string_view locale : locales) {
      packages.push_back(load(locale));
      packages.back().input_table = request;
      packages.back().result_list.reserve(1);
    }
  }
  return packages;
}

void serve(benchmark::State& state, VoicePackage& package) {
  if (package.get_text_output() != Status::ok) state.SkipWithError("a request was refused");
}

// One request an iteration, going round the sample drive.
void prompt(benchmark::State& state, std::span<const std::string_view> locales) {
  std::vector<VoicePackage> packages = prepare(locales, sample_drive());
  // Read after prepare, so that building the packages does not count.
  const std::size_t allocations_before = allocations;
  auto package = packages.begin();
  for ([[maybe_unused]] auto iteration : state) {
    serve(state, *package);
    // A package keeps its request, so the round can start again when there are more iterations
    // than packages.
    if (++package == packages.end()) package = packages.begin();
  }
  // The library divides the sum by the iterations: 300 allocations in 100 iterations are shown as
  // 3.
  state.counters["allocations"] = {static_cast<double>(allocations - allocations_before),
                                   benchmark::Counter::kAvgIterations};
}

void load_package(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    benchmark::DoNotOptimize(VoicePackage::load(VoicePackage::locales().back()));
  }
}

// An iteration serves one name for each word of the pack's rules, that word over and over, and one
// of all the words. A rule that took quadratic time on any of them would stand out in the sum.
void long_names(benchmark::State& state, std::string_view locale) {
  std::vector<std::string> words = rule_words(locale);
  std::string all_words;
  for (const std::string& word : words) all_words += word;
  words.push_back(all_words);

  std::vector<InputTable> requests;
  for (const std::string& word : words) {
    Maneuver turn = plain_turn();
    // The text grows by whole words until it reaches the argument: a word of 5 bytes and 4096 give
    // 820 copies, or 4100 bytes. The words must not be empty, or the loop would not end.
    Name& name = turn.next_street.emplace_back(Name{"", "en"});
    while (std::ssize(name.text) < state.range()) name.text += word;
    requests.push_back({"DISTANCE", 1, turn});
    requests.push_back({"ACTION", 2, turn, turn});
    requests.back().use_road_information_for_action_notification = true;
  }
  std::vector<VoicePackage> packages = prepare({&locale, 1}, requests);
  for ([[maybe_unused]] auto iteration : state) {
    for (VoicePackage& package : packages) serve(state, package);
  }
}

void register_cases() {
  const auto locales = VoicePackage::locales();
  benchmark::RegisterBenchmark("prompt/all_locales", prompt, locales);
  // A reference, because the span below points to the element and is read after this function has
  // returned. A copy in the loop variable would be gone by then.
  for (const std::string_view& locale : locales) {
    benchmark::RegisterBenchmark(concat({"prompt/", locale}).c_str(), prompt,
                                 std::span(&locale, 1));
  }
  benchmark::RegisterBenchmark("load_package", load_package);
  for (const std::string_view locale : locales) {
    // The second length is 16 times the first, so linear rules take about 16 times as long and
    // quadratic ones about 256 times.
    benchmark::RegisterBenchmark(concat({"long_names/", locale}).c_str(), long_names, locale)
        ->Arg(4 << 10)
        ->Arg(64 << 10)
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace
}  // namespace wayword::test

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  wayword::test::register_cases();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
