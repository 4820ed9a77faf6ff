// Romanian: "destinație" takes its definite article as a subject and before a possessive.

#include "text/literal.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"

namespace wayword::ro_RO {
namespace {

void add_article_to_destination(std::string& sentence) {
  // Both replacements below look for this word, so a sentence without it skips them.
  if (!contains(sentence, "destinație")) return;
  // The full stop limits this to a subject that opens a later sentence, hence the capital: ".
  // destinație este" → ". Destinația este".
  replace_all(sentence, ". destinație", ". Destinația");
  // The possessive must follow; a bare "la destinație" keeps its form.
  replace_all(sentence, "la destinație dumneavoastră", "la destinația dumneavoastră");
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  add_article_to_destination(sentence);
  remove_head_leftover(sentence, "spre");
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = decimal_comma_distance_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::ro_RO
