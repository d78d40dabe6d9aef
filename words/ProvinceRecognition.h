// ProvinceRecognition: the subdivision of a known country (state, province,
// region, atoll) that a short text names, fully or as abbreviation or native
// form, with a score of how well the text matches the region's name.
//
//     ProvinceMatch m{};
//     LookupProvinceName(allocator, text, m, Country::kDEU);   // "Bayern": 0, score 100
//     UniString by;
//     GetProvinceAbbreviation(by, allocator, text, Country::kDEU);   // "BY"
//
// Results: 0 found (or a state word), 204 nothing. Every temporary string
// is made on the allocator given and freed before return. Constant tables
// only: safe from any thread.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

struct ProvinceMatch {
  std::uint8_t ucRegionKind;         // 3 also for "CAROLINA" and "DAKOTA"
  std::uint32_t uiNativeNameOffset;  // native name and abbreviation in their pools
  std::uint8_t ucNativeNameLength;
  std::uint8_t ucAbbreviationLength;
  std::uint32_t uiAsciiNameOffset;   // the upper-case ASCII name
  std::uint32_t uiAsciiNameLength;
  std::uint8_t cCharset;             // of the native name; 9 until decoded
  std::uint8_t ucScore;              // 0..100
  std::uint16_t usWordsBefore;
  std::uint16_t usWordsAfter;
  std::uint8_t ucAttempts;
  std::uint32_t uiRegionId;          // 0: no region entry
};

// The region `text` names for `country`: 0 with `match` filled, or 204.
int LookupProvinceName(ZBRL::Allocator* allocator, const UniString& text, ProvinceMatch& match,
                       std::int32_t country);

// True when `text` (at most 7 characters, 10 for GBR; never for EST and
// UKR) is an abbreviation of a region of `country`.
bool IsProvinceAbbreviation(ZBRL::Allocator* allocator, const UniString& text,
                            std::int32_t country);

// The abbreviation of the region `text` names, or the empty string.
void GetProvinceAbbreviation(UniString& result, ZBRL::Allocator* allocator,
                             const UniString& text, std::int32_t country);

// The native name of the region `text` names (kind 21 only with
// `allowKind21`), or the empty string.
void GetProvinceNativeName(UniString& result, ZBRL::Allocator* allocator, const UniString& text,
                           std::int32_t country, bool allowKind21);

}  // namespace QV
