// Vietnamese: "QL." is read as "quốc lộ" (national road), and the slash in a number as "trên".
// Clean-up raises only an ASCII letter, so no phrase that can open a sentence begins with "đ".

#include "text/pattern.hpp"
#include "translations/common_rules.hpp"
#include "translations/hooks.hpp"

namespace wayword::vi_VN {
namespace {

// "rẽ trái vào QL.1A" → "rẽ trái vào quốc lộ 1A", for the last such road of the sentence only.
void write_out_national_road(std::string& sentence) {
  constexpr std::string_view abbreviated = " vào QL.";
  if (!contains(sentence, abbreviated)) return;
  // The sentence's own full stop is not the point of the abbreviation.
  const std::size_t at = std::string_view(sentence.data(), sentence.size() - 1).rfind(abbreviated);
  if (at != npos) sentence.replace(at, abbreviated.size(), " vào quốc lộ ");
}

// "hẻm 10/20" → "hẻm 10 trên 20"
void speak_slash_between_numbers(std::string& sentence) {
  if (contains(sentence, "/")) replace_all(sentence, "(%d+)%s*/%s*(%d+)"_pattern, "%1 trên %2");
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  write_out_national_road(sentence);
  remove_head_leftover(sentence, "theo hướng");
  speak_slash_between_numbers(sentence);
}

}  // namespace

extern const Hooks hooks{.apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::vi_VN
