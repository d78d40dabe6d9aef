/*
 * Computes two country-by-column limit tables at compile time and answers bounds-checked lookups
 * in them. Each builder fills every row with the common row, replaces row 0 by all ones, and then
 * writes just the columns in which a list of countries differs. Those steps must stay in this
 * order, since a later write to a cell replaces an earlier one. Both public lookups share one
 * range test.
 */
#include "parse/ElementCountLimits.h"

#include <initializer_list>

namespace QV {
namespace {

using Table = std::array<ElementLimitRow, kMaxCountryIndex + 1>;
using namespace Country;

constexpr ElementLimitRow kCommonRow = {1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1};
constexpr ElementLimitRow kAllOnes = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

struct Difference {
  int column;
  std::uint8_t value;
};

// Columns not named in a difference keep what the row already held.
constexpr void Set(Table& t, std::initializer_list<Index> countries,
                   std::initializer_list<Difference> differences) {
  for (Index c : countries)
    for (Difference d : differences) t[c][d.column] = d.value;
}

constexpr Table BuildCountLimits() {
  Table t{};
  for (auto& row : t) row = kCommonRow;
  t[0] = kAllOnes;
  Set(t, {kALB, kAND, kARG, kAUS, kAUT, kBGD, kBLZ, kBVT, kCOK, kCYM, kCZE, kDOM, kEGY, kFJI,
          kFLK, kFRA, kGAB, kGIB, kGLP, kGRD, kGTM, kHND, kIOT, kIRN, kKHM, kKWT, kLKA, kLTU,
          kMDG, kMLI, kMSR, kMUS, kMYS, kNIC, kNIU, kNOR, kNZL, kPAN, kPOL, kPRT, kROU, kSGS,
          kSHN, kSUR, kSYR, kTCA, kTKL, kTTO, kTUN, kUZB},
      {{3, 2}});
  Set(t, {kBFA, kEST, kKIR, kMCO, kMEX, kPAK, kPHL, kTUR, kVEN, kVGB, kVNM}, {{3, 3}});
  Set(t, {kAZE, kDEU, kDNK, kFIN, kFRO, kGRL, kGUM, kISL, kJAM, kKAZ, kKEN, kLIE, kLSO, kLUX,
          kLVA, kMHL},
      {{5, 0}});
  Set(t, {kBEL, kMTQ, kMYT}, {{3, 2}, {5, 0}});
  Set(t, {kCHL}, {{3, 3}, {5, 0}});
  Set(t, {kRUS, kSLV}, {{5, 2}});
  Set(t, {kBLR}, {{3, 2}, {5, 2}});
  Set(t, {kCIV, kCUB}, {{8, 2}});
  Set(t, {kBRA, kZAF}, {{3, 2}, {8, 2}});
  Set(t, {kIRL}, {{3, 3}, {8, 2}});
  Set(t, {kCAN}, {{7, 2}, {8, 2}});
  Set(t, {kTWN}, {{8, 3}});
  Set(t, {kTHA}, {{3, 3}, {8, 3}});
  Set(t, {kIND}, {{3, 3}, {5, 0}, {8, 3}});
  // The row ends as 1 1 0 3 1 1 1 1 2 1 3 1 1 1 1 1: three localities, two streets and three
  // sub-buildings, the rest from the common row.
  Set(t, {kGBR}, {{3, 3}, {8, 2}, {10, 3}});
  Set(t, {kBES, kCUW, kMNE, kNTZ, kSRB, kSSD, kSUN, kSXM, kYUG},
      {{4, 0}, {5, 0}, {8, 0}, {15, 0}});
  Set(t, {kCSK}, {{3, 2}, {4, 0}, {5, 0}, {8, 0}, {15, 0}});
  return t;
}

constexpr Table BuildKindLimits() {
  Table t{};
  for (auto& row : t) row = kCommonRow;
  t[0] = kAllOnes;
  // These four rows become all zero, so every kind limit read for them is 0, while the count table
  // still gives them one or two localities.
  for (Index c : {kCSK, kNTZ, kSUN, kYUG}) t[c] = ElementLimitRow{};
  Set(t, {kALB, kAND, kARG, kAUS, kAUT, kBGD, kBLZ, kBRA, kBVT, kCOK, kCYM, kCZE, kDOM, kEGY,
          kFJI, kFLK, kFRA, kGAB, kGIB, kGLP, kGRD, kGTM, kHND, kIOT, kIRN, kKHM, kKWT, kLKA,
          kLTU, kMDG, kMLI, kMSR, kMUS, kMYS, kNIC, kNIU, kNOR, kNZL, kPAN, kPOL, kPRT, kROU,
          kSGS, kSHN, kSUR, kSYR, kTCA, kTKL, kTTO, kTUN, kUZB, kZAF, kBES, kCUW, kSXM},
      {{3, 2}});
  Set(t, {kBFA, kEST, kKIR, kMCO, kMEX, kPAK, kPHL, kTHA, kTUR, kVEN, kVGB, kVNM}, {{3, 3}});
  Set(t, {kAZE, kBGR, kDEU, kDNK, kFIN, kFRO, kGRL, kGUM, kISL, kJAM, kKAZ, kKEN, kLIE, kLSO,
          kLUX, kLVA, kMHL},
      {{5, 0}});
  Set(t, {kBEL, kMTQ, kMYT}, {{3, 2}, {5, 0}});
  Set(t, {kCHL}, {{3, 3}, {5, 0}});
  Set(t, {kBLR}, {{3, 2}, {5, 2}});
  Set(t, {kRUS, kSLV}, {{5, 2}});
  Set(t, {kCAN}, {{7, 2}, {8, 2}});
  Set(t, {kCIV, kCUB}, {{8, 2}});
  Set(t, {kECU}, {{3, 0}});
  Set(t, {kGBR}, {{3, 3}, {8, 2}, {10, 3}});
  Set(t, {kIND}, {{3, 3}, {5, 0}, {8, 3}});
  return t;
}

std::uint8_t Read(const Table& t, std::int32_t country, std::int32_t column) noexcept {
  // std::array does not check its index here, so both are tested first. A stored limit can also be
  // 0, so that result alone does not reveal a bad index.
  if (country < 0 || country > kMaxCountryIndex || column < 0 || column >= kElementKindColumns)
    return 0;
  return t[country][column];
}

}  // namespace

// constinit rejects a table that is not computed at compile time, so static initialisers elsewhere
// can read it without depending on start-up order.
constinit const Table ElementCountLimits = BuildCountLimits();
constinit const Table ElementKindLimits = BuildKindLimits();

std::uint8_t ElementCountLimitOf(std::int32_t country, std::int32_t column) noexcept {
  return Read(ElementCountLimits, country, column);
}

std::uint8_t ElementKindLimitOf(std::int32_t country, std::int32_t column) noexcept {
  return Read(ElementKindLimits, country, column);
}

}  // namespace QV
