// Arabic: the number decides the form of "kilometer" and "mile", and a few words that speech
// engines misread are written out for them. The order of the vowel marks is not the canonical one,
// so this file must never be normalised.

#include <algorithm>
#include <string>
#include <string_view>

#include "text/literal.hpp"
#include "text/number.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"

namespace wayword::ar_SA {
namespace {

struct UnitForms {
  std::string_view unit;
  Id singular;
  Id dual;  // says "two" by itself
  Id below10;
  Id below100;
};

constexpr UnitForms unit_table[] = {
    {"kilometer", "nav.variable.UNIT.kilometer", "nav.variable.UNIT.kilometers.dual",
     "nav.variable.UNIT.kilometers.below10", "nav.variable.UNIT.kilometers.below100"},
    {"mile", "nav.variable.UNIT.mile", "nav.variable.UNIT.miles.dual",
     "nav.variable.UNIT.miles.below10", "nav.variable.UNIT.miles.below100"},
};

std::string_view singular_of(std::string_view unit) {
  if (unit == "feet") return "foot";
  if (unit.ends_with('s')) unit.remove_suffix(1);
  return unit;
}

// Hundreds do not count: 105 takes the form of 5.
Id form_for(double value, const UnitForms& forms) {
  const double rest = modulo(value, 100);
  if (rest <= 1) return forms.singular;
  if (rest == 2) return forms.dual;
  return rest >= 3 && rest <= 10 ? forms.below10 : forms.below100;
}

std::string get_distance_phrase(const SpokenDistance& distance, const Table& variables) {
  const std::string_view unit = singular_of(distance.unit);
  const auto* const forms = std::ranges::find(unit_table, unit, &UnitForms::unit);
  // Feet, meters and yards keep the singular after every number.
  const bool inflects = forms != std::end(unit_table);
  const std::string_view unit_word =
      variables[inflects ? form_for(distance.value, *forms) : "nav.variable.UNIT." + Id::of(unit)];

  if (unit_word.empty()) return {};
  // "One" is an adjective and follows its noun.
  if (distance.value == 1) return concat({unit_word, " 1"});
  if (distance.value == 2 && inflects) return std::string(unit_word);
  return number_and_unit(number_text(distance.value), unit_word);
}

void improve_pronunciation(std::string& sentence) {
  // "Then" gets its vowels, but a name that holds the same two letters, such as Uthman, does not.
  replace_word(sentence, "ثم", "ثُمَّ");
  // Abdullah, which some maps split in two.
  replace_all(sentence, "عبدال له", "عبدالله");
  // The doubled consonant of Dammam.
  replace_all(sentence, "الدمام", "الدمَّام");
  // Eight hundred in words, as a distance or in a name.
  replace_all(sentence, " 800 ", " ثَمَانِيَةُ مِئَة ");
}

void apply_language_specific_mods(std::string& sentence, const HookContext& context) {
  if (!context.imperative_mode) improve_pronunciation(sentence);
  remove_signpost_leftover(sentence, "، ");
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = get_distance_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::ar_SA
