// Locality-line rule 519 (no list): a known locality, a postal code and an
// optional country ("BERLIN 10115"). The build appends the pieces to the
// result set and leaves the value's slots empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLine519(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  (void)parser;
  TextSegment code, locality, country;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  if (locality.HasNoUnits() || !locality.HasSpanFlag10()) return false;
  if (!TakeReliableCode(segment, code, true)) return false;
  if (!TakeOptionalCountry(segment, country)) return false;
  segment.AddHint(code.GetHintMask() | C_LO1, code.GetWeight() + 1);
  if (!country.HasNoUnits()) segment.AddHint(C_CO | C_ISO, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine519(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                  GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  ClearLineSlots(static_cast<LocalityLineValue&>(value), line);
  TextSegment rest(line), locality, code;
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineBothPasses);
  AppendLineLocality(results, locality, 1, C_LO1);
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineBothPasses);
  AppendLinePostalCode(results, code, 1);
  if (!rest.HasNoUnits()) AppendLineCountry(results, rest, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 519) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine519, &BuildLine519};

}  // namespace QV
