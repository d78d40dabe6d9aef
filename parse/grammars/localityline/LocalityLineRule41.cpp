// Locality-line rule 41 (IND): a postal code, a dependent-locality name and
// an optional country ("110001 CONNAUGHT PLACE"); the locality is written
// with level word 2.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Reads a postal code and a dependent-locality name from the front and lets only a whole country
// follow. Each accepted part adds its own hints and weight to the segment. The builder repeats the
// code and locality cuts on a copy and stores whatever remains as the country.
bool RecognizeLine41(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  TextSegment code, locality;
  if (!TakeReliableCode(segment, code, true)) return false;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  // The name must carry span flag 20; flag 10, which the known-locality rules ask for, is not
  // enough here.
  if (!locality.HasSpanFlag20()) return false;
  if (!segment.HasNoUnits()) {
    TextSegment country;
    if (!GrammarAcceptsWhole(segment, CountryGrammar, kLineFirstPass, &country)) return false;
    // The country's hints go in first and the other parts' are added below, so a line without a
    // country simply lacks them.
    segment.AddHint(country.GetHintMask(), country.GetWeight());
  }
  segment.AddHint(locality.GetHintMask() | code.GetHintMask(),
                  locality.GetWeight() + code.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine41(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                 ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line);
  TextSegment code;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  SetLineSlot(v, kLinePostalCode, code);
  TextSegment locality;
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineFirstPass);
  SetLineSlot(v, kLineLocality1, locality);
  // The name sits in the first locality slot, and this word alone marks it as level 2 instead of
  // level 1.
  v.Trailing[kLocalityLevelsWord] = 2;
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 41) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine41, &BuildLine41};

}  // namespace QV
