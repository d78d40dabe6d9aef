// Locality rule 404 (alternate lists): a locality name, delivery-qualifier
// words and an optional number, on a separately supplied element.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLocality404(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!PassesOriginTest(segment, parser)) return false;
  TextSegment rest(segment);
  if (!ReadsAsLocalityQualifierNumber(rest, IsMarkedNumberToken, ShortPart::kQualifier, workspace,
                                      parser)) {
    return false;
  }
  MarkLocality(segment, C_LO1, passValue);
  return true;
}

bool BuildLocality404(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace*, GeneralParser& parser,
                      GrammarRunState&) {
  BuildLocalityAndQualifier(segment, static_cast<LocalityValue&>(value), parser.GetCountryIndex());
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 404) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLocality404, &BuildLocality404};

}  // namespace QV
