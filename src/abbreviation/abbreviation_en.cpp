// English names: "Dr Oak Jr Dr" is "Doctor Oak Junior Drive".

#include <algorithm>

#include "abbreviation/word_rules.hpp"

namespace wayword::abbreviation_en {
namespace {

// The final word is compared with these, ignoring case, to find the word that says the kind of
// street. In "Main St N" the "N" is listed, so "St" counts as the last word and becomes "Street";
// without that entry "N" would be the last word and "St" would turn into "Saint". The long forms
// do the same for "Main St North". A name that is just "N" has no last word and gets only the
// rules in all_words.
constexpr std::string_view compass_words[] = {
    "N",     "S",     "E",    "W",    "NE",        "NW",        "SE",        "SW",
    "North", "South", "East", "West", "Northeast", "Northwest", "Southeast", "Southwest",
};

// These apply to words before the last one, unless a slash follows: "St Paul St" begins with
// "Saint" and ends with "Street", while in "Oak St/Elm St" both are "Street". Case counts outside
// the brackets: "dr" and "DR" are taken, but "sf" is not. The apostrophe may be absent or
// repeated, so "Intl" and "Int'l" both fit. A word that fits no row here goes on to all_words.
constexpr Rewrite all_except_last[] = {
    {"[Dd][Rr]"_pattern, "Doctor"},  {"[Ss][Tt]"_pattern, "Saint"},
    {"SF"_pattern, "San Francisco"}, {"NY"_pattern, "New York"},
    {"NJ"_pattern, "New Jersey"},    {"Int'*[Ll]"_pattern, "International"},
    {"SR"_pattern, "State Road"},
};

// clang-format off
constexpr Entry<std::string_view> last_word[] = {
    {"Anx", "Annex"},              {"Arc", "Arcade"},             {"Ave", "Avenue"},
    {"Bch", "Beach"},              {"Bg", "Burg"},                {"Bgs", "Burgs"},
    {"Bldg", "Building"},          {"Blf", "Bluff"},              {"Blfs", "Bluffs"},
    {"Bnd", "Bend"},               {"Br", "Branch"},              {"Brg", "Bridge"},
    {"Brk", "Brook"},              {"Brks", "Brooks"},            {"Btm", "Bottom"},
    {"Byu", "Bayou"},              {"Cct", "Circuit"},            {"Cds", "Cul-de-sac"},
    {"Cir", "Circle"},             {"Cirs", "Circles"},           {"Cl", "Close"},
    {"Clb", "Club"},               {"Clf", "Cliff"},              {"Clfs", "Cliffs"},
    {"Cmn", "Common"},             {"Cmns", "Commons"},           {"Cntr", "Center"},
    {"Cor", "Corner"},             {"Cors", "Corners"},           {"Cp", "Camp"},
    {"Cpe", "Cape"},               {"Cres", "Crescent"},          {"Crk", "Creek"},
    {"Crn", "Corner"},             {"Crse", "Course"},            {"Crst", "Crest"},
    {"Crt", "Court"},              {"Cswy", "Causeway"},          {"Ct", "Court"},
    {"Ctr", "Center"},             {"Ctrs", "Centers"},           {"Cts", "Courts"},
    {"Curv", "Curve"},             {"Cv", "Cove"},                {"Cvs", "Coves"},
    {"Cyn", "Canyon"},             {"Dl", "Dale"},                {"Dm", "Dam"},
    {"Dr", "Drive"},               {"Drs", "Drives"},             {"Dv", "Divide"},
    {"Dvsn", "Diversion"},         {"Esp", "Esplanade"},          {"Est", "Estate"},
    {"Ests", "Estates"},           {"Expwy", "Expressway"},       {"Expy", "Expressway"},
    {"Ext", "Extension"},          {"Exts", "Extensions"},        {"Fld", "Field"},
    {"Flds", "Fields"},            {"Fls", "Falls"},              {"Flt", "Flat"},
    {"Flts", "Flats"},             {"Frd", "Ford"},               {"Frds", "Fords"},
    {"Frg", "Forge"},              {"Frgs", "Forges"},            {"Frk", "Fork"},
    {"Frks", "Forks"},             {"Frst", "Forest"},            {"Fry", "Ferry"},
    {"Ft", "Fort"},                {"Fwy", "Freeway"},            {"Gdn", "Garden"},
    {"Gdns", "Gardens"},           {"Gln", "Glen"},               {"Glns", "Glens"},
    {"Grn", "Green"},              {"Grns", "Greens"},            {"Grvs", "Groves"},
    {"Gtwy", "Gateway"},           {"Hbr", "Harbor"},             {"Hbrs", "Harbors"},
    {"Hl", "Hill"},                {"Hls", "Hills"},              {"Holw", "Hollow"},
    {"Hts", "Heights"},            {"Hvn", "Haven"},              {"Hwy", "Highway"},
    {"Inlt", "Inlet"},             {"Int'L", "International"},    {"Int'l", "International"},
    {"Intl", "International"},     {"Is", "Island"},              {"Iss", "Islands"},
    {"Jct", "Junction"},           {"Jcts", "Junctions"},         {"Jnc", "Junction"},
    {"Knl", "Knoll"},              {"Knls", "Knolls"},            {"Ky", "Key"},
    {"Kys", "Keys"},               {"Lck", "Lock"},               {"Lcks", "Locks"},
    {"Ldg", "Lodge"},              {"Lf", "Loaf"},                {"Lgt", "Light"},
    {"Lgts", "Lights"},            {"Lk", "Lake"},                {"Lks", "Lakes"},
    {"Ln", "Lane"},                {"Lndg", "Landing"},           {"Ltn", "Longturn"},
    {"Mdw", "Meadow"},             {"Mdws", "Meadows"},           {"Mkt", "Market"},
    {"Ml", "Mill"},                {"Mls", "Mills"},              {"Mnr", "Manor"},
    {"Mnrs", "Manors"},            {"Msn", "Mission"},            {"Mt", "Mount"},
    {"Mtn", "Mountain"},           {"Mtns", "Mountains"},         {"Mtwy", "Motorway"},
    {"Nck", "Neck"},               {"Opas", "Overpass"},          {"Orch", "Orchard"},
    {"Orgn", "Organization"},      {"Ovl", "Oval"},               {"Pkw", "Parkway"},
    {"Pkwy", "Parkway"},           {"Pky", "Parkway"},            {"Pl", "Place"},
    {"Pln", "Plain"},              {"Plns", "Plains"},            {"Plz", "Plaza"},
    {"Pne", "Pine"},               {"Pnes", "Pines"},             {"Pr", "Prairie"},
    {"Prt", "Port"},               {"Prts", "Ports"},             {"Psge", "Passage"},
    {"Pt", "Point"},               {"Pts", "Points"},             {"Radl", "Radial"},
    {"Rd", "Road"},                {"Rdgs", "Ridges"},            {"Rds", "Roads"},
    {"Riv", "River"},              {"Rnch", "Ranch"},             {"Rng", "Range"},
    {"Rpd", "Rapid"},              {"Rpds", "Rapids"},            {"Rst", "Rest"},
    {"Shl", "Shoal"},              {"Shls", "Shoals"},            {"Shr", "Shore"},
    {"Shrs", "Shores"},            {"Skwy", "Skyway"},            {"Smt", "Summit"},
    {"Spg", "Spring"},             {"Spgs", "Springs"},           {"St", "Street"},
    {"Sta", "Station"},            {"Stra", "Stravenue"},         {"Strm", "Stream"},
    {"Sts", "Streets"},            {"Tce", "Terrace"},            {"Ter", "Terrace"},
    {"Terr", "Terrace"},           {"Tpk", "Turnpike"},           {"Tpke", "Turnpike"},
    {"Trak", "Track"},             {"Trce", "Trace"},             {"Trfy", "Trafficway"},
    {"Trl", "Trail"},              {"Trlr", "Trailer"},           {"Trwy", "Throughway"},
    {"Tunl", "Tunnel"},            {"Un", "Union"},               {"Uns", "Unions"},
    {"Upas", "Underpass"},         {"Via", "Viaduct"},            {"Vis", "Vista"},
    {"Vl", "Ville"},               {"Vlg", "Village"},            {"Vlgs", "Villages"},
    {"Vly", "Valley"},             {"Vlys", "Valleys"},           {"Vw", "View"},
    {"Vws", "Views"},              {"Whse", "Warehouse"},         {"Wl", "Well"},
    {"Wls", "Wells"},              {"Xing", "Crossing"},          {"Xrd", "Crossroad"},
    {"Xrds", "Crossroads"},
};
// clang-format on
static_assert(std::ranges::is_sorted(last_word, {}, &Entry<std::string_view>::key));

// Tried only when last_word has no such key, for spellings that vary: "Al+y" takes "Aly" and
// "Ally", "Bl*vd" takes "Bvd" and "Blvd", and "Grv*" takes "Gr" and "Grv". A pattern must cover
// the whole word, so the row for "Sq" does not catch "Sqs", which has its own. No word fits two
// rows, so their order is free.
constexpr Rewrite last_word_patterns[] = {
    {"Al+y"_pattern, "Alley"},           {"Bl*vd"_pattern, "Boulevard"},
    {"Bypa*"_pattern, "Bypass"},         {"Grv*"_pattern, "Grove"},
    {"Rdge*"_pattern, "Ridge"},          {"[Rr][Tt]e*"_pattern, "Route"},
    {"[Pp][Dd][Ee]"_pattern, "Parade"},  {"[Ss][Qq]"_pattern, "Square"},
    {"[Ss][Qq][Ss]"_pattern, "Squares"},
};

// The fallback when the lists tied to a place give nothing. Captures fill %1 to %3: "I-95" becomes
// "Interstate 95". The double zero must come before the other road numbers: "A1005" gives "A1
// double oh 5", but it also fits the next row, which would make it "A1 oh 0 5". "A1203" gives "A1
// 2 oh 3". These three rows want one capital and exactly four digits, so "A102" stays, and so does
// "A1230", whose only zero is at the end. The compass rows take capitals only.
constexpr Rewrite all_words[] = {
    {"I-(%d+)"_pattern, "Interstate %1"},
    {"HWY-(%d+)"_pattern, "Highway %1"},
    {"[Jj][Rr]"_pattern, "Junior"},
    // Road numbers with a zero: "A1023" is "A1 oh 2 3".
    {"(%u%d)00(%d)"_pattern, "%1 double oh %2"},
    {"(%u%d)0(%d)(%d)"_pattern, "%1 oh %2 %3"},
    {"(%u%d)(%d)0(%d)"_pattern, "%1 %2 oh %3"},
    {"N-?E"_pattern, "North East"},
    {"N-?W"_pattern, "North West"},
    {"S-?E"_pattern, "South East"},
    {"S-?W"_pattern, "South West"},
    {"N"_pattern, "North"},
    {"S"_pattern, "South"},
    {"E"_pattern, "East"},
    {"W"_pattern, "West"},
};

// The switch keeps_route_numbers stays false here, so a word before a number is still expanded: "N
// 5th St" is "North 5th Street" and "SR 520" is "State Road 520". With the switch on, "N" and "SR"
// would be skipped.
constexpr WordRules rules{.compass_words = compass_words,
                          .all_except_last = all_except_last,
                          .last_word = last_word,
                          .last_word_patterns = last_word_patterns,
                          .all_words = all_words};

}  // namespace

// In "Dr Oak Jr Dr" the last word begins at offset 10. The first "Dr" matches in all_except_last,
// "Oak" fits no rule and is left alone, "Jr" falls through to all_words, and the final "Dr" is
// found in last_word.
void expand_abbreviation(std::string& name) { expand_words(name, rules); }

}  // namespace wayword::abbreviation_en
