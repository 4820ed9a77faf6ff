// Swedish: the turn templates open with "kör {INTERVAL}". The hook makes "kör 500 meter och sväng"
// of that, or "sväng efter 500 meter" where there is nothing more to say, and keeps a row of
// commands from being strung together with "och" alone.

#include "text/pattern.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"
#include "translations/name_mask.hpp"

namespace wayword::sv_SE {
namespace {

// A single maneuver without a direction, whose lane phrase stays with its move:
// "kör efter 500 meter och sväng till vänster" → "sväng till vänster efter 500 meter"
void put_distance_last(std::string& sentence) {
  constexpr std::string_view opening = "kör efter ";
  constexpr std::string_view joint = " och ";
  constexpr std::string_view ending = " {DIRECTION} {SECOND}.";
  if (!sentence.starts_with(opening) || !sentence.ends_with(ending)) return;
  // Such a sentence has no names: with markup in it, a name only imitates the ending.
  if (contains(sentence, "<")) return;

  std::string_view middle = std::string_view(sentence).substr(opening.size());
  middle = middle.substr(0, middle.rfind(ending));
  std::size_t at = find(middle, " och kör i ");
  if (at == npos) at = middle.rfind(joint);
  if (at == npos) return;
  sentence = concat({middle.substr(at + joint.size()), " efter ", middle.substr(0, at), "."});
}

// A bare command has no interval, and so no use for its verb.
void remove_interval_leftover(std::string& sentence) {
  if (!contains(sentence, "{INTERVAL}")) return;
  replace_all(sentence, "kör {INTERVAL},%s+"_pattern, "");
  remove_all(sentence, "kör {INTERVAL} och");
}

// "kör 500 meter och sväng och sedan håll" → "kör 500 meter, sväng och sedan håll". The "och" of a
// name or of a number, "två och en halv", joins no commands.
void set_list_comma(std::string& sentence) {
  constexpr std::string_view joint = "och ";
  const std::string masked = mask_names(sentence);
  std::size_t at = find(masked, joint);
  if (at != npos && std::string_view(masked).substr(at).starts_with("och en halv ")) {
    at = find(masked, joint, at + joint.size());
  }
  if (at == npos || find(sentence, " och", at + joint.size() + 1) == npos) return;
  sentence.replace(at, joint.size(), ", ");
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  // "Vägpunkten" is of common gender, "målet" neuter.
  replace_all(sentence, "vägpunkten. Det", "vägpunkten. Den");
  remove_signpost_leftover(sentence);
  put_distance_last(sentence);
  replace_all(sentence, "kör efter", "kör");
  remove_interval_leftover(sentence);
  set_list_comma(sentence);
  remove_all(sentence, "(nu)");
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = decimal_comma_distance_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::sv_SE
