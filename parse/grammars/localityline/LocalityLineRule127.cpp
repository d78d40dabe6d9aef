// Locality-line rule 127 (PHL): a postal code, a second-level province and
// an optional country ("1630 TAGUIG"); the province becomes the line's
// first province level.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Takes code, then province, then country from the front of the segment, each cut starting where
// the last one ended. The segment is used up on the way, so hints and score are set on it after
// its units are gone.
bool RecognizeLine127(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                      std::uint32_t passValue) {
  TextSegment code, province, country;
  if (!TakeReliableCode(segment, code, true)) return false;
  TakeGrammarPrefix(segment, province, ProvinceGrammar, kLineBothPasses);
  // This is a bit test, so a province whose mask holds further levels still passes as long as
  // C_PV2 is among them.
  if (province.HasNoUnits() || (province.GetHintMask() & C_PV2) == 0) return false;
  TakeGrammarPrefix(segment, country, CountryGrammar, kLineFirstPass);
  if (!segment.HasNoUnits()) return false;
  // Passes on C_PV2 alone instead of the province's whole mask, so its other level bits do not
  // reach the segment. A code of weight 1 gives 2 here.
  segment.AddHint(code.GetHintMask() | C_PV2, code.GetWeight() + 1);
  if (!country.HasNoUnits()) segment.AddHint(C_CO | C_ISO, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

// Finds the pieces again on a copy of the line, because the recognizer hands over no cut
// positions. The code has to come off first, since the province is looked for at the front of what
// remains.
bool BuildLine127(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                  ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), code, province;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  SetLineSlot(v, kLinePostalCode, code);
  TakeGrammarPrefix(rest, province, ProvinceGrammar, kLineBothPasses);
  SetLineSlot(v, kLineProvince1, province);
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 127) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine127, &BuildLine127};

}  // namespace QV
