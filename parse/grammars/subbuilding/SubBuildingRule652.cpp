// Sub-building rule 652 (AUS): one character, marker words and a marked
// number ("A UNIT 12").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"

namespace QV {
namespace {

struct MarkedParts {
  TextSegment qualifier, marker, number;
};

bool Split(const TextSegment& segment, MarkedParts& parts, ParseWorkspace* workspace,
           GeneralParser& parser) {
  return SplitWordsMarkerAndNumber(segment, parts.qualifier, parts.marker, parts.number, workspace,
                                   parser);
}

bool RecognizeSubBuilding652(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  MarkedParts parts{segment, segment, segment};
  if (!Split(segment, parts, workspace, parser)) return false;
  if (parts.qualifier.GetText(0).GetCharLength() >= 2) return false;
  if (HasStreetBuildingOrMarkerWord(parts.qualifier)) return false;
  AddSubBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildSubBuilding652(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&) {
  MarkedParts parts{segment, segment, segment};
  Split(segment, parts, workspace, parser);
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text2() = parts.number.GetText(0);
  sub.Text4() = parts.marker.GetText(0);
  sub.Text1() = parts.qualifier.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 652) = {
    6, 1024, 3, 1024, RULE_KIND_ANY, 2,
    &RecognizeSubBuilding652, &BuildSubBuilding652};

}  // namespace QV
