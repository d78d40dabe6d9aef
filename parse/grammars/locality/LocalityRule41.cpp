// Locality rule 41: Chinese plain words, a postal code and an optional
// country at the end ("HAIDIAN 100080 CHINA"); every part is handed on as
// a child and the value itself stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

struct LocalityCodeCountry {
  TextSegment locality, code, country;
};

// The country suffix (perhaps none), then the postal-code suffix taken off
// a copy of the segment; the rest is the locality.
void Split(const TextSegment& segment, LocalityCodeCountry& parts) {
  parts.locality = segment;
  std::uint32_t pass = 1;
  parts.locality.TakeLongestSuffixOf(parts.country, CountryGrammar, pass, false, true);
  pass = 1;
  parts.locality.TakeLongestSuffixOf(parts.code, PostalCodeGrammar, pass, false, true);
}

bool RecognizeLocality41(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  LocalityCodeCountry parts;
  Split(segment, parts);
  if (!IsPlainPart(parts.locality) || parts.locality.GetMatchText().EqualsAscii("NO")) {
    return false;
  }
  if (parts.code.IsEmpty() || parts.locality.IsEmpty()) return false;
  AddLocalityHint(segment, parts.country.GetHintMask() | parts.code.GetHintMask() | C_LO1,
                  parts.code.GetWeight() + parts.country.GetWeight() + 1, passValue);
  return true;
}

bool BuildLocality41(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  LocalityCodeCountry parts;
  Split(segment, parts);
  if (parts.code.IsEmpty()) return false;
  AddChildValue(results, &GrammarResultSet::PostalCodeList, parts.code, 0x1);
  AddLocalityChild(results, parts.locality, C_LO1, 0x1);
  AddChildValue(results, &GrammarResultSet::CountryList, parts.country, 0x1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 41) = {
    1, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeLocality41,
    &BuildLocality41};

}  // namespace QV
