// Sub-building rule 176 (ESP): number markers ending in "-", then a single
// letter ("PTA-B"); the number keeps the dash ("-B").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Takes marker tokens off the front and requires something behind them; recognition then wants a
// dash after the last marker and exactly one lone letter as the remainder. Recognition and build
// repeat the same Split, so the parts agree. The build stores the markers in Text4 and a rebuilt
// "-letter" text in Text2.
bool Split(const TokenRange& range, TokenRange& marker, TokenRange& rest,
           ParseWorkspace* workspace, GeneralParser& parser) {
  rest = range;
  marker = TakeMarkerTokens(rest, workspace, parser);
  return !marker.IsEmpty() && !rest.IsEmpty();
}

bool RecognizeSubBuilding176(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange marker(segment), rest(segment);
  if (!Split(segment, marker, rest, workspace, parser)) return false;
  // The dash belongs to the last marker token as its separator, so the remainder holds the letter
  // without it.
  if (!TrimmedSeparator(marker.GetLastToken()).EqualsAscii("-")) return false;
  if (rest.GetCount() != 1 || !IsLoneLetterToken(rest.GetToken(0))) return false;
  // One character on each side is refused, so "P-B" fails where "PTA-B", with three characters and
  // one, passes.
  if (marker.CopyMatchText().GetCharLength() == 1 && rest.CopyMatchText().GetCharLength() == 1) {
    return false;
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding176(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&) {
  TokenRange marker(segment), rest(segment);
  Split(segment, marker, rest, workspace, parser);
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text4() = marker.GetText(0);
  UniString number;
  // The remainder's text lacks the dash, so it is put back by hand: "B" becomes "-B".
  number.AppendAscii("-");
  number.Append(rest.GetText(0));
  sub.Text2() = number;
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 176) = {
    2, 20, 1, 4, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding176, &BuildSubBuilding176};

}  // namespace QV
