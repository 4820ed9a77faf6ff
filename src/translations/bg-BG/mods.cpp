// Bulgarian: a speech engine neither gives a final one or two the gender of the unit nor says "и"
// before a final fifty, so both are written out for it.

#include "text/number.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"

namespace wayword::bg_BG {
namespace {

// 20 and "две" are "20 и две"; with nothing before it, the end stands alone.
std::string join_number(double rest, std::string_view end) {
  return rest == 0 ? std::string(end) : concat({number_text(rest), " и ", end});
}

std::string get_number_text(const SpokenDistance& distance, const Table& variables) {
  if (!is_fractional(distance.value)) {
    const auto [ones, tens] = spread_number(distance.value);
    const std::string_view number_word =
        variables["nav.variable.DISTANCE." + Id::of(number_text(ones)) + "." +
                  Id::of(distance.unit)];
    // Eleven and twelve are words of their own, the same in every gender.
    if (!number_word.empty() && tens != 10) return join_number(distance.value - ones, number_word);
    if (ones == 0 && tens == 50) return join_number(distance.value - 50, "50");
  }
  return with_decimal_comma(distance.text);
}

std::string get_distance_phrase(const SpokenDistance& distance, const Table& variables) {
  return number_and_unit(get_number_text(distance, variables), variables[distance.unit_id]);
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  remove_head_leftover(sentence, "се на");
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = get_distance_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::bg_BG
