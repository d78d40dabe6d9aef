// Street rule 705 (NZL, certified lists): house number, name, street-type word and
// directional ("12 QUEEN STREET NORTH").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/NumberFirstTypeLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Leaves the whole split to CutNumberTypeDirection, which takes number, type and directional out
// of the line and leaves the name in rest. Recognition uses only its verdict; the build runs it
// again to get the parts and passes them on to BuildNumberTypeDirection. Both calls must keep the
// same predicate and flag, or the build could split a line differently from the way it was
// accepted.
bool RecognizeStreet705(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  NumberTypeDirection p;
  if (!CutNumberTypeDirection(rest, p, IsStreetTypeToken, true, workspace, parser)) return false;
  // The hint is a fixed mask for street and number, not the mask of the number that was cut.
  MarkStreetDirect(segment, D_ST | D_NR, 1, passValue, 100);
  return true;
}

bool BuildStreet705(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  TextSegment rest(segment);
  NumberTypeDirection p;
  // The result can be ignored because recognition has already made this same cut successfully.
  CutNumberTypeDirection(rest, p, IsStreetTypeToken, true, workspace, parser);
  BuildNumberTypeDirection(static_cast<StreetValue&>(value), rest, p, results, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 705) = {
    4, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet705, &BuildStreet705};

}  // namespace QV
