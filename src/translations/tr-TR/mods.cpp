// Turkish: a template cannot put a case ending on a placeholder, so a noun behind it carries the
// ending: "{HIGHWAY} yoluna". Where the row already ends in such a noun, the two are merged.
//
// Clean-up raises only ASCII letters, and would make "I" of "i" where Turkish needs "İ". So the
// rows that always open a sentence bring their own capital ("Şimdi", "İki buçuk mil"), and those
// that sometimes do begin with a letter that is safe to raise.

#include "text/literal.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"

namespace wayword::tr_TR {
namespace {

constexpr Replacement doubled_words[] = {
    {"hedef hedefinize", "hedefinize"},  // before the next row, which would match it too
    {"hedef hedefi", "hedefiniz"},
    {"toyola yoluna", "toyola"},  // "otoyola" and "Otoyola"
    {"istikametinde istikametine", "istikametine"},
    {"istikametinde yönünde", "istikametinde"},
};

// "daha sonra" (then), but "hemen sonra" (right after).
void resolve_daha_marker(std::string& sentence) {
  replace_all(sentence, "(daha) {IMMEDIATELY}", "daha");
  remove_all(sentence, "(daha) ");
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  remove_signpost_leftover(sentence);
  replace_each(sentence, doubled_words);
  resolve_daha_marker(sentence);
  // No request has an orientation, so its postposition goes too.
  remove_all(sentence, "{ORIENTATION} yönüne ");
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = decimal_comma_distance_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::tr_TR
