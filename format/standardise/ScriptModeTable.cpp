/*
 * Finds a country's ten conversion modes by comparing its index with the countries that have a
 * special row, some of which share one, as KAZ, RUS and SUN do. The rows are constants with static
 * storage, so the returned reference stays valid for the whole run and needs no copy.
 */
#include "format/standardise/ScriptModeTable.h"

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr ScriptModeRow kNone = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr ScriptModeRow kDefault = {0, 0, 0, 1, 0, 21, 20, 0, 1, 0};
// This row and those below, kTHA apart, repeat their LATIN mode in columns 6 and 8, so a change to
// column 3 concerns all three: here 29, then 29 with 20, and 29 with 1.
constexpr ScriptModeRow kBGR = {0, 0, 0, 29, 28, 21, 29, 20, 29, 1};
constexpr ScriptModeRow kBLR = {0, 0, 0, 27, 26, 21, 27, 20, 27, 1};
constexpr ScriptModeRow kCHN = {0, 0, 0, 7, 8, 21, 7, 20, 7, 1};
constexpr ScriptModeRow kGRC = {0, 0, 0, 3, 2, 21, 3, 20, 3, 1};
constexpr ScriptModeRow kHKG = {0, 0, 0, 8, 7, 21, 8, 20, 8, 1};
constexpr ScriptModeRow kISR = {0, 6, 6, 6, 6, 21, 6, 20, 6, 1};
constexpr ScriptModeRow kJPN = {0, 0, 9, 11, 11, 21, 11, 20, 11, 1};
constexpr ScriptModeRow kRUS = {0, 0, 0, 5, 4, 21, 5, 20, 5, 1};
constexpr ScriptModeRow kKOR = {0, 0, 14, 15, 16, 21, 15, 20, 15, 1};
constexpr ScriptModeRow kMKD = {0, 0, 0, 25, 24, 21, 25, 20, 25, 1};
// Equals kDefault except in column 3, which holds 18 instead of 1.
constexpr ScriptModeRow kTHA = {0, 0, 0, 18, 0, 21, 20, 0, 1, 0};
constexpr ScriptModeRow kUKR = {0, 0, 0, 23, 22, 21, 23, 20, 23, 1};

constexpr std::int32_t kLastCountry = 250;

}  // namespace

const ScriptModeRow& ScriptModesOfCountry(std::int32_t c) {
  if (c <= 0 || c > kLastCountry) return kNone;
  if (c == Country::kBGR) return kBGR;
  if (c == Country::kBLR) return kBLR;
  if (c == Country::kCHN || c == Country::kTWN) return kCHN;
  if (c == Country::kGRC) return kGRC;
  if (c == Country::kHKG || c == Country::kMAC) return kHKG;
  if (c == Country::kISR) return kISR;
  if (c == Country::kJPN) return kJPN;
  if (c == Country::kKAZ || c == Country::kRUS || c == Country::kSUN) return kRUS;
  if (c == Country::kKOR) return kKOR;
  if (c == Country::kMKD) return kMKD;
  if (c == Country::kTHA) return kTHA;
  if (c == Country::kUKR) return kUKR;
  return kDefault;
}

}  // namespace QV
