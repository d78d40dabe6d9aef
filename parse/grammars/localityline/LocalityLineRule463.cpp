// Locality-line rule 463 (no list, pass 2): a postal code, any text, the
// marker word, an optional number and an optional country
// ("75008 PARIS CEDEX 08 FRANCE").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/RuleSupport.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Wraps the marker-word test in the signature the suffix search expects. Recognition uses it after
// cutting a country from the end and a postal code from the front, and accepts if some text is
// left before the marker. That text is not checked against the locality grammar. The build takes
// the code and country again but leaves marker and number in the locality.
bool IsMarkerWordToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  return IsLexiconClass20000Value100Token(s);
}

bool RecognizeLine463(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  if (!PassesOriginTest(segment, parser)) return false;
  constexpr std::int32_t kLeastCodeScore = 80;
  TextSegment country, code;
  // Has to come before the marker search, which looks only at the end of the segment.
  TakeGrammarSuffix(segment, country, CountryGrammar, kLineFirstPass);
  TakeGrammarPrefix(segment, code, PostalCodeGrammar, kLineFirstPass);
  if (code.HasNoUnits() || code.GetScore() < kLeastCodeScore) return false;
  // The number stands behind the marker, so it is removed first; finding none is fine.
  segment.TakeLongestSuffixWhere(IsMarkedNumberToken, ws, parser, 0, 1);
  // From "75008 PARIS CEDEX 08 FRANCE" the text here is "PARIS CEDEX", and taking the marker
  // leaves "PARIS". "75008 CEDEX 08" fails because nothing would remain.
  if (segment.TakeLongestSuffixWhere(IsMarkerWordToken, ws, parser, 0, 1).HasNoUnits() ||
      segment.HasNoUnits()) {
    return false;
  }
  SetLineHints(segment, C_LO1 | C_PC, 2);
  SetFrenchLineScore(segment, passValue);
  return true;
}

bool BuildLine463(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                  GrammarResultSet* results, ParseWorkspace* ws, GeneralParser& parser,
                  GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  (void)ws;
  (void)parser;
  (void)results;
  TextSegment rest(line), code, country;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  SetLineSlot(v, kLinePostalCode, code);
  TakeGrammarSuffix(rest, country, CountryGrammar, kLineFirstPass);
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, country);
  // The example line gives "PARIS CEDEX 08". Unlike rule 462, this build does not set the locality
  // level word itself.
  SetLineSlot(v, kLineLocality1, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 463) = {6,
                                                    GrammarRule::kNoLimit,
                                                    3,
                                                    GrammarRule::kNoLimit,
                                                    RULE_KIND_ANY,
                                                    2,
                                                    &RecognizeLine463,
                                                    &BuildLine463};

}  // namespace QV
