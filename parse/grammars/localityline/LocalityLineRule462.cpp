// Locality-line rule 462 (FRA, pass 2): a postal code, a known locality and
// further text ("75008 PARIS 8E ARRONDISSEMENT"); the locality keeps the
// text after it. Scores 60.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Accepts a well-scored postal code and a known locality only when more text follows them.
// Recognition separates the locality from that text to check it, but the build removes just the
// code and keeps everything else together as the locality. The score is set here directly instead
// of through SetFrenchLineScore.
bool RecognizeLine462(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  (void)ws;
  if (!PassesOriginTest(segment, parser)) return false;
  constexpr std::int32_t kLeastCodeScore = 80;
  TextSegment code, locality;
  TakeGrammarPrefix(segment, code, PostalCodeGrammar, kLineFirstPass);
  // A code scoring 79 is rejected and one scoring 80 passes.
  if (code.HasNoUnits() || code.GetScore() < kLeastCodeScore) return false;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  // The last test turns down a plain "75008 PARIS", which has nothing after the locality.
  if (locality.HasNoUnits() || !locality.HasSpanFlag10() || segment.HasNoUnits()) return false;
  segment.AddHint(code.GetHintMask() | C_LO1, code.GetWeight() + 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine462(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                  GrammarResultSet* results, ParseWorkspace* ws, GeneralParser& parser,
                  GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  (void)results;
  (void)ws;
  (void)parser;
  TextSegment rest(line), code;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  SetLineSlot(v, kLinePostalCode, code);
  // "75008 PARIS 8E ARRONDISSEMENT" gives "PARIS 8E ARRONDISSEMENT", because the locality grammar
  // is not run again.
  SetLineSlot(v, kLineLocality1, rest);
  v.Trailing[kLocalityLevelsWord] = 1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 462) = {
    2, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeLine462, &BuildLine462};

}  // namespace QV
