// Czech: a street's name cannot be declined, so the word "ulice" takes the case for it; and "poté"
// (then) is said only where something comes before it, once in a sentence.

#include <algorithm>

#include "text/ascii.hpp"
#include "text/literal.hpp"
#include "text/pattern.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"

namespace wayword::cs_CZ {
namespace {

constexpr Entry<std::string_view> distance_unit_mapping[] = {
    {"kilometrů", "kilometry"}, {"metrů", "metry"}, {"mil", "míle"},
    {"yardů", "yardy"},         {"stop", "stopy"},
};

std::string get_distance_phrase(const SpokenDistance& distance, const Table& variables) {
  return count_form_distance_phrase(distance, variables, distance_unit_mapping);
}

// A name that holds one of these, even inside a word, says itself what kind of place it is.
constexpr std::string_view kinds_of_place[] = {
    "náměstí", "třída", "most", "nábřeží", "ulice", "alej", "zahrada", "zahrady", "sad", "sady",
};

bool names_its_kind(std::string_view stretch) {
  const std::string lowered = to_lower(stretch);
  return std::ranges::any_of(kinds_of_place,
                             [&](std::string_view kind) { return contains(lowered, kind); });
}

// "do Hlavní" → "do ulice Hlavní". A name that is marked up as an address stays as it is.
void modify_streetname(std::string& stretch) {
  if (names_its_kind(stretch) || contains(stretch, "<BEGIN_ADDRESS>")) return;
  if (!replace_start(stretch, "do ", "do ulice ")) replace_start(stretch, "na ", "na ulici ");
}

// "… na D1. a poté odbočte" → "… na D1. Poté odbočte"
void open_second_sentence(std::string& sentence) {
  if (!contains(sentence, ". ")) return;
  replace_all(sentence, ". a poté ", ". poté ");
  replace_all(sentence, ". poté ", ". Poté ");
}

// "se" cannot open a clause: "pravý pruh a se držte" → "pravý pruh a držte se".
void put_reflexive_behind_verb(std::string& sentence) {
  replace_all(sentence, "a se držte", "a držte se");
  replace_all(sentence, "{LANDMARK} se otočte", "otočte se");
}

// "(poté)" is spoken only in place of a landmark.
void resolve_pote_marker(std::string& sentence) {
  replace_all(sentence, "{LANDMARK} (poté)", "poté");
  remove_all(sentence, "(poté)");
}

// "{INTERVAL} a poté dojedete" → "dojedete", "nyní poté odbočte" → "nyní odbočte"
void remove_pote_without_distance(std::string& sentence) {
  replace_first(sentence, "^{INTERVAL}%s*a "_pattern, "");
  replace_first(sentence, "^%s*poté "_pattern, "");
  replace_first(sentence, "^{INTERVAL}%s*poté "_pattern, "");
  if (!contains(sentence, "nyní ")) return;
  replace_all(sentence, "nyní a poté ", "nyní ");
  replace_all(sentence, "nyní poté ", "nyní ");
}

// "poté odbočte doleva a poté doprava" → ", odbočte doleva, a poté doprava"
void leave_pote_to_second_maneuver(std::string& sentence, std::string_view first_pote) {
  constexpr std::string_view second_pote = " a poté";
  if (replace_if_followed_by(sentence, first_pote, second_pote, ", ")) {
    sentence.insert(sentence.rfind(second_pote), 1, ',');
  }
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  rewrite_between_bars(sentence, modify_streetname);
  open_second_sentence(sentence);
  put_reflexive_behind_verb(sentence);
  resolve_pote_marker(sentence);
  remove_pote_without_distance(sentence);
  leave_pote_to_second_maneuver(sentence, "a poté ");
  leave_pote_to_second_maneuver(sentence, "poté ");
  remove_head_leftover(sentence, "na");
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = get_distance_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::cs_CZ
