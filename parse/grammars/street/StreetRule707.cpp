// Street rule 707 (NZL, certified lists): a house number, a street-type
// word and a short number after it ("12 STATE HIGHWAY 1"). The type and its
// number are the name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/NumberFirstTypeLines.h"

namespace QV {
namespace {

bool RecognizeStreet707(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  return RecognizeNumberAndType(segment, workspace, parser, state, passValue, true);
}

bool BuildStreet707(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState& state) {
  BuildNumberAndType(segment, static_cast<StreetValue&>(value), results, parser, state, true);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 707) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet707, &BuildStreet707};

}  // namespace QV
