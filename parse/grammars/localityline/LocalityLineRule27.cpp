// Locality-line rule 27: a postal code, a first-level province and an
// optional country ("0872 NT").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Needs a code and, directly after it, a first-level province; either one alone fails. In "0872
// NT" the code cut leaves "NT", the province cut leaves nothing, and the line stands without a
// country.
bool RecognizeLine27(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  TextSegment code, province, country;
  if (!TakeReliableCode(segment, code, true)) return false;
  TakeGrammarPrefix(segment, province, ProvinceGrammar, kLineBothPasses);
  if (province.HasNoUnits() || (province.GetHintMask() & C_PV1) == 0) return false;
  if (!TakeOptionalCountry(segment, country)) return false;
  // Adds 1 for the province to the code's weight, so a code of weight 2 gives 3. The country goes
  // in as its own argument, since it may be empty.
  MarkLineSuccess(segment, code.GetHintMask() | C_PV1, code.GetWeight() + 1, country, passValue);
  return true;
}

// Gets the pieces by cutting a copy of the line again, code before province. The country slot is
// written only when units remain, so otherwise it stays as the clearing left it.
bool BuildLine27(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                 ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line);
  TextSegment code;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  SetLineSlot(v, kLinePostalCode, code);
  TextSegment province;
  TakeGrammarPrefix(rest, province, ProvinceGrammar, kLineBothPasses);
  SetLineSlot(v, kLineProvince1, province);
  v.Trailing[kProvinceLevelsWord] = 1;
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 27) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine27, &BuildLine27};

}  // namespace QV
