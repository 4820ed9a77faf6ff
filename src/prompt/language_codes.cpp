#include "prompt/language_codes.hpp"

#include "text/ascii.hpp"
#include "text/lookup.hpp"

namespace wayword {
namespace {

constexpr Entry<std::string_view> package_voices[] = {
    {"010", "ENU"}, {"019", "DUB"}, {"051", "FRC"}, {"076", "PTB"}, {"083", "SPM"}, {"ARG", "SPA"},
    {"BUL", "BGB"}, {"BRA", "PTB"}, {"CAT", "CAE"}, {"CHN", "MNC"}, {"CZE", "CZC"}, {"DAN", "DAD"},
    {"DUT", "DUN"}, {"ENG", "ENG"}, {"FIN", "FIF"}, {"FRE", "FRF"}, {"GER", "GED"}, {"GRE", "GRG"},
    {"HKG", "CAH"}, {"HUN", "HUH"}, {"ARA", "GFA"}, {"IND", "IDI"}, {"ITA", "ITI"}, {"JPN", "JPJ"},
    {"KOR", "KOK"}, {"NOR", "NON"}, {"POL", "PLP"}, {"POR", "PTP"}, {"RUM", "ROR"}, {"RUS", "RUR"},
    {"SLO", "SKS"}, {"SPA", "SPE"}, {"SWE", "SWS"}, {"THA", "THT"}, {"TUR", "TRT"}, {"TWN", "MNT"},
};

// Czech is "CZ" and Japanese "JP" here. A language without a voice borrows one.
constexpr Entry<std::string_view> transcription_voices[] = {
    {"EN", "ENG"}, {"ES", "SPE"}, {"DE", "GED"}, {"FR", "FRF"}, {"PT", "PTP"}, {"AR", "GFA"},
    {"BG", "BGB"}, {"CA", "CAE"}, {"ZH", "MNC"}, {"CZ", "CZC"}, {"DA", "DAD"}, {"NL", "DUN"},
    {"FI", "FIF"}, {"GL", "PTP"}, {"EL", "GRG"}, {"HE", "ENU"}, {"HU", "HUH"}, {"ID", "IDI"},
    {"IT", "ITI"}, {"JP", "JPJ"}, {"KO", "KOK"}, {"MS", "IDI"}, {"NB", "NON"}, {"PL", "PLP"},
    {"RO", "ROR"}, {"RU", "RUR"}, {"SR", "SRP"}, {"SK", "SKS"}, {"SV", "SWS"}, {"TH", "THT"},
    {"TR", "TRT"}, {"UK", "RUR"},
};

}  // namespace

std::optional<std::string_view> marc_to_nuance(std::string_view marc_code) {
  return look_up(package_voices, marc_code, equal_ignoring_case);
}

std::optional<std::string_view> phoneme_lang_to_nuance(std::string_view phonetic_language) {
  return look_up(transcription_voices, phonetic_language, equal_ignoring_case);
}

}  // namespace wayword
