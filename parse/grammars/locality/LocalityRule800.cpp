// Locality rule 800: a Thai name that begins with a designator of a
// locality or a dependent locality, without a province at its end.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/ThaiKeywordWords.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

// The level of the designator the text begins with (1 or 2); 0 for none.
std::uint32_t DesignatorLevel(const TextSegment& segment, const GeneralParser& parser) {
  std::int32_t level = 0;
  if (!MatchThaiDistrictPrefix(segment.GetText(0), parser.GetCountryIndex(), level)) return 0;
  return level == 2 ? 0x2 : level == 1 ? 0x1 : 0;
}

bool RecognizeLocality800(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!IsThaiSegment(segment, parser)) return false;
  const std::uint32_t level = DesignatorLevel(segment, parser);
  if (level == 0) return false;
  TextSegment rest(segment);
  TextSegment province;
  std::uint32_t pass = 1;
  rest.TakeLongestSuffixOf(province, ProvinceGrammar, pass, false, true);
  if (!HasNoCharacters(province) || HasNoCharacters(rest)) return false;
  MarkLocality(segment, level == 0x2 ? C_LO2 : C_LO1, passValue);
  return true;
}

bool BuildLocality800(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace*, GeneralParser& parser, GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  locality.Level |= DesignatorLevel(segment, parser);
  AssignLocalityName(locality, segment);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 800) = {
    4, 50, 1, 2, RULE_KIND_ANY, 1, &RecognizeLocality800, &BuildLocality800};

}  // namespace QV
