// Sub-building rule 201: words followed by number markers ("NORTH WING");
// the words qualify the markers. Scores 70, 30 in pass 2.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Takes marker tokens off the back of the segment and accepts it when words remain in front. The
// build makes the same cut on a TextSegment, storing the markers in Text4 and the words in Text1.
bool RecognizeSubBuilding201(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  // Cutting from the back leaves the leading words in the remainder: "NORTH WING" gives WING as
  // marker and NORTH as words.
  const TokenRange marker = TakeMarkerTokensAtBack(rest, workspace, parser);
  if (marker.IsEmpty() || rest.IsEmpty()) return false;
  // Except for Malaysia, words that hold a lexicon class are refused. The country is that of the
  // segment, not that of the parser.
  if (segment.GetCountryIndex() != Country::kMYS && rest.FindAnyLexiconClass(false)) return false;
  AddSubBuildingMatch(segment, passValue, 70, 0);
  return true;
}

bool BuildSubBuilding201(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment marker = TakeMarkerSuffix(rest, workspace, parser);
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text4() = marker.GetText(0);
  sub.Text1() = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 201) = {
    1, 1024, 1, 1024, RULE_KIND_ANY, 2,
    &RecognizeSubBuilding201, &BuildSubBuilding201};

}  // namespace QV
