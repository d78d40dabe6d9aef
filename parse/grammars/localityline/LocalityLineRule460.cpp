// Locality-line rule 460 (FRA, pass 2): a two-character number group, a
// known locality, the marker word, an optional number and an optional
// country ("75 PARIS CEDEX 08"). The build keeps the marker and its number
// inside the locality and writes no level word.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLine460(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  if (!PassesOriginTest(segment, parser)) return false;
  const TextSegment number = segment.TakeLongestPrefixWhere(IsDigitGroupsToken, ws, parser, 0, 1);
  if (number.HasNoUnits() || !IsTwoCharacterPiece(number)) return false;
  TextSegment country, locality;
  TakeGrammarSuffix(segment, country, CountryGrammar, kLineFirstPass);
  if (!TakeMarkerTail(segment, ws, parser)) return false;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  if (locality.HasNoUnits() || !locality.HasSpanFlag10() || !segment.HasNoUnits()) return false;
  SetLineHints(segment, C_LO1 | C_PC, 2);
  SetFrenchLineScore(segment, passValue);
  return true;
}

bool BuildLine460(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                  GrammarResultSet* results, ParseWorkspace* ws, GeneralParser& parser,
                  GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  (void)results;
  TextSegment rest(line), code, country;
  SetLineSlot(v, kLinePostalCode,
              rest.TakeLongestPrefixWhere(IsMarkedNumberToken, ws, parser, 0, 1));
  TakeGrammarSuffix(rest, country, CountryGrammar, kLineFirstPass);
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, country);
  SetLineSlot(v, kLineLocality1, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 460) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeLine460, &BuildLine460};

}  // namespace QV
