/*
 * Gathers the texts that a locale's hooks look for by scanning their C++ source for string
 * literals. collect() reads mods.cpp and the shared translation sources that it includes, and
 * sample_of() turns each pattern into a text close to a match. The set drops duplicates and puts
 * the words in a fixed order.
 */
#include "support/rule_words.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "text/pattern.hpp"

namespace wayword::test {
namespace {

// A text that the pattern comes close to matching: "^za%s(%d+)%." gives "za 1.".
std::string sample_of(std::string pattern) {
  // These come before the general rule for "%" and a letter, which would turn %d into "a" instead
  // of a digit.
  constexpr Replacement classes[] = {{"%s", " "}, {"%d", "1"}, {"%u", "A"}, {"%.", "."}};
  replace_each(pattern, classes);
  replace_all(pattern, "%%%a"_pattern, "a");
  replace_all(pattern, "%[[^%]]+%]"_pattern, "a");
  // Drops brackets and repeat signs but keeps the character before them, unless that is "%": "^za
  // (1+)." becomes "^za 1.".
  replace_all(pattern, "([^%%])[()*+?$]+"_pattern, "%1");
  replace_all(pattern, "^[(^]+"_pattern, "");
  remove_all(pattern, "%");
  return pattern;
}

void collect(const std::string& path, std::set<std::string>& words) {
  std::ifstream lines(WAYWORD_SOURCE_DIR "/src/" + path);
  for (std::string line; std::getline(lines, line);) {
    if (Match shared(line, "^#include \"(translations/[%l_]+)%.hpp"_pattern); shared.next()) {
      // A shared source includes its own header, and following that would never end.
      if (const std::string source = concat({shared[1], ".cpp"}); source != path) {
        collect(source, words);
      }
    }
    if (line.starts_with('#')) continue;
    // The second group is "_" for a literal with a suffix such as _pattern, which marks it as a
    // pattern below.
    for (Match literal(first_segment(line, "//"), "(\"[^\"]*\")(_?)"_pattern); literal.next();) {
      // Parsing the literal as JSON resolves its escapes; one that is not valid JSON is passed
      // over.
      const auto text = nlohmann::json::parse(literal[1], nullptr, false);
      if (!text.is_string() || text.get<std::string>().starts_with("nav.")) continue;
      words.insert(literal[2].empty() ? text.get<std::string>() : sample_of(text));
    }
  }
}

}  // namespace

std::vector<std::string> rule_words(std::string_view locale) {
  std::set<std::string> words;
  collect(concat({"translations/", locale, "/mods.cpp"}), words);
  if (words.empty()) throw std::runtime_error(concat({"cannot read the hooks of ", locale}));
  // Added only after the check above, which could not fail otherwise.
  words.insert({"St. ", "N/", "unid ", "{A", " ,.", "&", "<break>"});
  words.erase("");
  return {words.begin(), words.end()};
}

}  // namespace wayword::test
