// Locality rule 300: a Korean city ("JONGNO GU") or town ("SINDANG
// MYEON") name by its ending word.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"
#include "parse/grammars/locality/LocalityWords.h"

namespace QV {
namespace {

// 1 for a city, 2 for a town, 0 for neither.
std::uint32_t KoreanLevel(const TextSegment& segment) {
  if (IsKoreanCityName(segment)) return 0x1;
  if (IsKoreanTownName(segment)) return 0x2;
  return 0;
}

bool RecognizeLocality300(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                          std::uint32_t passValue) {
  const std::uint32_t level = KoreanLevel(segment);
  if (level == 0) return false;
  MarkLocality(segment, level == 0x1 ? C_LO1 : C_LO2, passValue);
  return true;
}

bool BuildLocality300(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  const std::uint32_t level = KoreanLevel(segment);
  if (level == 0) return false;
  AssignLocalityName(locality, segment);
  locality.Level = level;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 300) = {
    1, GrammarRule::kNoLimit, 1, 10, RULE_KIND_ANY, 1, &RecognizeLocality300, &BuildLocality300};

}  // namespace QV
