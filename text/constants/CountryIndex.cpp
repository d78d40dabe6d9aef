// The CountryIndex code table and its lookups (see CountryIndex.h).
#include "text/constants/CountryIndex.h"

#include <algorithm>
#include <array>

namespace QV {

#define QV_COUNTRY_CODE_TEXT(code) #code,
constexpr std::string_view CountryAlpha3Codes[kMaxCountryIndex + 1] = {
    "",  // 0: no country
    QV_COUNTRY_ALPHA3_CODES(QV_COUNTRY_CODE_TEXT)};
#undef QV_COUNTRY_CODE_TEXT

namespace {

struct CodeIndex {
  std::string_view code;
  std::int32_t index;
};

// The indexes 1 to 250 ordered by code, for the lookup by code.
constexpr std::array<CodeIndex, kMaxCountryIndex> MakeCodeOrder() {
  std::array<CodeIndex, kMaxCountryIndex> order{};
  for (std::int32_t i = 1; i <= kMaxCountryIndex; ++i) order[i - 1] = {CountryAlpha3Codes[i], i};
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
    if (i > 0 && kCodeOrder[i - 1].code == c) return false;
  }
  return true;
}
static_assert(CodesAreDistinctAndWellFormed());

}  // namespace

std::string_view CountryAlpha3Code(std::int32_t index) noexcept {
  if (index < 1 || index > kMaxCountryIndex) return {};
  return CountryAlpha3Codes[index];
}

std::int32_t CountryIndexFromAlpha3(std::string_view code) noexcept {
  if (code.size() != 3) return kNoCountryIndex;
  const auto it = std::lower_bound(
      kCodeOrder.begin(), kCodeOrder.end(), code,
      [](const CodeIndex& entry, std::string_view key) { return entry.code < key; });
  if (it == kCodeOrder.end() || it->code != code) return kNoCountryIndex;
  return it->index;
}

}  // namespace QV
