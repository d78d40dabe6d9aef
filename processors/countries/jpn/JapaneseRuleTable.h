// The Japanese candidate rules: each rule's bit in the first word of rule
// set 2 (bit n has the value 1 << n; bit 0 is not used) and its method.
// The dispatcher and the tests read the bits from this one table. Header of
// this folder and its tests only.

#ifndef QV_PROCESSORS_COUNTRIES_JPN_JAPANESERULETABLE_H
#define QV_PROCESSORS_COUNTRIES_JPN_JAPANESERULETABLE_H

#include <array>
#include <cstdint>

namespace QV::JapaneseRules {

// The rule set the Japanese rules mark their copies in.
inline constexpr std::uint32_t kRuleSet = 2;

struct Rule {
  std::uint32_t bit;
  std::uint32_t value;
  const char* method;
};

enum Id : std::uint32_t {
  kLocalityTailToNumber,
  kBlockNumeralsToDigits,
  kLocalityToStreet,
  kSwapSmallKe,
  kStripAreaPrefix,
  kSplitFourCharDistrict,
  kNumberStreetAndBlock,
  kResplitLocalities,
  kKyotoChome,
  kStreetToLocality,
  kMergeStreetIntoBlock,
  kNumberStreetToPart,
  kJoinNumberLevels,
  kSwapCityLevels,
  kSplitStreetParts,
  kDropMachiSuffix,
  kRuleCount
};

inline constexpr std::array<Rule, kRuleCount> kTable = {{
    {1, 0x2, "RuleLocalityTailToNumber"},
    {2, 0x4, "RuleBlockNumeralsToDigits"},
    {3, 0x8, "RuleLocalityToStreet"},
    {4, 0x10, "RuleSwapSmallKe"},
    {5, 0x20, "RuleStripAreaPrefix"},
    {6, 0x40, "RuleSplitFourCharDistrict"},
    {7, 0x80, "RuleNumberStreetAndBlock"},
    {8, 0x100, "RuleResplitLocalities"},
    {9, 0x200, "RuleKyotoChome"},
    {10, 0x400, "RuleStreetToLocality"},
    {11, 0x800, "RuleMergeStreetIntoBlock"},
    {12, 0x1000, "RuleNumberStreetToPart"},
    {13, 0x2000, "RuleJoinNumberLevels"},
    {14, 0x4000, "RuleSwapCityLevels"},
    {15, 0x8000, "RuleSplitStreetParts"},
    {16, 0x10000, "RuleDropMachiSuffix"},
}};

inline constexpr std::uint32_t Bit(Id id) { return kTable[id].bit; }
inline constexpr std::uint32_t Value(Id id) { return kTable[id].value; }

}  // namespace QV::JapaneseRules

#endif  // QV_PROCESSORS_COUNTRIES_JPN_JAPANESERULETABLE_H
