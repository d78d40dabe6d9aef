// Street rule 661 (AUS): a house number and a name that begins with a
// street-type word ("12 THE ESPLANADE" read as a type first). The name
// keeps the type and its particles; in the first pass a building,
// sub-building or post-box word refuses the line.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/NumberFirstTypeLines.h"

namespace QV {
namespace {

bool RecognizeStreet661(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  return RecognizeNumberTypeFirstName(segment, workspace, parser, state, passValue);
}

bool BuildStreet661(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState& state) {
  BuildNumberTypeFirstName(segment, static_cast<StreetValue&>(value), results, parser, state);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 661) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet661, &BuildStreet661};

}  // namespace QV
