// The `wayword` command: a stand-in for the navigation host.

#include <CLI/CLI.hpp>
#include <cerrno>
#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "describe.hpp"
#include "say.hpp"
#include "wayword/voice_package.hpp"

namespace {

using wayword::VoicePackage;

constexpr int success = 0;
constexpr int bad_line = 1;
constexpr int bad_usage = 2;

constexpr const char* example = R"(Example:
  $ echo '{"trigger":"DISTANCE","maneuver_count":1,"maneuver_1":{"id":"JUNCTION","road_class":"URBAN","turn":"QUITE_LEFT","dist_to":300,"dist_unit":"METERS","dist_to_unit":300,"next_street":[{"text":"Baker St","language_code":"en"}]}}' | wayword say --locale en-GB
  After 300 metres turn left onto Baker Street.

The exit status is 1 if a line was bad, and 2 for a bad option, locale or file.)";

// Turns an empty result of the library into an exception that lists the known locales. It passes
// through run, and main prints it and gives status 2.
VoicePackage load(std::string_view locale) {
  if (auto package = VoicePackage::load(locale)) return std::move(*package);
  std::string message = "unknown locale \"" + std::string(locale) + "\"; the locales are";
  for (const std::string_view known : VoicePackage::locales()) message.append(" ").append(known);
  throw std::runtime_error(message);
}

int say(const std::string& locale, const std::string& format, const std::string& path) {
  VoicePackage package = load(locale);
  package.voice_settings["tts_output_format"] = format;

  std::ifstream file;
  if (path != "-") file.open(path);
  // The file stays unopened for "-", which is no failure in itself, so the check below serves both
  // sources.
  std::istream& requests = path == "-" ? std::cin : file;
  if (!requests) throw std::system_error(errno, std::generic_category(), "cannot open " + path);

  const bool all_good = wayword::cli::say(std::move(package), requests, std::cout, std::cerr);
  // Reaching the end sets only the eof and fail bits. The bad bit means that reading broke off,
  // which would otherwise look like a shorter input.
  if (requests.bad())
    throw std::system_error(errno, std::generic_category(), "cannot read " + path);
  return all_good ? success : bad_line;
}

void list_locales() {
  for (const std::string_view locale : VoicePackage::locales()) {
    std::cout << locale << "  " << load(locale).skin().language << '\n';
  }
}

int run(int argc, char** argv) {
  CLI::App app("Writes the sentences of spoken turn-by-turn guidance.", "wayword");
  app.footer(example);
  app.require_subcommand(1);

  // The options write to these variables and the callbacks read them by reference, so they must
  // live until parse returns. Two commands can share the locale because exactly one command runs.
  std::string locale;
  std::string format = "ssml";
  std::string path = "-";
  int status = success;

  auto* say_command = app.add_subcommand("say", "Write one sentence for each line of JSON");
  say_command->add_option("--locale", locale, "The voice package, such as en-GB")->required();
  say_command->add_option("--format", format, "What the speech engine reads")
      ->check(CLI::IsMember({"ssml", "raw", "tts01"}))
      ->capture_default_str();
  say_command->add_option("FILE", path, "The requests; standard input if left out");
  say_command->callback([&] { status = say(locale, format, path); });

  app.add_subcommand("locales", "List the voice packages")->callback(list_locales);

  auto* describe_command = app.add_subcommand("describe", "Print a package's descriptor as JSON");
  describe_command->add_option("LOCALE", locale, "The voice package")->required();
  describe_command->callback([&] { std::cout << wayword::cli::describe(load(locale)) << '\n'; });

  try {
    // The callbacks run inside parse, after the options are stored. What they throw is not a
    // ParseError, so it goes on to main.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A call for help arrives here as an error too, with exit code 0. The library's other codes
    // all become 2, so that 1 keeps its meaning of a bad line.
    return app.exit(error) == success ? success : bad_usage;
  }
  // Buffered output may fail only when it is written out, for instance on a full disk. Without
  // this check the command would still report success.
  if (!std::cout.flush()) throw std::runtime_error("cannot write to standard output");
  return status;
}

}  // namespace

// The handler belongs to the whole function, so each standard exception out of run ends as one
// message and status 2.
int main(int argc, char** argv) try {
  std::ios::sync_with_stdio(false);  // or a failed read of standard input passes for its end
  return run(argc, argv);
} catch (const std::exception& error) {
  std::cerr << "wayword: " << error.what() << '\n';
  return bad_usage;
}
