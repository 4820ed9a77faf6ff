#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wayword::test {

// The stuff of the worst names for a locale: the texts that its hooks look for or write, taken from
// their sources, and the words that the engine's own rules look for.
std::vector<std::string> rule_words(std::string_view locale);

}  // namespace wayword::test
