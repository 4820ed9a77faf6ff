// Croatian: the reflexive "se" comes second in its clause, and a waypoint is reached with "do".

#include "text/literal.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"

namespace wayword::hr_HR {
namespace {

// "se" moves up behind the words for "now" and "immediately".
void put_reflexive_second(std::string& sentence) {
  replace_all(sentence, "sada držite se", "sada se držite");
  replace_all(sentence, "odmah držite se", "odmah se držite");
  replace_all(sentence, "odmah polukružno se", "odmah se polukružno");
}

// "(na izlazu)" is spoken only in place of a direction: "izađite na izlazu", "izađite prema A1".
void resolve_exit_marker(std::string& sentence) {
  if (!contains(sentence, "(na izlazu)")) return;
  replace_all(sentence, "(na izlazu) {DIRECTION}", "na izlazu");
  replace_all(sentence, "(na izlazu) {NEXT_DIRECTION}", "na izlazu");
  remove_all(sentence, "(na izlazu)");
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  // The templates say "na {GOAL}", which suits only "odredište".
  replace_all(sentence, "na međutočka", "do međutočke");
  put_reflexive_second(sentence);
  resolve_exit_marker(sentence);
  remove_head_leftover(sentence, "na");
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = decimal_comma_distance_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::hr_HR
