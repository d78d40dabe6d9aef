// Sub-building rule 503 (CAN): marker words and a unit number before a
// street ("APT 12 MAIN ST"); an O inside the number reads as zero. The
// street goes on.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/subbuilding/CompositeSubBuildingSupport.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Walks the span from left to right: marker words, number signs, one number word, then a street.
// The number signs and the number are removed from a working copy, so the street test starts on
// the right unit. The builder repeats these cuts in the same order.
bool RecognizeSubBuilding503(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  if (IsPostBoxPhrase(segment, workspace, &parser)) return false;
  TextSegment marker(segment), rest(segment);
  if (!SplitLeadingMarker(segment, marker, rest, workspace, parser, false)) return false;
  DropNumberSigns(rest, workspace, parser);
  // The empty test comes first, so unit 0 is read only when there is one.
  if (rest.HasNoUnits() || !IsNumberWord(rest.GetUnitToken(0).text)) return false;
  rest.DropFrontUnits(1);
  if (rest.HasNoUnits()) return false;
  TextSegment street(segment);
  // The street grammar need only match at the front of the remainder; what follows the match is
  // not tested.
  TakePrefixPart(rest, street, StreetGrammar, 1);
  if (street.HasNoUnits()) return false;
  SetStreetAndSubBuildingMark(segment, passValue);
  return true;
}

bool BuildSubBuilding503(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment marker = TakeMarkerPrefix(rest, workspace, parser);
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text3() = marker.GetText(0);
  // Signs go before unit 0 is read, or "APT # 12 MAIN ST" could store the sign as the number.
  DropNumberSigns(rest, workspace, parser);
  sub.Text2() = rest.GetUnitToken(0).text;
  // The number is dropped once stored, so the street part begins at MAIN and not at 12.
  rest.DropFrontUnits(1);
  sub.Attribute |= kSubBuildingNumbered;
  AddStreetPart(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 503) = {
    6, 1024, 3, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding503, &BuildSubBuilding503};

}  // namespace QV
