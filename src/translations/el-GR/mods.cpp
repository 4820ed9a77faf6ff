// Greek: a square or an avenue is not called a street, and the goal, whose rows are accusatives,
// takes the nominative where it is the subject.

#include "text/literal.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"

namespace wayword::el_GR {
namespace {

// The word for a square or an avenue is looked for without its first letter, which may be a capital
// or not.
void drop_street_word(std::string& sentence) {
  // "στην οδό Πλατεία Συντάγματος" → "στην Πλατεία Συντάγματος"
  replace_if_followed_by(sentence, "στην οδό ", "λατεία", "στην ");
  // "στην οδό Λεωφόρος Κηφισίας" → "στη Λεωφόρος Κηφισίας"
  replace_if_followed_by(sentence, "στην οδό ", "εωφόρο", "στη ");
}

constexpr Replacement nouns[] = {
    {"προορισμό", "προορισμός"},
    {"ενδιάμεσο σταθμό", "ενδιάμεσος σταθμός"},
};

// "Ο προορισμό σας θα βρίσκεται" → "Ο προορισμός σας θα βρίσκεται"
void put_goal_in_nominative(std::string& sentence) {
  constexpr std::string_view verb = " σας θα βρίσκεται";
  if (!contains(sentence, verb)) return;
  for (const auto& [accusative, nominative] : nouns) {
    const std::string frame = concat({"Ο ", accusative, verb});
    if (replace_all(sentence, frame, concat({"Ο ", nominative, verb}))) return;
  }
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  remove_signpost_leftover(sentence);
  drop_street_word(sentence);
  put_goal_in_nominative(sentence);
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = decimal_comma_distance_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::el_GR
