// Sub-building rule 114 (MAC): a storey number, marker words and a flat
// ("12 FLAT A 3").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Drops the storey number and cuts the marker words after it.
bool TakeStoreyAndMarker(TokenRange& rest, TokenRange& marker, ParseWorkspace* workspace,
                         GeneralParser& parser) {
  // The emptiness test must come first, since token 0 is read right after it. A segment that does
  // not begin with a number fails here.
  if (rest.IsEmpty() || rest.GetToken(0).digitsOnly == 0) return false;
  rest.DropFront(1);
  marker = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                       kSubBuildingAnyLength, 1);
  // Both parts must hold something: "12 FLAT" fails for want of a flat, and "12 A 3" fails if "A"
  // is no marker word. On failure rest may already be shortened, so callers give up on it.
  return !marker.IsEmpty() && !rest.IsEmpty();
}

bool RecognizeSubBuilding114(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment), marker;
  if (!TakeStoreyAndMarker(rest, marker, workspace, parser)) return false;
  if (rest.GetCount() != 2) return false;
  const TokenEntry& letter = rest.GetToken(0);
  // The flat is one letter and then a number. "12 FLAT A 3" leaves "A" and "3" and passes; "12
  // FLAT AB 3" fails on the length of "AB".
  if (letter.lettersOnly == 0 || letter.text.GetCharLength() > 1 ||
      rest.GetToken(1).digitsOnly == 0) {
    return false;
  }
  segment.AddHint(D_SBLDG, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildSubBuilding114(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment), marker;
  // Runs the same helper as the recogniser, so both cut at the same places. If it fails, the value
  // stays untouched and the build still reports success.
  if (!TakeStoreyAndMarker(rest, marker, workspace, parser)) return true;
  // The helper has dropped the storey number from rest, so it is fetched from the untouched
  // segment.
  sub.Text1() = TokenRange::ConstructSub(segment, 0, 1).GetText(0);
  sub.Text4() = marker.GetText(0);
  sub.Text2() = rest.GetText(0);
  sub.ExtraAttribute |= kSubBuildingStorey;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 114) = {
    7, 12, 2, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding114, &BuildSubBuilding114};

}  // namespace QV
