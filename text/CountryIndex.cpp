// The CountryIndex code table and its lookups (see CountryIndex.h).
#include "text/CountryIndex.h"

#include <algorithm>
#include <array>

namespace QV {

// Maps country numbers to three-letter codes and back. Number to code indexes the table below
// directly; code to number runs a binary search over a second array, derived from this table at
// compile time and sorted by code. A compile-time check walks the sorted array, so a malformed or
// repeated code stops the build. Position in this table is the country number, so an entry must
// not be moved or inserted between others.
constexpr std::string_view CountryAlpha3Codes[kMaxCountryIndex + 1] = {
    "",  // 0: no country
    "ABW", "AFG", "AGO", "AIA", "ALB", "AND", "ANT", "ARE", "ARG", "ARM",  // 1-10
    "ASM", "ATA", "ATF", "ATG", "AUS", "AUT", "AZE", "BDI", "BEL", "BEN",  // 11-20
    "BFA", "BGD", "BGR", "BHR", "BHS", "BIH", "BLR", "BLZ", "BMU", "BOL",  // 21-30
    "BRA", "BRB", "BRN", "BTN", "BVT", "BWA", "CAF", "CAN", "CCK", "CHE",  // 31-40
    "CHL", "CHN", "CIV", "CMR", "COD", "COG", "COK", "COL", "COM", "CPV",  // 41-50
    "CRI", "CUB", "CXR", "CYM", "CYP", "CZE", "DEU", "DJI", "DMA", "DNK",  // 51-60
    "DOM", "DZA", "ECU", "EGY", "ERI", "ESH", "ESP", "EST", "ETH", "FIN",  // 61-70
    "FJI", "FLK", "FRA", "FRO", "FSM", "GAB", "GBR", "GEO", "GHA", "GIB",  // 71-80
    "GIN", "GLP", "GMB", "GNB", "GNQ", "GRC", "GRD", "GRL", "GTM", "GUF",  // 81-90
    "GUM", "GUY", "HKG", "HMD", "HND", "HRV", "HTI", "HUN", "IDN", "IND",  // 91-100
    "IOT", "IRL", "IRN", "IRQ", "ISL", "ISR", "ITA", "JAM", "JOR", "JPN",  // 101-110
    "KAZ", "KEN", "KGZ", "KHM", "KIR", "KNA", "KOR", "KWT", "LAO", "LBN",  // 111-120
    "LBR", "LBY", "LCA", "LIE", "LKA", "LSO", "LTU", "LUX", "LVA", "MAC",  // 121-130
    "MAR", "MCO", "MDA", "MDG", "MDV", "MEX", "MHL", "MKD", "MLI", "MLT",  // 131-140
    "MMR", "MNG", "MNP", "MOZ", "MRT", "MSR", "MTQ", "MUS", "MWI", "MYS",  // 141-150
    "MYT", "NAM", "NCL", "NER", "NFK", "NGA", "NIC", "NIU", "NLD", "NOR",  // 151-160
    "NPL", "NRU", "NZL", "OMN", "PAK", "PAN", "PCN", "PER", "PHL", "PLW",  // 161-170
    "PNG", "POL", "PRI", "PRK", "PRT", "PRY", "PSE", "PYF", "QAT", "REU",  // 171-180
    "ROU", "RUS", "RWA", "SAU", "SDN", "SEN", "SGP", "SGS", "SHN", "SJM",  // 181-190
    "SLB", "SLE", "SLV", "SMR", "SOM", "SPM", "STP", "SUR", "SVK", "SVN",  // 191-200
    "SWE", "SWZ", "SYC", "SYR", "TCA", "TCD", "TGO", "THA", "TJK", "TKL",  // 201-210
    "TKM", "TLS", "TON", "TTO", "TUN", "TUR", "TUV", "TWN", "TZA", "UGA",  // 211-220
    "UKR", "UMI", "URY", "USA", "UZB", "VAT", "VCT", "VEN", "VGB", "VIR",  // 221-230
    "VNM", "VUT", "WLF", "WSM", "YEM", "SCG", "ZAF", "ZMB", "ZWE", "ALA",  // 231-240
    "BES", "CSK", "CUW", "MNE", "NTZ", "SRB", "SSD", "SUN", "SXM", "YUG",  // 241-250
};

namespace {

// Carries the number along with its code, since sorting loses the position in the table.
struct CodeIndex {
  std::string_view code;
  std::int32_t index;
};

// The indexes 1 to 250 ordered by code, for the lookup by code.
constexpr std::array<CodeIndex, kMaxCountryIndex> MakeCodeOrder() {
  std::array<CodeIndex, kMaxCountryIndex> order{};
  // Number 1 goes to slot 0, which leaves the empty entry 0 out of the search array.
  for (std::int32_t i = 1; i <= kMaxCountryIndex; ++i) order[i - 1] = {CountryAlpha3Codes[i], i};
  // The table is not alphabetical throughout: ALA has number 240 but sorts before ALB, number 5,
  // and lands in slot 4.
  std::sort(order.begin(), order.end(),
            [](const CodeIndex& a, const CodeIndex& b) { return a.code < b.code; });
  return order;
}

constexpr std::array<CodeIndex, kMaxCountryIndex> kCodeOrder = MakeCodeOrder();

constexpr bool CodesAreDistinctAndWellFormed() {
  for (std::size_t i = 0; i < kCodeOrder.size(); ++i) {
    const std::string_view c = kCodeOrder[i].code;
    if (c.size() != 3) return false;
    for (char ch : c) {
      if (ch < 'A' || ch > 'Z') return false;
    }
    // Equal codes stand side by side after the sort, so comparing neighbours finds every
    // duplicate.
    if (i > 0 && kCodeOrder[i - 1].code == c) return false;
  }
  return true;
}
static_assert(CodesAreDistinctAndWellFormed());

}  // namespace

std::string_view CountryAlpha3Code(std::int32_t index) noexcept {
  if (index < 1 || index > kMaxCountryIndex) return {};
  // The view refers to a string literal, so it stays valid for the whole run.
  return CountryAlpha3Codes[index];
}

std::int32_t CountryIndexFromAlpha3(std::string_view code) noexcept {
  if (code.size() != 3) return kNoCountryIndex;
  const auto it = std::lower_bound(
      kCodeOrder.begin(), kCodeOrder.end(), code,
      [](const CodeIndex& entry, std::string_view key) { return entry.code < key; });
  // The search yields the first entry not less than the code, so a miss stops at a neighbour or at
  // the end: AAA stops at ABW, ZZZ at the end. The end test comes first because that iterator must
  // not be dereferenced.
  if (it == kCodeOrder.end() || it->code != code) return kNoCountryIndex;
  return it->index;
}

}  // namespace QV
