// The per-country language table.

#include "match/compare/CountryLanguages.h"

#include "text/constants/CountryIndex.h"

namespace QV {

// Maps a country index to its primary language and language set with one switch, and gives {0, 0}
// for each index that has no case.
LanguageGroup GetCountryLanguages(std::int32_t country) {
  if (country < 9 || country > 228) return {};
  switch (country) {
    case Country::kAUT: case Country::kDEU:
      return {1, 1};
    case Country::kCHE:
      // 21 is 1 + 4 + 16, so German, French and Italian, with German as the primary language.
      return {1, 21};
    case Country::kAUS: case Country::kGBR: case Country::kUSA:
      return {2, 2};
    case Country::kCAN:
      // 6 is 2 + 4, English and French.
      return {2, 6};
    case Country::kARG: case Country::kBLZ: case Country::kBOL: case Country::kCHL:
    case Country::kCOL: case Country::kCRI: case Country::kECU: case Country::kESP:
    case Country::kGTM: case Country::kHND: case Country::kMEX: case Country::kNIC:
    case Country::kPAN: case Country::kPER: case Country::kPRY: case Country::kSLV:
    case Country::kURY: case Country::kVEN:
      return {8, 8};
    case Country::kBLR: case Country::kKAZ: case Country::kRUS: case Country::kUKR:
      return {64, 64};
    default:
      return {};
  }
}

}  // namespace QV
