// Street rule 761 (NZL, certified lists): house number, street-type word
// and name ("12 THE AVENUE KARAKA" read as a type before the name). The
// name keeps the street-type word; in the first pass a building,
// sub-building or post-box word after it refuses the line.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/street/NumberFirstTypeLines.h"

namespace QV {
namespace {

bool RecognizeStreet761(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  if (!UsesStandardRuleTables(parser) && segment.GetFirstToken().originKind == 1) return false;
  return RecognizeNumberTypeFirstName(segment, workspace, parser, state, passValue);
}

bool BuildStreet761(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState& state) {
  BuildNumberTypeFirstName(segment, static_cast<StreetValue&>(value), results, parser, state);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 761) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet761, &BuildStreet761};

}  // namespace QV
