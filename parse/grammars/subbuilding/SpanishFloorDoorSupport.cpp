/*
 * Recognizes and builds values for a floor and door written together, either as two short parts
 * around a dash or as an ordinal floor followed by its door. For the dash shapes, recognition and
 * building both go through one split function, so they cut the words at the same places. The floor
 * goes into the value the caller is building, while the door is appended to the result set as a
 * separate pending value, told apart by its level. The cuts are made on local ranges, which leaves
 * the caller's segment whole for the success mark.
 */
#include "parse/grammars/subbuilding/SpanishFloorDoorSupport.h"

#include "parse/ElementHints.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {

void MarkFloorAndDoor(TokenRange& segment, std::uint32_t passValue) {
  // The hint takes a difference, so the current weight is subtracted to end at 2: a weight of 0
  // gets +2, a weight of 3 gets -1.
  segment.AddHint(D_SBLDG, 2 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
}

void AddPendingDoor(GrammarResultSet* results, const TokenRange& door, std::uint32_t level) {
  // Without a result set the door is dropped silently, and the floor value the caller is filling
  // still stands.
  if (results == nullptr) return;
  if (SubBuildingToken* added = results->AddValue(results->SubBuildingList, door)) {
    added->Level = level;
    added->Attribute = 0;
    added->ExtraAttribute = 0;
  }
}

namespace {

bool IsSingleLetter(const TokenEntry& token) {
  return token.lettersOnly != 0 && token.matchText.GetCharLength() == 1;
}

bool IsTwoLetters(const TokenEntry& token) {
  return token.lettersOnly != 0 && token.text.GetCharLength() == 2;
}

// Cuts the marker words (for the marker shape) and tests the two parts
// joined by "-" that must be left.
bool SplitDashPair(TokenRange& rest, TokenRange& marker, ParseWorkspace* workspace,
                   GeneralParser& parser, DashPair shape) {
  // Starts the marker as an empty range, which is what the three shapes without marker words hand
  // back.
  marker = TokenRange::ConstructSub(rest, 0, 0);
  if (shape == DashPair::kMarkerLetterPairs) {
    marker = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                         kSubBuildingAnyLength, 1);
    if (marker.IsEmpty() || rest.IsEmpty()) return false;
  }
  // Exactly two tokens may be left: "3-A" passes as "3" followed by "-" and then "A", while
  // "3-A-1" has a third token and fails.
  if (rest.GetCount() != 2) return false;
  UniString joiner(rest.GetToken(0).normalizedTrailingSeparators);
  joiner.TrimIfSpaced();
  if (!joiner.EqualsAscii("-")) return false;
  const TokenEntry& first = rest.GetToken(0);
  const TokenEntry& second = rest.GetToken(1);
  switch (shape) {
    case DashPair::kNumberLetter:
      return first.digitsOnly != 0 && IsSingleLetter(second);
    case DashPair::kLetterNumber:
      return IsSingleLetter(first) && second.digitsOnly != 0;
    default:
      return IsTwoLetters(first) && IsTwoLetters(second);
  }
}

}  // namespace

bool RecognizeDashPair(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       std::uint32_t passValue, DashPair shape) {
  TokenRange rest(segment), marker;
  if (!SplitDashPair(rest, marker, workspace, parser, shape)) return false;
  MarkFloorAndDoor(segment, passValue);
  return true;
}

bool BuildDashPair(TextSegment& segment, SubBuildingValue& value, GrammarResultSet* results,
                   ParseWorkspace* workspace, GeneralParser& parser, DashPair shape) {
  TokenRange rest(segment), marker;
  // A failed split still reports success and leaves the value untouched, with no door added.
  if (!SplitDashPair(rest, marker, workspace, parser, shape)) return true;
  const bool letterPairs =
      shape == DashPair::kLetterPairs || shape == DashPair::kMarkerLetterPairs;
  if (shape == DashPair::kMarkerLetterPairs) value.Text3() = marker.GetText(0);
  value.Text2() = TokenRange::ConstructSub(rest, 0, 1).GetText(0);
  // Traced for "APT AB-CD": the marker is "APT", the floor "AB" gets level 2 and the door "CD" is
  // pending on level 4. For "3-A" the levels are 1 and 2.
  value.Level = letterPairs ? 2 : 1;
  AddPendingDoor(results, TokenRange::ConstructSub(rest, 1, 1), letterPairs ? 4 : 2);
  return true;
}

bool BuildOrdinalFloorAndDoor(TextSegment& segment, SubBuildingValue& value,
                              GrammarResultSet* results, ParseWorkspace* workspace,
                              GeneralParser& parser, bool letterO) {
  TextSegment rest(segment);
  TextSegment floor = rest.TakeLongestPrefixWhere(IsNumberWithMasculineSignToken, workspace,
                                                  parser, kSubBuildingAnyLength, 1);
  // The spelling with the letter "o" is tried only when the sign form took nothing, so a floor
  // with a real sign wins even if both are allowed.
  if (floor.HasNoUnits() && letterO) {
    floor = rest.TakeLongestPrefixWhere(IsNumberWithLetterOToken, workspace, parser,
                                        kSubBuildingAnyLength, 1);
  }
  value.Text2() = floor.GetText(0);
  // The bit is added to the level the value already has, unlike the dash pairs, which overwrite
  // it.
  value.Level |= kOrdinalFloorLevelBit;
  AddPendingDoor(results, rest, kOrdinalDoorLevel);
  return true;
}

}  // namespace QV
