// Norwegian: "nå" closes the command instead of opening it, and a turn that follows "og" takes
// "så".

#include "text/literal.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"
#include "translations/name_mask.hpp"

namespace wayword::nb_NO {
namespace {

// Before the second maneuver; without one, before the last comma or else the full stop:
// "nå sving til venstre, og ta avkjøringen." → "sving til venstre nå, og ta avkjøringen."
void move_now(std::string& sentence, std::optional<std::size_t> second_begin) {
  constexpr std::string_view leading_now = "nå ";
  if (!sentence.starts_with(leading_now)) return;
  std::size_t at = second_begin ? *second_begin : mask_names(sentence).rfind(',');
  if (at == npos && sentence.ends_with('.')) at = sentence.size() - 1;
  if (at == npos || at <= leading_now.size()) return;
  sentence.insert(at, " nå").erase(0, leading_now.size());
}

void apply_language_specific_mods(std::string& sentence, const HookContext& context) {
  move_now(sentence, context.second_begin);
  replace_all(sentence, "og sving til", "og sving så til");
  replace_all(sentence, "og hold til", "og hold så til");
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = decimal_comma_distance_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::nb_NO
