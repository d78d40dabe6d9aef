// Street rule 606 (AUS, certified lists; also its second variant): a house
// number and a street-type word alone ("12 ESPLANADE"). The type is the
// pre-descriptor; the name stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/NumberFirstTypeLines.h"

namespace QV {
namespace {

bool RecognizeStreet606(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  return RecognizeNumberAndType(segment, workspace, parser, state, passValue, false);
}

bool BuildStreet606(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState& state) {
  BuildNumberAndType(segment, static_cast<StreetValue&>(value), results, parser, state, false);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 606) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet606, &BuildStreet606};

}  // namespace QV
