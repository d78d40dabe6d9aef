// Locality rule 35: a Mexican industrial zone ("ZONA INDUSTRIAL VALLEJO"),
// read as a level-3 locality unless its name is a street or a delivery
// service.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLocality35(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment zone =
      rest.TakeLongestPrefixWhere(&IsIndustrialZoneToken, workspace, parser, kLocalityAnyUnits, 1);
  if (HasNoCharacters(zone) || HasNoCharacters(rest)) return false;
  if (TextSegment(rest).TestSubGrammar7(1, true)) return false;
  if (TextSegment(rest).TestSubGrammar4(1, true)) return false;
  MarkLocality(segment, C_LO3, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 35) = {
    6, GrammarRule::kNoLimit, 3, 5, RULE_KIND_ANY, 1, &RecognizeLocality35, &BuildNameAtLevel<0x4>};

}  // namespace QV
