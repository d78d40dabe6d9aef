// Sub-building rule 210: words, number markers, then a marked number
// ("EAST WING APT 12"); no building, street or sub-building word among the
// words.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"

namespace QV {
namespace {

// Holds the three parts that SplitWordsMarkerAndNumber fills: leading words, markers and a number.
// Recognition first refuses segments that open with a marked number, then splits and checks the
// words. The build runs the same split again and spreads the parts over Text1, Text4 and Text2.
struct MarkedParts {
  TextSegment words, marker, number;
};

// Recognition and build both go through this wrapper, so a change to the split reaches both and
// their parts stay in step.
bool Split(const TextSegment& segment, MarkedParts& parts, ParseWorkspace* workspace,
           GeneralParser& parser) {
  return SplitWordsMarkerAndNumber(segment, parts.words, parts.marker, parts.number, workspace,
                                   parser);
}

bool RecognizeSubBuilding210(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment front(segment);
  // The test consumes a copy, so the split below still starts from the full segment.
  if (!front.TakeLongestPrefixWhere(IsMarkedNumberToken, workspace, parser, 0, 1).HasNoUnits()) {
    return false;
  }
  MarkedParts parts{segment, segment, segment};
  if (!Split(segment, parts, workspace, parser)) return false;
  // Only the words part is tested; the marker part is expected to hold marker words and must not
  // be included.
  if (HasStreetBuildingOrMarkerWord(parts.words)) return false;
  AddSubBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildSubBuilding210(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&) {
  MarkedParts parts{segment, segment, segment};
  // The result is ignored, as recognition has already made this split on the segment it accepted.
  Split(segment, parts, workspace, parser);
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text2() = parts.number.GetText(0);
  sub.Text4() = parts.marker.GetText(0);
  sub.Text1() = parts.words.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 210) = {
    6, 1024, 3, 1024, RULE_KIND_ANY, 2,
    &RecognizeSubBuilding210, &BuildSubBuilding210};

}  // namespace QV
