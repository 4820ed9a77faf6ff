// Finnish: goals, distances and streets take case endings, and "nyt" and "sitten" follow the verb.

#include "text/literal.hpp"
#include "text/lookup.hpp"
#include "text/pattern.hpp"
#include "text/stand_ins.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"

namespace wayword::fi_FI {
namespace {

constexpr Replacement genitive_units[] = {
    {"metri jälkeen", "metrin jälkeen"}, {"metriä jälkeen", "metrin jälkeen"},
    {"maili jälkeen", "mailin jälkeen"}, {"mailia jälkeen", "mailin jälkeen"},
    {"jalkaa jälkeen", "jalan jälkeen"}, {"jaardia jälkeen", "jaardin jälkeen"},
};

// The genitive of the usual distances. Any other number is left to the speech engine.
constexpr Entry<std::string_view> distance_accusative_mapping[] = {
    {"1", "yhden"},
    {"2", "kahden"},
    {"3", "kolmen"},
    {"4", "neljän"},
    {"5", "viiden"},
    {"6", "kuuden"},
    {"7", "seitsemän"},
    {"8", "kahdeksan"},
    {"9", "yhdeksän"},
    {"10", "kymmenen"},
    {"100", "sadan"},
    {"150", "sadanviidenkymmenen"},
    {"200", "kahdensadan"},
    {"250", "kahdensadanviidenkymmenen"},
    {"300", "kolmensadan"},
    {"350", "kolmensadanviidenkymmenen"},
    {"400", "neljänsadan"},
    {"450", "neljänsadanviidenkymmenen"},
    {"500", "viidensadan"},
    {"600", "kuudensadan"},
    {"700", "seitsemänsadan"},
    {"800", "kahdeksansadan"},
    {"900", "yhdeksänsadan"},
};

// "niin saavut |määränpää|" → "niin saavut määränpäähän"
void put_goal_into_illative(std::string& sentence) {
  if (!contains(sentence, "|")) return;
  replace_all(sentence, "|([Mm])ääränpää|"_pattern, "%1ääränpäähän");
  replace_all(sentence, "|([Rr])eittipiste|"_pattern, "%1eittipisteeseen");
}

void put_nyt_behind_verb(std::string& sentence) {
  replace_start(sentence, "nyt aja", "aja nyt");
  replace_start(sentence, "nyt tee", "tee nyt");
  replace_start(sentence, "nyt jatka", "jatka nyt");
}

// The sentence begins with "aja 300 metriä ja (sitten) ". Any later marker belongs to a name.
void resolve_sitten(std::string& sentence) {
  constexpr std::string_view drive = "aja ";
  constexpr std::string_view and_then = " ja (sitten) ";
  const std::size_t at = find(sentence, and_then, drive.size());
  if (at == npos) return;
  const std::string_view rest = std::string_view(sentence).substr(at + and_then.size());

  if (rest.starts_with("aja")) {
    // Not "drive" twice: "300 metriä jälkeen aja lautalle".
    sentence.replace(at, and_then.size(), " jälkeen ").erase(0, drive.size());
  } else if (contains(rest, " ja")) {
    // "Then" is kept for what comes last: "ja käänny vasemmalle ja sitten käänny oikealle".
    sentence.replace(at, and_then.size(), " ja ");
  } else {
    // "ja käänny sitten vasemmalle"
    const std::string_view verb = first_segment(rest, " ");
    sentence.replace(at, and_then.size() + verb.size(), concat({" ja ", verb, " sitten"}));
  }
}

// "500 metriä jälkeen" → "500 metrin jälkeen"
void put_unit_into_genitive(std::string& sentence) {
  if (contains(sentence, " jälkeen")) replace_each(sentence, genitive_units);
}

// "500 metrin jälkeen" → "viidensadan metrin jälkeen"
void put_number_into_genitive(std::string& sentence) {
  Match match(sentence, "^(%d+)%s+%S+%s+jälkeen"_pattern);
  if (!match.next()) return;
  if (const auto numeral = look_up(distance_accusative_mapping, match[1])) {
    sentence.replace(0, match[1].size(), *numeral);
  }
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  put_goal_into_illative(sentence);
  if (sentence.starts_with("nyt ")) {
    put_nyt_behind_verb(sentence);
  } else if (sentence.starts_with("aja ")) {
    resolve_sitten(sentence);
  }
  put_unit_into_genitive(sentence);
  remove_signpost_leftover(sentence);
  put_number_into_genitive(sentence);
}

// "tielle Hämeentie" → "Hämeentielle". A name of several words keeps "tielle", since any of them
// may need an ending. So does a name in markup, whose transcription has none, and a placeholder
// that had no name.
void adjust_direction_phrase(std::string& phrase, const DirectionClause& clause,
                             const HookContext&) {
  if (clause.street == nullptr || clause.street->orthographic_language != "fi") return;
  if (contains(spoken_words(clause.street->name), " ")) return;
  replace_first(phrase, "^tielle +([^%s<{]%S*)"_pattern, "%1lle");
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = decimal_comma_distance_phrase,
                         .adjust_direction_phrase = adjust_direction_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::fi_FI
