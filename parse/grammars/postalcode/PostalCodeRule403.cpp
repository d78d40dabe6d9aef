// Alternate lists: a code of five digits read by the French scan ("F 75001").
#include "parse/grammars/postalcode/MarkedDigitGroupCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule403(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                              GrammarRunState&, std::uint32_t passValue) {
  const std::int32_t pass = static_cast<std::int32_t>(passValue);
  CountryParseContext context(5, pass);
  PostalCodeShapeMatch(segment, context);
  return context.ScoreRange(pass, segment);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 403) = {
    3, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule403, &BuildCountrySplitPlain};

}  // namespace QV
