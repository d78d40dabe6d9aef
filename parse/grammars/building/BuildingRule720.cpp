// Building rule 720: rule 620 under a second id.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

bool RecognizeBuilding720(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  return RecognizeUnitAndBuildingEitherOrder(segment, passValue);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 720) = {
    2, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding720, &BuildUnitAndBuildingEitherOrder};

}  // namespace QV
