// Locality-line rule 400 (no list): a postal code, a known locality and an
// optional country ("75008 PARIS FRANCE"). Run as a second variant it
// tests neither the locality nor the country.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Reads a postal code, then a locality, then perhaps a country, all from the front. On pass 1 the
// locality must be a flagged one and any remainder must be a whole country; on other passes both
// tests are skipped, but the locality grammar must then leave nothing over. The builder repeats
// the cuts on a copy and fills the slots.
bool RecognizeLine400(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  if (!PassesOriginTest(segment, parser)) return false;
  TextSegment code, locality;
  if (!TakeReliableCode(segment, code, true)) return false;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  const bool firstPass = passValue == 1;
  if (firstPass && (locality.HasNoUnits() || !locality.HasSpanFlag10())) return false;
  if (firstPass && !segment.HasNoUnits()) {
    if (!GrammarAcceptsWhole(segment, CountryGrammar, kLineFirstPass)) return false;
    segment.AddHint(C_CO | C_ISO, 1);
    // The country has been accepted whole, so its units are dropped here; otherwise the
    // empty-segment test below would refuse "75008 PARIS FRANCE".
    segment.DropFrontUnits(segment.GetUnitCount());
  }
  if (!segment.HasNoUnits()) return false;
  segment.AddHint(code.GetHintMask() | C_LO1, code.GetWeight() + 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine400(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                  ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), code, locality;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  SetLineSlot(v, kLinePostalCode, code);
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineFirstPass);
  // When the locality grammar takes nothing, all the text after the code becomes the locality.
  // Clearing the rest then keeps the same text from also being stored as the country.
  if (locality.HasNoUnits()) {
    locality = rest;
    rest.Clear();
  }
  SetLineSlot(v, kLineLocality1, locality);
  v.Trailing[kLocalityLevelsWord] = 1;
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 400) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine400, &BuildLine400};

}  // namespace QV
