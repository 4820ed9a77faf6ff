// Serbian: every distance is a genitive, and between one and five it is "2 kilometra", "3 milje".

#include "text/literal.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"

namespace wayword::sr_CS {
namespace {

constexpr Entry<std::string_view> distance_unit_mapping[] = {{"kilometara", "kilometra"},
                                                             {"milja", "milje"}};

std::string get_distance_phrase(const SpokenDistance& distance, const Table& variables) {
  return count_form_distance_phrase(distance, variables, distance_unit_mapping);
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  remove_head_leftover(sentence, "na");
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = get_distance_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::sr_CS
