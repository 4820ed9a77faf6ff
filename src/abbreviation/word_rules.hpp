// What an abbreviation means depends on its place: "St Mary St N" is "Saint Mary Street North".
// The word that says the kind of street is the last one, not counting a final compass word, and
// every word before a slash. A rule matches a whole word, and the first that matches decides.

#pragma once

#include <span>
#include <string>
#include <string_view>

#include "text/lookup.hpp"
#include "text/pattern.hpp"

namespace wayword {

struct WordRules {
  std::span<const std::string_view> compass_words{};
  std::span<const Rewrite> all_except_last{};
  std::span<const Entry<std::string_view>> last_word{};  // sorted by their keys
  std::span<const Rewrite> last_word_patterns{};
  std::span<const Rewrite> all_words{};
  // A word before a number is the class of a road and stays: "N 118", "St 2045".
  bool keeps_route_numbers = false;
};

void expand_words(std::string& name, const WordRules& rules);

namespace abbreviation_de {
void expand_abbreviation(std::string& name);
}
namespace abbreviation_en {
void expand_abbreviation(std::string& name);
}
namespace abbreviation_es {
void expand_abbreviation(std::string& name);
}
namespace abbreviation_fr {
void expand_abbreviation(std::string& name);
}

}  // namespace wayword
