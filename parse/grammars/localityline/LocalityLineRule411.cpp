// Locality-line rule 411 (no list): a known locality, the marker word, an
// optional number, a postal code and an optional country
// ("PARIS CEDEX 08 75008 FRANCE").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Peels the country, the postal code and the marker tail from the back, in that order, and
// requires a flagged locality to fill what remains. The origin test comes first, before anything
// is cut. The builder cuts only the country and the code from its copy of the line.
bool RecognizeLine411(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  if (!PassesOriginTest(segment, parser)) return false;
  TextSegment code, country;
  // The country is optional: if none is found the segment should already end in the code, which
  // the next step requires.
  TakeGrammarSuffix(segment, country, CountryGrammar, kLineFirstPass);
  if (!TakeReliableCode(segment, code, false)) return false;
  if (!TakeMarkerTail(segment, ws, parser)) return false;
  TextSegment locality;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  if (locality.HasNoUnits() || !locality.HasSpanFlag10() || !segment.HasNoUnits()) return false;
  SetLineHints(segment, C_LO1 | C_PC, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine411(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                  ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), code, country;
  TakeGrammarSuffix(rest, country, CountryGrammar, kLineFirstPass);
  TakeGrammarSuffix(rest, code, PostalCodeGrammar, kLineFirstPass);
  SetLineSlot(v, kLinePostalCode, code);
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, country);
  // The marker tail is not removed in the builder, so for "PARIS CEDEX 08 75008 FRANCE" the
  // locality slot receives "PARIS CEDEX 08".
  SetLineSlot(v, kLineLocality1, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 411) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine411, &BuildLine411};

}  // namespace QV
