// Ukrainian: the unit agrees with the last digits of its number, and a name that says itself what
// kind of street it is takes the place of the clause's "вулицю".

#include "text/number.hpp"
#include "text/pattern.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"

namespace wayword::uk_UA {
namespace {

// One itself comes with a unit of its own, such as "kilometer", whose plain row is the singular.
bool ends_with_1(const SpokenDistance& distance, const Table&) {
  const auto [ones, tens] = spread_number(distance.value);
  return ones == 1 && tens != 10 && distance.value != 1;
}

bool ends_with_2_to_4(const SpokenDistance& distance, const Table&) {
  const auto [ones, tens] = spread_number(distance.value);
  return ones >= 2 && ones <= 4 && tens != 10;
}

NumberAndUnit in_form(const SpokenDistance& distance, Id form) {
  return {with_decimal_comma(number_text(distance.value)), distance.unit_id + form};
}

// "2,5 кілометра", "21 кілометр", "22 кілометри"; all others have the plain "25 кілометрів".
constexpr NumeralRule numeral_rules[] = {
    {is_fractional,
     [](const auto& distance, const Table&) { return in_form(distance, ".fractional"); }},
    {ends_with_1,
     [](const auto& distance, const Table&) { return in_form(distance, ".singular"); }},
    {ends_with_2_to_4,
     [](const auto& distance, const Table&) { return in_form(distance, ".uptofour"); }},
};

std::string get_distance_phrase(const SpokenDistance& distance, const Table& variables) {
  return apply_numeral_rules(distance, variables, numeral_rules);
}

constexpr std::string_view onto_street = "на вулицю ";

// One list, in which the first row that matches is the only one applied.
namespace streets {

// "на вулицю Велика Васильківська вулиця" → "на Велику Васильківську вулицю"
constexpr Rewrite adjectives[] = {
    {"на вулицю (%S+с)ька вулиця"_pattern, "на %1ьку вулицю"},
    {"на вулицю (%S+ц)ька вулиця"_pattern, "на %1ьку вулицю"},
    {"на вулицю (%S+)а (%S+с)ька вулиця"_pattern, "на %1у %2ьку вулицю"},
    {"на вулицю (%S+)а (%S+ц)ька вулиця"_pattern, "на %1у %2ьку вулицю"},
    {"на вулицю (%S+с)ька площа"_pattern, "на %1ьку площу"},
    {"на вулицю (%S+ц)ька площа"_pattern, "на %1ьку площу"},
    {"на вулицю (%S+)а (%S+с)ька площа"_pattern, "на %1у %2ьку площу"},
    {"на вулицю (%S+)а (%S+ц)ька площа"_pattern, "на %1у %2ьку площу"},
    {"на вулицю (%S+с)ька набережна"_pattern, "на %1ьку набережну"},
    {"на вулицю (%S+ц)ька набережна"_pattern, "на %1ьку набережну"},
    {"на вулицю (%S+)а (%S+с)ька набережна"_pattern, "на %1у %2ьку набережну"},
    {"на вулицю (%S+)а (%S+ц)ька набережна"_pattern, "на %1у %2ьку набережну"},
};

// Behind any other name only the type word goes into the accusative.
constexpr Replacement type_words[] = {
    {" проспект", " проспект"}, {" шосе", " шосе"},           {" провулок", " провулок"},
    {" бульвар", " бульвар"},   {" узвіз", " узвіз"},         {" вулиця", " вулицю"},
    {" площа", " площу"},       {" набережна", " набережну"},
};

}  // namespace streets

// "на вулицю Лісова вулиця" → "на Лісова вулицю". The name is taken to reach as far as it can: up
// to the last place of the type word in the sentence.
void use_own_type_word(std::string& sentence, std::size_t clause) {
  const std::size_t name = clause + onto_street.size();
  for (const auto& [nominative, accusative] : streets::type_words) {
    if (find(sentence, nominative, name + 1) == npos) continue;
    sentence.replace(sentence.rfind(nominative), nominative.size(), accusative);
    sentence.replace(clause, onto_street.size(), "на ");
    return;
  }
}

void repair_street_name(std::string& sentence) {
  const std::size_t clause = find(sentence, onto_street);
  if (clause == npos) return;
  if (contains(sentence, "ька ") && apply_first_matching(sentence, streets::adjectives)) return;
  use_own_type_word(sentence, clause);
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  remove_head_leftover(sentence, "на");
  // The comma before these words merges with the comma or full stop that follows them.
  remove_signpost_leftover(sentence, "за вказівником ");
  repair_street_name(sentence);
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = get_distance_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::uk_UA
