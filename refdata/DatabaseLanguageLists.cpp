// The built-in LanguageList texts, as the reference data defines them
// (UKR carries no number; MYS reads "1;ZIM"; GTM and HND "1;ESP").

#include "refdata/DatabaseLanguageLists.h"

#include <string_view>

#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// Finds the default language list of a country by its three-letter code in a constant table. Each
// row pairs one list text with the countries that share it, and the lookup returns the text of the
// first row containing the code, or an empty string.
struct LanguageGroup {
  const char* list;
  const char* countries;  // ISO3 codes separated by blanks
};

// A code belongs in one row only, since a second entry would never be reached.
constexpr LanguageGroup kGroups[] = {
    {"1;ENG",
     "AIA ATA ATG AUS BHS BLZ BMU BRB CCK COK CXR CYM DMA FLK GBR GIB GRD GUM GUY HMD IOT IRL "
     "JAM MHL MSR NFK NZL PCN PRI SGP SHN SLB TCA TTO UMI USA VCT VGB VIR"},
    {"1;SPA", "ARG BOL CHL COL CRI CUB DOM ECU ESP MEX NIC PAN PER PRY URY VEN"},
    {"1;FRA", "ATF CIV FRA MCO MTQ MYT PYF REU"},
    {"1;NLD", "ABW ANT NLD BES CUW SXM"},
    {"1;POR", "BRA CPV PRT STP"},
    {"1;DEU", "AUT DEU LIE"},
    {"1;NOR", "BVT NOR SJM"},
    {"1;ESP", "GTM HND"},
    {"1;KOR", "KOR PRK"},
    {"1;ITA", "SMR VAT"},
    {"1;SRP", "MNE SRB"},
    {"1;NLD|2;FRA|3;DEU", "BEL"},
    {"1;ENG|2;FRA", "CAN"},
    {"1;DEU|2;FRA|3;ITA", "CHE"},
    {"1;ITA|2;DEU", "ITA"},
    {"1;ZHO", "CHN"},
    {"1;CES", "CZE"},
    {"1;DAN", "DNK"},
    {"1;ARA", "EGY"},
    {"1;EST", "EST"},
    {"1;FIN", "FIN"},
    {"1;ELL", "GRC"},
    {"1;HRV", "HRV"},
    {"1;HUN", "HUN"},
    {"1;ISL", "ISL"},
    {"1;JPN", "JPN"},
    {"1;LIT", "LTU"},
    {"1;LAV", "LVA"},
    {"1;ZIM", "MYS"},
    {"1;POL", "POL"},
    {"1;RON", "ROU"},
    {"1;RUS", "RUS"},
    {"1;SLK", "SVK"},
    {"1;SLV", "SVN"},
    {"1;SWE", "SWE"},
    {"1;TUR", "TUR"},
    {"UKR", "UKR"},
};

}  // namespace

const char* BuiltInLanguageList(std::int32_t country) {
  const std::string_view code = CountryAlpha3Code(country);
  if (code.empty()) return "";
  for (const LanguageGroup& group : kGroups) {
    const std::string_view countries(group.countries);
    // Each code takes three letters and one blank, hence the step of 4. In "AUT DEU LIE" the
    // starts are 0, 4 and 8, and 8 + 3 = 11 still fits the length.
    for (std::size_t at = 0; at + 3 <= countries.size(); at += 4) {
      if (countries.substr(at, 3) == code) return group.list;
    }
  }
  return "";
}

}  // namespace QV
