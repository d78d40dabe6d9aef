/*
 * Helpers that street rules call from their recognise and build steps. The cutting functions
 * shorten the caller's range and hand the removed number back, while the adding functions append a
 * part to the result set and then fill in one more field of the new entry.
 */
#include "parse/grammars/street/StreetKeywordRules.h"

#include "parse/GrammarDriverParts.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {

bool CutKeywordStreetNumber(TextSegment& segment, TextSegment& number, ParseWorkspace* workspace,
                            GeneralParser& parser, const GrammarRunState& state,
                            bool numberFirst) {
  // Emptied first, so nothing the caller left in `number` survives when house numbers are off.
  number = TextSegment::ConstructSub(segment, 0, 0);
  if (HouseNumbersOff(state)) {
    if (!StartsInStreetElement(segment)) return false;
  } else {
    number = numberFirst ? CutLeadingHouseNumber(segment) : CutTrailingHouseNumber(segment);
    if (number.HasNoUnits() || segment.HasNoUnits()) return false;
  }
  return IsStreetKeywordToken(segment, workspace, &parser);
}

void MarkStreetDirect(TextSegment& segment, ElementHintMask hints, std::int32_t weight,
                      std::uint32_t passValue, std::int32_t score) {
  SetHintAndWeight(segment, hints, weight);
  segment.SetScore(static_cast<std::int32_t>(passValue), score, 60);
}

void AddSubBuildingWithLevel(GrammarResultSet* results, const TokenRange& part,
                             std::uint32_t level) {
  // AddPart can answer null, so the level is written only when an entry was really appended.
  SubBuildingToken* unit = AddPart(results, &GrammarResultSet::SubBuildingList, part);
  if (unit != nullptr) unit->Level = level;
}

TextSegment CutSpanishHouseNumber(TokenRange& street) {
  TextSegment number = TextSegment::ConstructFromRange(street);
  // Pass 2 runs only if pass 1 found nothing; a number from pass 1 ends the loop, so `street` is
  // shortened once at most.
  for (std::uint32_t pass : {1u, 2u}) {
    street.TakeLongestSuffixSegmentOf(number, HouseNumberGrammar, pass, true, false);
    if (!number.HasNoUnits()) break;
  }
  return number;
}

void AddHouseNumberOfOrigin(GrammarResultSet* results, const TokenRange& number,
                            const TokenRange& street) {
  HouseNumberToken* linked = AddPart(results, &GrammarResultSet::HouseNumberList, number);
  if (linked != nullptr) linked->Link = static_cast<std::int32_t>(street.GetOriginRef());
}

}  // namespace QV
