// Street rule 173 (ARE, second pass): a street and a house number followed
// by a delivery-service phrase ("SHEIKH ZAYED ROAD 45 PO BOX 123"); 20 in
// the second pass. The build names the street with the front part and hands
// the delivery service and the house number to the result set.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ServiceNameNumberLines.h"

namespace QV {
namespace {

bool RecognizeStreet173(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  return RecognizeServiceNameNumber(segment, ServiceSide::kEnd, workspace, parser, passValue);
}

bool BuildStreet173(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  return BuildServiceNameNumber(segment, ServiceSide::kEnd, value, results, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 173) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet173, &BuildStreet173};

}  // namespace QV
