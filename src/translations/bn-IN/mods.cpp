// Bengali: the templates put the postposition "এ", and often a verb, behind a direction or a
// landmark. Where that is not spoken they go with it. A sentence ends with the danda.

#include <string>

#include "text/literal.hpp"
#include "text/pattern.hpp"
#include "translations/common_rules.hpp"
#include "translations/hooks.hpp"

namespace wayword::bn_IN {
namespace {

// The forms with a verb come first, or the bare postposition would go and leave the verb behind.
// The postposition goes only as a whole word: "eleventh" and "airport" begin with its letter.
void remove_direction_leftovers(std::string& sentence) {
  if (!contains(sentence, "DIRECTION}")) return;
  remove_all(sentence, "{DIRECTION} নিন");
  remove_all(sentence, "{DIRECTION} এ যান");
  remove_all(sentence, "{NEXT_DIRECTION} এ যান");
  replace_word(sentence, "{DIRECTION} এ", "");
  replace_word(sentence, "{NEXT_DIRECTION} এ", "");
}

void remove_landmark_leftovers(std::string& sentence) {
  if (!contains(sentence, "LANDMARK}")) return;
  remove_all(sentence, "{LANDMARK} এ আসুন");
  replace_word(sentence, "{LANDMARK} এ", "");
  replace_word(sentence, "{NEXT_LANDMARK} এ", "");
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  remove_signpost_leftover(sentence);
  remove_direction_leftovers(sentence);
  remove_landmark_leftovers(sentence);
  // A comma may now end the sentence. Clean-up would drop it only before a full stop.
  replace_all(sentence, "%s*,+%s*{SECOND}"_pattern, "");
  set_closing_mark(sentence, "।");
}

}  // namespace

extern const Hooks hooks{.apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::bn_IN
