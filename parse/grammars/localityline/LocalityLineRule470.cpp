// Locality-line rule 470 (no list, pass 2): the line that stands in the
// sixth input line of a French address is its locality line.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Accepts a line purely by its place in the input: the first token's origin decides, and no
// grammar looks at the text. All reading is left to the build, which removes country and digit
// group from either end and stores the remainder as the locality.
bool RecognizeLine470(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  (void)ws;
  (void)parser;
  constexpr std::uint64_t kLocalityLineOrigin = 6;
  // The empty test must come first, since token 0 exists only in a segment with units.
  if (segment.HasNoUnits() || segment.GetTokenAt(0, false).originReference != kLocalityLineOrigin) {
    return false;
  }
  // Only a locality is claimed, with weight 1, as no postal code was checked.
  SetLineHints(segment, C_LO1, 1);
  SetFrenchLineScore(segment, passValue);
  return true;
}

bool BuildLine470(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                  GrammarResultSet* results, ParseWorkspace* ws, GeneralParser& parser,
                  GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  (void)results;
  TextSegment rest(line), country, second;
  TakeGrammarSuffix(rest, country, CountryGrammar, kLineFirstPass);
  if (country.HasNoUnits()) TakeGrammarPrefix(rest, country, CountryGrammar, kLineFirstPass);
  SetLineSlot(v, kLineCountry, country);
  TakeGrammarSuffix(rest, second, CountryGrammar, kLineFirstPass);
  TextSegment code = rest.TakeLongestPrefixWhere(IsDigitGroupsToken, ws, parser, 0, 1);
  // The end is tried only if the front has no digits. In "PARIS 75008 FRANCE" the code is at the
  // end because the country is already gone.
  if (code.HasNoUnits()) code = rest.TakeLongestSuffixWhere(IsDigitGroupsToken, ws, parser, 0, 1);
  SetLineSlot(v, kLinePostalCode, code);
  SetLineSlot(v, kLineLocality1, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 470) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeLine470, &BuildLine470};

}  // namespace QV
