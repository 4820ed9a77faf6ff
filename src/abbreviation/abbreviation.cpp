/*
 * Picks one of four rule sets by the language code and rewrites the name in place; a code that
 * fits no branch leaves it unchanged.
 */
#include "abbreviation/abbreviation.hpp"

#include "abbreviation/word_rules.hpp"
#include "text/ascii.hpp"

namespace wayword {

void expand_abbreviation(std::string& name, std::string_view language_code) {
  // English takes a region too, as in "en-GB"; German, Spanish and French need the bare code.
  if (language_code == "en" || language_code.starts_with("en-") ||
      equal_ignoring_case(language_code, "zh-latn")) {
    abbreviation_en::expand_abbreviation(name);
  } else if (language_code == "de") {
    abbreviation_de::expand_abbreviation(name);
  } else if (language_code == "es") {
    abbreviation_es::expand_abbreviation(name);
  } else if (language_code == "fr") {
    abbreviation_fr::expand_abbreviation(name);
  }
}

}  // namespace wayword
