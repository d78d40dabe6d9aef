// Sub-building rule 160 (SGP): a block number before a unit designation
// ("BLK 123 #05-12"); the block goes on as a house number.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"

namespace QV {
namespace {

// Accepts BLK, a digits-only block number and a tail that matches a sub-grammar for units, and
// splits them into two parts. The builder leaves its own value untouched and hands both parts to
// the result set, the block as a house number and the tail as a sub-building.
bool RecognizeSubBuilding160(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  // Three tokens are the least that leave a tail after BLK and its number.
  if (segment.GetCount() < 3) return false;
  if (!segment.GetToken(0).matchText.EqualsAscii("BLK")) return false;
  const UniString& block = segment.GetToken(1).matchText;
  if (block.IsEmpty() || segment.GetToken(1).digitsOnly == 0) return false;
  // The tail is matched as a segment of its own; for "BLK 123 #05-12" it starts at the token after
  // 123.
  TextSegment unit = TextSegment::ConstructFromRange(TokenRange::ConstructTail(segment, 2));
  if (!unit.MatchSubGrammar8(1, true)) return false;
  // Both kinds are marked on the whole segment, because building it yields one part of each.
  SetSubBuildingMark(segment, D_SBLDG | D_NR, 2, passValue);
  return true;
}

bool BuildSubBuilding160(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&) {
  // The word BLK stays with its number, so the house number part is "BLK 123".
  AddHouseNumberPart(results, TokenRange::ConstructSub(segment, 0, 2));
  AddPart(results, &GrammarResultSet::SubBuildingList, TokenRange::ConstructTail(segment, 2));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 160) = {
    6, 1024, 3, 10, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding160, &BuildSubBuilding160};

}  // namespace QV
