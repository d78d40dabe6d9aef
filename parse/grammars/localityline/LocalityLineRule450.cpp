// Locality-line rule 450 (FRA, pass 2): a two-character number, a known
// locality and an optional country ("75 PARIS", "#8 PARIS FRANCE").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Reads a short French line from front to back: a two-character number, a locality, then a country
// if one follows. Recognition takes each piece off the segment and accepts only when nothing is
// left over. The build runs the same takes in the same order on a copy of the line, so it can rely
// on that result without testing it again.
bool RecognizeLine450(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  if (!PassesOriginTest(segment, parser)) return false;
  const TextSegment number = segment.TakeLongestPrefixWhere(IsMarkedNumberToken, ws, parser, 0, 1);
  // Both parts of the test matter: "75" and "#8" pass, while a longer number such as "75008" is
  // turned down here.
  if (number.HasNoUnits() || !IsTwoCharacterPiece(number)) return false;
  TextSegment locality, country;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  // Being readable by the locality grammar is not enough; the piece must also carry span flag 10.
  if (locality.HasNoUnits() || !locality.HasSpanFlag10()) return false;
  TakeGrammarPrefix(segment, country, CountryGrammar, kLineFirstPass);
  if (!segment.HasNoUnits()) return false;
  segment.AddHint(C_LO1 | C_PC, 2);
  if (!country.HasNoUnits()) segment.AddHint(C_CO | C_ISO, 1);
  SetFrenchLineScore(segment, passValue);
  return true;
}

bool BuildLine450(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                  GrammarResultSet* results, ParseWorkspace* ws, GeneralParser& parser,
                  GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), locality;
  SetLineSlot(v, kLinePostalCode,
              rest.TakeLongestPrefixWhere(IsMarkedNumberToken, ws, parser, 0, 1));
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineFirstPass);
  SetLineSlot(v, kLineLocality1, locality);
  v.Trailing[kLocalityLevelsWord] = 1;
  // Recognition left nothing after the country, so whatever follows the locality here is the
  // country.
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, rest);
  (void)results;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 450) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeLine450, &BuildLine450};

}  // namespace QV
