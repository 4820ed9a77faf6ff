// Spanish names: "Unid. Hab. Las Flores N" is "Unidad Habitacional Las Flores Norte".

#include "abbreviation/word_rules.hpp"

namespace wayword::abbreviation_es {
namespace {

constexpr Rewrite all_words[] = {
    {"N-?E"_pattern, "Noreste"},  {"N-?O"_pattern, "Noroeste"}, {"S-?E"_pattern, "Sureste"},
    {"S-?O"_pattern, "Suroeste"}, {"N"_pattern, "Norte"},       {"S"_pattern, "Sur"},
    {"E"_pattern, "Este"},        {"O"_pattern, "Oeste"},
};

constexpr WordRules rules{.all_words = all_words, .keeps_route_numbers = true};

// A letter behind "Hab" means that the word is written out: "Unid. Habitacional".
std::optional<std::string> expand_housing_unit(const Match& match) {
  if (!match[1].empty()) return std::nullopt;
  return "Unidad Habitacional";
}

}  // namespace

void expand_abbreviation(std::string& name) {
  expand_words(name, rules);
  replace_all(name, "[Uu]nid%.?%s+[Hh]ab(%a?)%.?"_pattern, expand_housing_unit);
}

}  // namespace wayword::abbreviation_es
