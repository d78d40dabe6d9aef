// The bits of rule set 2 that the Canadian rewrite rules mark their copies
// with (a copy inherits its origin's bits, so a chain of rewrites carries
// them all), and the text helpers the rule files share. Two rules share
// bit 14: whichever copies first keeps the other off that chain.

#ifndef QV_PROCESSORS_COUNTRIES_CAN_CANADIANRULEBITS_H
#define QV_PROCESSORS_COUNTRIES_CAN_CANADIANRULEBITS_H

#include <cstdint>

#include "processors/candidates/CandidateRecord.h"
#include "text/UniString.h"

namespace QV::CanadianRules {

// The rule set the Canadian rules use.
constexpr std::uint32_t kSet = 2;
// An absent entry.
constexpr std::uint64_t kNone = 255;

enum Bit : std::uint32_t {
  kTakeStreetNameFromSubBuilding = 0,
  kSplitSlashNumberFromStreetName = 1,
  kExtractPostBoxFromStreetName = 2,
  kConvertUnitStreetToSubBuilding = 3,
  kMergeSecondStreetInfo = 4,
  kTakeHouseNumberFromDeliveryService = 5,
  kSwapStreetTypeAndSubBuilding = 6,
  kSplitTrailingTypeFromStreetName = 7,
  kSplitFourWordStreetName = 8,
  kSplitTypeAndDirectionalFromStreetName = 9,
  kMoveDepartmentStreetToBuilding = 10,
  kMoveDepartmentSubBuildingToBuilding = 11,
  kMergeThirdDeliveryService = 12,
  kSplitGeneralDeliveryText = 13,
  kFlattenOrBoxFromInfo = 14,
  kConvertNumberWordInSubBuilding = 15,
  kSwapStationAndStreet = 16,
  kReinterpretSubBuildingNumber = 17,
  kMoveUpperLowerToStreetName = 18,
  kSplitTrailingWordsFromStreetName = 19,
  kSplitUnitAndCivicNumber = 20,
  kMoveLeadingTypeToDescriptor = 21,
  kMoveTrailingTypeToDescriptor = 22,
  kMoveTrailingNumberToSubBuilding = 23,
  kMoveUnlistedDeliveryServiceToBuilding = 24,
  kMoveStreetWordsToDeliveryService = 25,
  kSplitTrailingDeliveryWordFromStreet = 26,
  kTakeHouseNumberForDeliveryStreet = 27,
  kUseDeliveryServiceAsStreetName = 28,
  kMergeBareStreetIntoDeliveryService = 29,
  kUseHouseNumberAsStreetName = 30,
  kConvertRoadDeliveryServiceToStreet = 31,
  kSplitFloorFromStreet = 32,
  kMoveBuildingTypedStreetToBuilding = 33,
  kDropUnitsSubBuilding = 34,
  kMergeLeadingSubBuildings = 35,
  kConvertBoxDeliveryServiceToSubBuilding = 36,
  kConvertBoxStreetToSubBuilding = 37,
  kSplitLetteredUnitFromStreetName = 38,
  kSplitBuildingFromOrganization = 39,
  kSplitLocalityFromSubBuildingName = 40,
  kSwapBuildingAndStreet = 41,
  kPromoteSecondStreet = 42,
  kMoveTrailingUnitToSubBuilding = 43,
};

// Whether `c` carries bit `bit` of rule set 2.
inline bool Carries(const CandidateRecord& c, std::uint32_t bit) {
  return (c.m_aui64RuleSets[kSet] >> bit & 1u) != 0;
}

// Rewrite marks the rules give their copies.
constexpr std::uint32_t kMarkResidueWord = 0x40;
constexpr std::uint32_t kMarkJoinedNumber = 0x100;
constexpr std::uint32_t kMarkBoxFromInfo = 0x400;
constexpr std::uint32_t kMarkTypeSplit = 0x4000;
constexpr std::uint32_t kMarkUnitSplit = 0x200000;

// Level flags of entries the rules create.
constexpr std::uint32_t kCreatedLevel1 = 0x41;
constexpr std::uint32_t kCreatedLevel2 = 0x42;
constexpr std::uint32_t kSecondLevelService = 0x20002;
constexpr std::uint32_t kResidueLevel = 0x80000000u;

// Upper-cased copy of `text`.
UniString Upper(const UniString& text);
// A character of the digit class.
bool IsDigitCharacter(std::uint32_t cp);
// The last character of `text` is a digit.
bool EndsWithDigit(const UniString& text);
// Number of U+0020 blanks in `text`.
std::uint32_t CountBlanks(const UniString& text);
// List `list` of a street, delivery-service or sub-building entry as one
// text (its items joined by blanks).
UniString StreetList(const CandidateRecord& c, std::uint64_t s, int list);
UniString ServiceList(const CandidateRecord& c, std::uint64_t d, int list);
UniString UnitList(const CandidateRecord& c, std::uint64_t u, int list);
// List `list` of the entry holds `text`, trimmed at both ends; an empty
// text empties the list.
void PutStreet(CandidateRecord& c, std::uint64_t s, int list, const UniString& text);
void PutService(CandidateRecord& c, std::uint64_t d, int list, const UniString& text);
void PutUnit(CandidateRecord& c, std::uint64_t u, int list, const UniString& text);
// The last and the first word of `text`, split at U+0020 only and taken
// off it (the whole text when it holds no blank).
UniString TakeLast(UniString& text);
UniString TakeFirst(UniString& text);
// A new sub-building entry with level flags `flags` whose number part
// holds `number`.
void AddUnitNumber(CandidateRecord& c, std::uint32_t flags, const UniString& number);
// A new number part of street s holding `number` (origin reference
// `origin` when it is not negative).
void AddStreetNumber(CandidateRecord& c, std::uint64_t s, const UniString& number,
                     std::int64_t origin = -1);
// Removes the last number part of delivery service d (the number list with
// the only one).
void DropLastServicePart(CandidateRecord& c, std::uint64_t d);
// The delivery-service text of entry d (lists 2, 1, 3 and 4, with the
// number when `withNumber`).
UniString ServiceText(const CandidateRecord& c, std::uint64_t d, bool withNumber);

// `a` and `b` joined by one blank (no blank when either is empty or the
// joint already has one).
UniString JoinWithBlank(const UniString& a, const UniString& b);

}  // namespace QV::CanadianRules

#endif  // QV_PROCESSORS_COUNTRIES_CAN_CANADIANRULEBITS_H
