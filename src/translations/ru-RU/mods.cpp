// Russian: the count form of the unit between one and five, and street names, which the map holds
// in the nominative or abbreviated, in the form that their preposition asks for.

#include "text/pattern.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"

namespace wayword::ru_RU {
namespace {

constexpr Entry<std::string_view> distance_unit_mapping[] = {{"километров", "километра"},
                                                             {"миль", "мили"}};

std::string get_distance_phrase(const SpokenDistance& distance, const Table& variables) {
  return count_form_distance_phrase(distance, variables, distance_unit_mapping);
}

// One list, in which the first row that matches is the only one applied.
namespace streets {

// "на Большая Садовая улица" → "на Большую Садовую улицу"
constexpr Rewrite onto[] = {
    {"на улица"_pattern, "на улицу"},
    {"на набережная"_pattern, "на набережную"},
    {"на (%S+)ая улица"_pattern, "на %1ую улицу"},
    {"на (%S+)ая (%S+)ая улица"_pattern, "на %1ую %2ую улицу"},
    {"на (%S+) пр-т"_pattern, "на %1 проспект"},
    {"на (%S+)ая площадь"_pattern, "на %1ую площадь"},
    {"на (%S+)ая (%S+)ая площадь"_pattern, "на %1ую %2ую площадь"},
    {"на (%S+)ая набережная"_pattern, "на %1ую набережную"},
    {"на (%S+)ая (%S+)ая набережная"_pattern, "на %1ую %2ую набережную"},
};

// The abbreviated type of a street is written out in the genitive. A map may leave out the blank
// behind the dot, "ул.Ленина"; where it has one, clean-up merges the two.
constexpr Rewrite towards[] = {
    {"в направлении ул%."_pattern, "в направлении улицы "},
    {"в направлении пр%."_pattern, "в направлении проспекта "},
    {"в направлении наб%."_pattern, "в направлении набережной "},
    {"в направлении ш%."_pattern, "в направлении шоссе "},
    {"в направлении пл%."_pattern, "в направлении площади "},
};

// Behind a name it stays in the nominative, as the name does.
constexpr Rewrite towards_avenue[] = {
    {"в направлении (%S+) пр-т"_pattern, "в направлении %1 проспект"},
    {"в направлении (%S+ %S+) пр-т"_pattern, "в направлении %1 проспект"},
};

}  // namespace streets

// A group of rows is tried only if the sentence holds something that they look for.
void repair_street_name(std::string& sentence) {
  const bool has_avenue = contains(sentence, "пр-т");
  const bool has_feminine = contains(sentence, "ая") || contains(sentence, "на улица");
  if ((has_avenue || has_feminine) && apply_first_matching(sentence, streets::onto)) return;
  if (!contains(sentence, "в направлении ")) return;
  if (apply_first_matching(sentence, streets::towards)) return;
  if (has_avenue) apply_first_matching(sentence, streets::towards_avenue);
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  remove_head_leftover(sentence, "на");
  remove_signpost_leftover(sentence);
  repair_street_name(sentence);
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = get_distance_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::ru_RU
