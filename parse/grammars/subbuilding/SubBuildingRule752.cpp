// Sub-building rule 752 (NZL, certified): one flagged marker word that is a
// whole input part.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kMarkerClass = 0x4000;
constexpr std::uint32_t kMarkerFlag = 8;

// The whole segment is one marker word whose entry carries the flag.
bool IsFlaggedMarkerWord(const TextSegment& segment) {
  return segment.HasLexiconClass(kMarkerClass) != 0 &&
         (segment.GetLexiconValue(kMarkerClass) & kMarkerFlag) != 0;
}

bool RecognizeSubBuilding752(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  if (!IsFlaggedMarkerWord(segment) || !segment.CoversWholeOrigin()) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding752(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  static_cast<SubBuildingValue&>(value).Text4() = segment.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 752) = {
    3, 1024, 1, 1, RULE_KIND_ANY, 2,
    &RecognizeSubBuilding752, &BuildSubBuilding752};

}  // namespace QV
