// Locality-line rule 35 (CHN): a locality, a postal code and an optional
// country, cut by tokens from the back ("BEIJING 100000 CHINA"). The
// locality part may hold no lexicon word and may not be "NO".
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Cuts the country and the postal code from the back of the range.
void TakeCodeAndCountry(TokenRange& rest, TokenRange& code, TokenRange& country) {
  TakeGrammarSuffix(rest, country, CountryGrammar, kLineFirstPass);
  TakeGrammarSuffix(rest, code, PostalCodeGrammar, kLineFirstPass);
}

bool RecognizeLine35(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  TokenRange rest(segment), code, country;
  TakeCodeAndCountry(rest, code, country);
  if (rest.FindAnyLexiconClass(false) || rest.GetMatchText().EqualsAscii("NO")) return false;
  if (code.IsEmpty() || rest.IsEmpty()) return false;
  segment.AddHint(code.GetHintMask() | country.GetHintMask() | C_LO1,
                  code.GetWeight() + country.GetWeight() + 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine35(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                 GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  TokenRange rest(line), code, country;
  TakeCodeAndCountry(rest, code, country);
  if (code.IsEmpty()) return false;
  ClearLineSlots(static_cast<LocalityLineValue&>(value), line);
  AppendLinePostalCode(results, code, 1);
  AppendLineLocality(results, rest, 1, C_LO1);
  AppendLineCountry(results, country, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 35) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine35, &BuildLine35};

}  // namespace QV
