// French names: "Rue Ste Catherine E" is "Rue Sainte Catherine Est".

#include "abbreviation/word_rules.hpp"

namespace wayword::abbreviation_fr {
namespace {

// A final word listed here is passed over: in "Rue Ste Catherine E" the last word is "Catherine",
// so "Ste" stands before it.
constexpr std::string_view compass_words[] = {
    "N",    "S",   "E",   "O",     "NE",       "NO",         "SE",      "SO",
    "Nord", "Sud", "Est", "Ouest", "Nord-est", "Nord-ouest", "Sud-est", "Sud-ouest",
};

// A pattern must cover the whole word, so "Ste" passes the first row and needs its own.
constexpr Rewrite all_except_last[] = {
    {"[Ss][Tt]"_pattern, "Saint"},
    {"[Ss][Tt][Ee]"_pattern, "Sainte"},
};

constexpr Rewrite all_words[] = {
    {"N-?E"_pattern, "Nord-est"},  {"N-?O"_pattern, "Nord-ouest"}, {"S-?E"_pattern, "Sud-est"},
    {"S-?O"_pattern, "Sud-ouest"}, {"N"_pattern, "Nord"},          {"S"_pattern, "Sud"},
    {"E"_pattern, "Est"},          {"O"_pattern, "Ouest"},
};

// There are no lists for the last word, so a final "St" stays. The route switch keeps "E 15" from
// becoming "Est 15".
constexpr WordRules rules{.compass_words = compass_words,
                          .all_except_last = all_except_last,
                          .all_words = all_words,
                          .keeps_route_numbers = true};

}  // namespace

void expand_abbreviation(std::string& name) { expand_words(name, rules); }

}  // namespace wayword::abbreviation_fr
