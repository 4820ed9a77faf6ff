/*
 * Checks expand_abbreviation, which rewrites a street name in place. The result depends on the
 * language tag, on where the word stands and on its neighbours. A table pins whole names, and a
 * loop then covers the compass words that may follow the kind of street.
 */
#include "abbreviation/abbreviation.hpp"

#include <gtest/gtest.h>

namespace wayword {
namespace {

// Place decides between two readings: in "St Louis Ave" the first word gives "Saint", in "Main
// St." the last gives "Street", and its dot becomes a blank. Case counts, so "AVE" and the tag
// "EN" change nothing. The tag "en-US" works like "en", yet "de-DE" expands nothing. A number
// after the letter keeps a road number whole, as in "N 340", but "N 7th St" is still "North". A
// word that merely shares its hash with "St" must stay as it is.
TEST(Abbreviation, DependsOnTheLanguageAndThePlaceInTheName) {
  const struct {
    std::string_view language;
    std::string name;
    std::string_view expected;
  } cases[] = {
      {"en", "St Louis Ave", "Saint Louis Avenue"},
      {"en", "Dr Oak Jr Dr", "Doctor Oak Junior Drive"},
      {"en", "Main St.", "Main Street "},
      {"en", "st. Mary St . N", "Saint Mary Street North"},
      {"en", "N Main St north", "North Main Street north"},
      {"en", "Main St/Oak Ave", "Main Street/Oak Avenue"},
      {"en", "Oak Ave, Reno", "Oak Ave, Reno"},
      {"en", "Main St., ", "Main Street., "},
      {"en", "Donner Pass.", "Donner Pass."},
      {"en", "Int'l Airport Bllvd", "International Airport Boulevard"},
      {"en", "SR 9 RTe", "State Road 9 Route"},
      {"en", "I-90/HWY-1 N-E", "Interstate 90/Highway 1 North East"},
      {"en", "A1000 A1023 A1203 A10023", "A1 double oh 0 A1 oh 2 3 A1 2 oh 3 A10023"},
      {"en", "E", "East"},
      {"en", "N S E W NE NW SE SW Rd",
       "North South East West North East North West South East South West Road"},
      {"de", "N S O W NO NW SO SW Ring", "Nord Süd Ost West Nordost Nordwest Südost Südwest Ring"},
      {"es", "N S E O NE NO SE SO Calle",
       "Norte Sur Este Oeste Noreste Noroeste Sureste Suroeste Calle"},
      {"fr", "N S E O NE NO SE SO Rue",
       "Nord Sud Est Ouest Nord-est Nord-ouest Sud-est Sud-ouest Rue"},
      {"en", "Oak AVE", "Oak AVE"},
      {"en", ", St", ", Street"},
      {"en", "", ""},
      {"en-US", "Main St", "Main Street"},
      {"ZH-Latn", "Nanjing Rd", "Nanjing Road"},
      {"EN", "Main St", "Main St"},
      {"", "Main St", "Main St"},
      {"de", "St. Martin Str. SO", "Sankt Martin Str. Südost"},
      {"de", "Martin St Süd", "Martin St Süd"},
      {"de-DE", "St. Martin Weg", "St. Martin Weg"},
      {"fr", "Rue Ste Catherine E", "Rue Sainte Catherine Est"},
      {"fr", "St-Denis N-O", "St-Denis Nord-ouest"},
      {"es", "Av. N. Calle O", "Av. Norte Calle Oeste"},
      {"es", "Unid. Hab. Las Flores", "Unidad Habitacional Las Flores"},
      {"es", "Unid. Habitacional Morelos", "Unid. Habitacional Morelos"},
      {"es", "Unid Hab 5 de Mayo", "Unidad Habitacional 5 de Mayo"},
      {"es", "N 340", "N 340"},
      {"fr", "N 118/E 15 S", "N 118/E 15 Sud"},
      {"de", "St 2045", "St 2045"},
      {"en", "N 7th St", "North 7th Street"},
      {"en", "Baker priphqnollknkhkgrp", "Baker priphqnollknkhkgrp"},  // hashes like "St"
  };
  // Taken by value, since expand_abbreviation changes name and the table is const.
  for (auto [language, name, expected] : cases) {
    expand_abbreviation(name, language);
    EXPECT_EQ(name, expected);
  }
}

// In "Main St N" the "St" is not the last word, yet it must become "Street" as if it were.
TEST(Abbreviation, TakesTheWordBeforeAFinalCompassWordForTheKindOfStreet) {
  for (const std::string_view compass :
       {"N", "S", "E", "W", "NE", "NW", "SE", "SW", "north", "SOUTH", "East", "West", "Northeast",
        "Northwest", "Southeast", "Southwest"}) {
    // Only the start is compared, because the compass word may change or stay: "N" becomes
    // "North", while "north" is kept.
    std::string name = "Main St " + std::string(compass);
    expand_abbreviation(name, "en");
    EXPECT_TRUE(name.starts_with("Main Street ")) << name;
  }
}

}  // namespace
}  // namespace wayword
