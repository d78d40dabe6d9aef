// Sub-building rule 604: (AUS) marker words and two numbers joined by "&", or by "-"
// after a marker of three characters or more ("UNIT 1 & 2", "UNIT 1-2").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/AustralianUnitSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding604(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  return RecognizeMarkerAndJoinedNumbers(segment, true, workspace, parser, passValue);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 604) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding604, &BuildMarkerTokensAndNumber};

}  // namespace QV
