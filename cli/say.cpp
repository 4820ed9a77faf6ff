/*
 * Answers requests line by line with a single package. serve reads a line into the package and
 * asks it for the sentence, and say writes either that sentence or a numbered message.
 */
#include "say.hpp"

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>

#include "request.hpp"

namespace wayword::cli {
namespace {

// Gives what is wrong, unless the sentence is in the package's `result_list`.
std::optional<std::string> serve(const std::string& line, VoicePackage& package) {
  if (auto problem = read_request(line, package)) return problem;
  const Status status = package.get_text_output();
  if (status != Status::ok) return std::string(to_string(status));
  return std::nullopt;
}

}  // namespace

bool say(VoicePackage package, std::istream& requests, std::ostream& sentences,
         std::ostream& errors) {
  // A request lays its settings over the package's, so they are put back before each line, or they
  // would carry over to the next.
  const VoiceSettings defaults = package.voice_settings;
  package.sentence_log = &errors;
  bool all_good = true;
  std::string line;
  // Blank lines are skipped but counted, so the numbers match the input.
  for (std::size_t number = 1; sentences && std::getline(requests, line); ++number) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    package.voice_settings = defaults;
    if (const auto problem = serve(line, package)) {
      errors << "wayword: line " << number << ": " << *problem << '\n';
      all_good = false;
    } else {
      sentences << package.result_list.front();
    }
    sentences << '\n' << std::flush;
  }
  return all_good;
}

}  // namespace wayword::cli
