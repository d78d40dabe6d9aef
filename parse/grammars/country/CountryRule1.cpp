// Country rule 1: the text names the parse country: with certainty and no
// words around it, or as a near match of a lexicon entry of kind 6. An
// Australian text that also reads as a state, and an Angolan one that
// also reads as a locality, are left to those grammars.
#include "parse/GrammarRule.h"
#include "parse/grammars/country/CountryRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool ReadsAsGrammar(const TextSegment& segment, std::int32_t g) {
  TextSegment copy(segment);
  return copy.MatchSubGrammar(g, 1, false);
}

bool RecognizeCountry1(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  const CountryNameMatch m = RecognizeCountryText(segment, parser, true);
  if (m.iCountry != parser.GetCountryIndex()) return false;
  if (m.ucScore >= kCertainCountryMatch) {
    if (!CoversWholeText(m)) return false;
    if (m.iCountry == Country::kAUS && ReadsAsGrammar(segment, ProvinceGrammar)) return false;
  } else {
    if (m.ucKind != kNearMatchEntryKind || !CoversWholeText(m)) return false;
    if (m.iCountry == Country::kAGO && ReadsAsGrammar(segment, LocalityGrammar)) return false;
    if (!IsNearEntryMatch(m, segment)) return false;
  }
  MarkCountry(segment, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(CountryGrammar, 1) = {
    2, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeCountry1, &BuildCountryValue};

}  // namespace QV
