// Sub-building rule 161 (CHN): number markers, then numbers written with
// "#" or digits only.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"

namespace QV {
namespace {

// The markers cut off a copy of the range, and the rest; false unless
// both hold tokens.
bool SplitMarkers(const TokenRange& range, TokenRange& marker, TokenRange& rest,
                  ParseWorkspace* workspace, GeneralParser& parser) {
  // Splits a segment into leading marker tokens and the numbers after them, and stores the two as
  // separate texts. The split works on a copy, which has to be filled before the markers are taken
  // from it. Recognizer and builder both run it, but only the recognizer checks the tokens after
  // the markers, so the builder relies on that check having passed.
  rest = range;
  marker = TakeMarkerTokens(rest, workspace, parser);
  return !marker.IsEmpty() && !rest.IsEmpty();
}

bool RecognizeSubBuilding161(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  // Both ranges are only starting values here; the split overwrites them.
  TokenRange marker(segment), rest(segment);
  if (!SplitMarkers(segment, marker, rest, workspace, parser)) return false;
  // A dash after the last token rejects the segment, while dashes between earlier tokens are not
  // tested here.
  if (rest.GetLastToken().normalizedTrailingSeparators.FindChar(u'-', 0) >= 0) return false;
  // Each token must contain "#" or be digits only: 12 passes on its digits and "#" with a number
  // on its sign, while a plain word fails both.
  for (std::uint64_t i = 0; i < rest.GetCount(); ++i) {
    const TokenEntry& t = rest.GetToken(i);
    if (t.matchText.FindChar(u'#', 0) < 0 && t.digitsOnly == 0) return false;
  }
  AddSubBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildSubBuilding161(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&) {
  TokenRange marker(segment), rest(segment);
  // The split is repeated because the recognizer keeps no result for the builder.
  if (!SplitMarkers(segment, marker, rest, workspace, parser)) return false;
  auto& sub = static_cast<SubBuildingValue&>(value);
  // The markers and the numbers go to separate fields, the same two that the letter and number
  // rules use.
  sub.Text3() = marker.GetText(0);
  sub.Text2() = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 161) = {
    1, 1024, 1, 1024, RULE_KIND_ANY, 2,
    &RecognizeSubBuilding161, &BuildSubBuilding161};

}  // namespace QV
