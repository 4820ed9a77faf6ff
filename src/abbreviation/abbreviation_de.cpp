// German names: "St. Martin Weg W" is "Sankt Martin Weg West".

#include "abbreviation/word_rules.hpp"

namespace wayword::abbreviation_de {
namespace {

// In "Alte St W" the final "W" is listed here, so "St" counts as the last word and is not read as
// "Sankt".
constexpr std::string_view compass_words[] = {
    "N",    "S",   "O",   "W",    "NO",      "NW",       "SO",     "SW",
    "Nord", "Süd", "Ost", "West", "Nordost", "Nordwest", "Südost", "Südwest",
};

constexpr Rewrite all_except_last[] = {
    {"[Ss][Tt]"_pattern, "Sankt"},
};

// A row must fit the whole word, so the row for "N" cannot cut into "NO" or "N-O".
constexpr Rewrite all_words[] = {
    {"N-?O"_pattern, "Nordost"}, {"N-?W"_pattern, "Nordwest"}, {"S-?O"_pattern, "Südost"},
    {"S-?W"_pattern, "Südwest"}, {"N"_pattern, "Nord"},        {"S"_pattern, "Süd"},
    {"O"_pattern, "Ost"},        {"W"_pattern, "West"},
};

// The route switch keeps "S 8" from becoming "Süd 8".
constexpr WordRules rules{.compass_words = compass_words,
                          .all_except_last = all_except_last,
                          .all_words = all_words,
                          .keeps_route_numbers = true};

}  // namespace

void expand_abbreviation(std::string& name) { expand_words(name, rules); }

}  // namespace wayword::abbreviation_de
