// Sub-building rule 704: (NZL, certified) marker words and two numbers joined by
// "&" ("FLAT 1 & 2").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/AustralianUnitSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding704(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  return RecognizeMarkerAndJoinedNumbers(segment, false, workspace, parser, passValue);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 704) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding704, &BuildMarkerTokensAndNumber};

}  // namespace QV
