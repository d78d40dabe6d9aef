// Street rule 174 (ARE, second pass): listed for a delivery-service phrase
// before a street ending in a street keyword, it accepts no line; the
// general build of the street grammar is left to run.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"

namespace QV {
namespace {

bool RecognizeStreet174(TextSegment&, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t) {
  return false;
}

bool BuildStreet174(TextSegment&, ParseToken&, GrammarBuildContext*, GrammarResultSet*,
                    ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  return false;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 174) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet174, &BuildStreet174};

}  // namespace QV
