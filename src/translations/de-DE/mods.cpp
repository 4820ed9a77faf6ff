// German: the rows are written in neutral forms, "nach {DISTANCE}" and "in die Straße {STREET}".
// The hook puts a distance into the case that its preposition governs, and gives a street the
// preposition and article that its street word calls for.

#include <algorithm>
#include <array>
#include <optional>

#include "text/number.hpp"
#include "text/pattern.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"

namespace wayword::de_DE {
namespace {

// In the phrases below, the first capture is the number and the second the unit word.
double distance_of(const Match& phrase) { return read_number(phrase[1]).value_or(0); }

bool has_masculine_unit(const Match& phrase) {
  return phrase[2] == "Kilometer" || phrase[2] == "Meter";
}

std::string with_number_word(const Match& phrase, std::string_view word) {
  const auto number_begin = static_cast<std::size_t>(phrase[1].data() - phrase[0].data());
  return std::string(phrase[0]).replace(number_begin, phrase[1].size(), word);
}

// "nach einer Meile", "nach einem Kilometer", "nach 300 Metern"
std::optional<std::string> use_dative(const Match& phrase) {
  const double distance = distance_of(phrase);
  if (distance == 1 && phrase[2] == "Meile") return with_number_word(phrase, "einer");
  if (distance < 1 || !has_masculine_unit(phrase)) return std::nullopt;
  return distance == 1 ? with_number_word(phrase, "einem") : concat({phrase[0], "n"});
}

// "für einen Kilometer", "einen Kilometer folgen"
std::optional<std::string> use_accusative(const Match& phrase) {
  if (distance_of(phrase) != 1 || !has_masculine_unit(phrase)) return std::nullopt;
  return with_number_word(phrase, "einen");
}

// A street word may stand anywhere in the name: "Lindenallee", "Wegenerstraße".
constexpr const Pattern& allee = "[Aa]llee"_pattern;
constexpr const Pattern& bruecke = "[Bb]rücke"_pattern;
constexpr const Pattern& damm = "[Dd]amm"_pattern;
constexpr const Pattern& gang = "[Gg]ang"_pattern;
constexpr const Pattern& gasse = "[Gg]a[sß]+e"_pattern;
constexpr const Pattern& pfad = "[Pp]fad"_pattern;
constexpr const Pattern& strasse = "[Ss]tra[sß]+e"_pattern;
constexpr const Pattern& tunnel = "[Tt]unnel"_pattern;
constexpr const Pattern& wall = "[Ww]all"_pattern;
constexpr const Pattern& weg = "[Ww]eg"_pattern;

struct StreetArticle {
  std::string_view source;
  std::string_view target;
  std::array<const Pattern*, 5> street_words;
};

// The first row that fits decides, so "Wallstraße" is a "Straße".
constexpr StreetArticle street_articles[] = {
    {"auf der Straße ", "auf der ", {&allee, &strasse, &gasse, &bruecke}},
    {"auf der Straße ", "auf dem ", {&weg, &gang, &pfad, &damm, &wall}},
    {"auf der Straße ", "im ", {&tunnel}},
    {"in die Straße ", "in die ", {&strasse, &gasse}},
    {"in die Straße ", "in den ", {&weg, &gang, &pfad, &tunnel}},
    {"in die Straße ", "auf den ", {&damm, &wall}},
    {"in die Straße ", "auf die ", {&allee}},
};

// "in die Straße Mühlweg" → "in den Mühlweg", but "in die Straße Am Markt" stays.
void modify_article(std::string& phrase) {
  for (const auto& [source, target, street_words] : street_articles) {
    if (!phrase.starts_with(source)) continue;
    const std::string_view name = std::string_view(phrase).substr(source.size());
    const auto in_name = [name](const Pattern* word) {
      return word != nullptr && contains(name, *word);
    };
    if (std::ranges::none_of(street_words, in_name)) continue;
    phrase.replace(0, source.size(), target);
    return;
  }
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  replace_all(sentence, "nach%s+(%d+%.?%d*)%s+(%w+)"_pattern, use_dative);
  if (contains(sentence, "folgen")) {
    replace_all(sentence, "folgen.*für%s+(%d+%.?%d*)%s+(%w+)"_pattern, use_accusative);
    replace_all(sentence, "%s+(%d+%.?%d*)%s+(%w+)%s+folgen%."_pattern, use_accusative);
  }
  rewrite_between_bars(sentence, modify_article);
  remove_head_leftover(sentence, "nach");
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = decimal_comma_distance_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::de_DE
