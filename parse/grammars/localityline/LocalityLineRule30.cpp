// Locality-line rule 30: a first-level province, a known locality, a postal
// code and an optional country ("GUANGDONG GUANGZHOU 510000").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Reads a line front to back as province, locality, postal code and optional country, then writes
// those parts to the value's slots. The recognizer consumes its segment piece by piece and gives
// up at the first part that fails its test. The builder works on a copy of the line, repeats the
// cuts in the same order and tests nothing, so it relies on the recognizer having accepted the
// line.
bool RecognizeLine30(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  TextSegment province, locality, code, country;
  TakeGrammarPrefix(segment, province, ProvinceGrammar, kLineBothPasses);
  // A province without the first-level bit is refused, which is what lets the builder write
  // province level 1 without looking.
  if (province.HasNoUnits() || (province.GetHintMask() & C_PV1) == 0) return false;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  if (locality.HasNoUnits() || !locality.HasSpanFlag10()) return false;
  if (!TakeReliableCode(segment, code, true)) return false;
  if (!TakeOptionalCountry(segment, country)) return false;
  // The 2 is one each for locality and province, so a code of weight 1 gives 3; the country is
  // handed over separately.
  MarkLineSuccess(segment, code.GetHintMask() | C_LO1 | C_PV1, code.GetWeight() + 2, country,
                  passValue);
  return true;
}

bool BuildLine30(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                 ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line);
  TextSegment province;
  TakeGrammarPrefix(rest, province, ProvinceGrammar, kLineBothPasses);
  SetLineSlot(v, kLineProvince1, province);
  v.Trailing[kProvinceLevelsWord] = 1;
  TextSegment locality;
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineBothPasses);
  SetLineSlot(v, kLineLocality1, locality);
  v.Trailing[kLocalityLevelsWord] = 1;
  TextSegment code;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  SetLineSlot(v, kLinePostalCode, code);
  // Whatever follows the code is stored as the country without asking the country grammar again.
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 30) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine30, &BuildLine30};

}  // namespace QV
