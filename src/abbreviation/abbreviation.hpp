// Spells out the abbreviations in a name, so that a speech engine does not read "St" as letters.

#pragma once

#include <string>
#include <string_view>

namespace wayword {

// "St Louis Ave" in "en" becomes "Saint Louis Avenue". A name in a language other than German,
// English, Spanish and French stays as it is.
void expand_abbreviation(std::string& name, std::string_view language_code);

}  // namespace wayword
