// Locality-line rule 412 (no list): a known locality, the marker word, an
// optional number, a country and a postal code
// ("PARIS CEDEX 08 FRANCE 75008").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Peels the postal code, the country and the marker tail from the back, then requires a flagged
// locality to fill the rest. The order follows the text from its end, so the country can be found
// only once the code is gone. The builder passes the whole line to the helper it shares with rule
// 410.
bool RecognizeLine412(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  if (!PassesOriginTest(segment, parser)) return false;
  TextSegment code, country;
  if (!TakeReliableCode(segment, code, false)) return false;
  TakeGrammarSuffix(segment, country, CountryGrammar, kLineFirstPass);
  // The country is compulsory here, and text must remain in front of it for the locality and
  // marker.
  if (country.HasNoUnits() || segment.HasNoUnits()) return false;
  if (!TakeMarkerTail(segment, ws, parser)) return false;
  TextSegment locality;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  if (locality.HasNoUnits() || !locality.HasSpanFlag10() || !segment.HasNoUnits()) return false;
  // Since the country is certain at this point, its bits are always set and the weight is 3, one
  // for each of the three parts.
  SetLineHints(segment, C_CO | C_ISO | C_LO1 | C_PC, 3);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine412(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                  ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  BuildCodeCountryAndLocality(line, v, false);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 412) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine412, &BuildLine412};

}  // namespace QV
