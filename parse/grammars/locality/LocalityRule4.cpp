// Locality rule 4: a known locality, a designator word and an optional
// short number ("LIMA CERCADO", "BRATISLAVA MESTSKA CAST 12").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLocality4(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (!ReadsAsLocalityQualifierNumber(rest, IsDigitGroupsToken, ShortPart::kNumber, workspace,
                                      parser)) {
    return false;
  }
  MarkLocality(segment, C_LO1, passValue);
  return true;
}

bool BuildLocality4(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace*, GeneralParser& parser, GrammarRunState&) {
  BuildLocalityAndQualifier(segment, static_cast<LocalityValue&>(value), parser.GetCountryIndex());
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 4) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLocality4, &BuildLocality4};

}  // namespace QV
