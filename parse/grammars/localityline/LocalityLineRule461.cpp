// Locality-line rule 461 (no list, pass 2): any text, the marker word, an
// optional number, a postal code and an optional country
// ("PARIS CEDEX 08 75008").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Works from the end of the line inwards: optional country, postal code, then the marker with its
// number. The order is fixed, since each piece reaches the end only after the one behind it is
// gone. No locality grammar is run on the text in front. The build hands the whole line to a
// shared helper and adds no separate parts to the result set.
bool RecognizeLine461(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  if (!PassesOriginTest(segment, parser)) return false;
  TextSegment country, code;
  TakeGrammarSuffix(segment, country, CountryGrammar, kLineFirstPass);
  if (!TakeReliableCode(segment, code, false)) return false;
  if (!TakeMarkerTail(segment, ws, parser)) return false;
  // The hints stay the same whether or not a country was found.
  SetLineHints(segment, C_LO1 | C_PC, 2);
  SetFrenchLineScore(segment, passValue);
  return true;
}

bool BuildLine461(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                  ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  BuildCodeCountryAndLocality(line, v, false);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 461) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeLine461, &BuildLine461};

}  // namespace QV
