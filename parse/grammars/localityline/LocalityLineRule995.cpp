// Locality-line rule 995 (THA): a postal code at either end, an optional
// country at the end, and the rest taken as the province.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

constexpr std::int32_t kLeastLeadingCodeScore = 80;

// Cuts the country suffix and then the postal code (suffix, else prefix)
// off the rest; false when no postal code is found or, with `checkScore`,
// a leading one scores below 80.
bool CutCountryAndCode(TextSegment& rest, TextSegment& country, TextSegment& code,
                       bool checkScore) {
  TakeGrammarSuffix(rest, country, CountryGrammar, kLineFirstPass);
  TakeGrammarSuffix(rest, code, PostalCodeGrammar, kLineFirstPass);
  if (!code.HasNoUnits()) return true;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  if (code.HasNoUnits()) return false;
  return !checkScore || code.GetScore() >= kLeastLeadingCodeScore;
}

bool RecognizeLine995(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                      std::uint32_t passValue) {
  TextSegment country, code;
  if (!CutCountryAndCode(segment, country, code, true) || segment.HasNoUnits()) return false;
  segment.AddHint(code.GetHintMask() | C_PV1, 2);
  if (!country.HasNoUnits()) segment.AddHint(C_CO | C_ISO, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine995(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                  ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), country, code;
  CutCountryAndCode(rest, country, code, false);
  SetLineSlot(v, kLinePostalCode, code);
  SetLineSlot(v, kLineProvince1, rest);
  v.Trailing[kProvinceLevelsWord] = 1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 995) = {
    2, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeLine995, &BuildLine995};

}  // namespace QV
