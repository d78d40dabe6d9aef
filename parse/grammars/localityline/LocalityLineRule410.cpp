// Locality-line rule 410 (no list): a postal code, a known locality, the
// marker word, an optional number and an optional country
// ("75008 PARIS CEDEX 08").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Peels a line from both ends until only the locality is left: the code from the front, then the
// country and the marker tail from the back. The locality must be flagged and use up the
// remainder. The builder leaves the splitting to a helper shared with rule 412.
bool RecognizeLine410(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  if (!PassesOriginTest(segment, parser)) return false;
  TextSegment code, country;
  if (!TakeReliableCode(segment, code, true)) return false;
  // The country goes before the marker tail because it stands last; after this cut the marker and
  // its number are at the end.
  TakeGrammarSuffix(segment, country, CountryGrammar, kLineFirstPass);
  if (!TakeMarkerTail(segment, ws, parser)) return false;
  TextSegment locality;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  if (locality.HasNoUnits() || !locality.HasSpanFlag10() || !segment.HasNoUnits()) return false;
  // The hints are the same with or without a country, which is cut off but never reported.
  SetLineHints(segment, C_LO1 | C_PC, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine410(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                  ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  BuildCodeCountryAndLocality(line, v, true);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 410) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine410, &BuildLine410};

}  // namespace QV
