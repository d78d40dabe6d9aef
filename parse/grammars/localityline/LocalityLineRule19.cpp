// Locality-line rule 19: a locality, a postal code and an optional country
// ("LONDON SW1A 1AA", "DUBLIN 2 IRELAND"). Before a country the postal code
// may be followed by up to three further characters that are not a
// province; they go into the postal code the build appends.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/LineRuleSupport.h"
#include "parse/grammars/postalcode/SpecialShapeCode.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kLeastCodeScore = 80;
constexpr std::int32_t kLeastCodeScoreBeforeCountry = 30;
constexpr std::uint32_t kMostTrailingChars = 3;

bool RecognizeLine19(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  TokenRange rest(segment);
  TokenRange locality, country, code;
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineFirstPass);
  if (locality.IsEmpty() || !locality.HasSpanFlag10()) return false;
  TakeGrammarSuffix(rest, country, CountryGrammar, kLineFirstPass);
  if (country.IsEmpty() && segment.GetCountryIndex() == Country::kGBR &&
      IsBritishOutwardCode(rest)) {
    // The town and its postcode district ("LONDON N1"): the district is the
    // postcode, partial.
    segment.AddHint(C_PC | C_LO1, 2);
    segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
    return true;
  }
  if (country.IsEmpty()) {
    TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
    if (code.IsEmpty() || code.GetScore() < kLeastCodeScore || !rest.IsEmpty()) return false;
  } else {
    TextSegment whole;
    if (GrammarAcceptsWhole(rest, PostalCodeGrammar, kLineFirstPass, &whole)) {
      code = whole;
      rest.DropFront(rest.GetCount());
    } else {
      TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
      if (code.IsEmpty() || code.GetScore() < kLeastCodeScoreBeforeCountry) return false;
      if (!rest.IsEmpty()) {
        if (GrammarAcceptsWhole(rest, ProvinceGrammar, kLineBothPasses)) return false;
        if (rest.CopyMatchText().GetCharLength() > kMostTrailingChars) return false;
      }
    }
  }
  segment.AddHint(code.GetHintMask() | C_LO1, code.GetWeight() + 1);
  if (!country.IsEmpty()) segment.AddHint(C_CO | C_ISO, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine19(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                 GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TokenRange rest(line);
  TokenRange locality, country;
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineBothPasses);
  AppendLineLocality(results, locality, 1, C_LO1);
  TakeGrammarSuffix(rest, country, CountryGrammar, kLineFirstPass);
  AppendLineCountry(results, country, 1);
  AppendLinePostalCode(results, rest, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 19) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine19, &BuildLine19};

}  // namespace QV
