// Countries in ISO3 order, and the historic codes.

#include "refdata/CountryOrder.h"

#include <algorithm>

namespace QV {

// Sorts the country numbers 1 to kMaxCountryIndex by their ISO3 codes on the first call and
// returns the same array from then on; a separate test picks out six historic countries.
const std::array<std::int32_t, kMaxCountryIndex>& CountriesInCodeOrder() {
  static const std::array<std::int32_t, kMaxCountryIndex> order = [] {
    std::array<std::int32_t, kMaxCountryIndex> countries{};
    // Country numbers start at 1, so slot 0 begins with country 1.
    for (std::int32_t i = 0; i < kMaxCountryIndex; ++i) countries[i] = i + 1;
    std::sort(countries.begin(), countries.end(), [](std::int32_t a, std::int32_t b) {
      return CountryAlpha3Code(a) < CountryAlpha3Code(b);
    });
    return countries;
  }();
  return order;
}

bool IsHistoricCountry(std::int32_t country) {
  return country == Country::kANT || country == Country::kSCG || country == Country::kCSK ||
         country == Country::kNTZ || country == Country::kSUN || country == Country::kYUG;
}

}  // namespace QV
