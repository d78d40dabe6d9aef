// Street rule 172 (ARE, second pass): a delivery-service phrase, a street
// and a house number ("PO BOX 123 SHEIKH ZAYED ROAD 45"); 20 in the second
// pass. The build names the street with the middle part and hands the
// delivery service and the house number to the result set.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ServiceNameNumberLines.h"

namespace QV {
namespace {

bool RecognizeStreet172(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  return RecognizeServiceNameNumber(segment, ServiceSide::kFront, workspace, parser, passValue);
}

bool BuildStreet172(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  return BuildServiceNameNumber(segment, ServiceSide::kFront, value, results, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 172) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet172, &BuildStreet172};

}  // namespace QV
