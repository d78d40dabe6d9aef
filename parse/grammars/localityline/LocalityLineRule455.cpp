// Locality-line rule 455 (FRA, pass 2): a locality line, then a delivery
// service ("75008 PARIS CEDEX 08 TSA 1234"); nothing may stand between.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Peels a delivery service off the end of the line and requires the text before it to be one
// complete locality line. The service has to go first: it exposes the end of the locality line and
// gives the nested LocalityLineGrammar shorter text. The build takes the same service again, files
// it as a separate part, and splits the remainder into country, postal code and locality.
bool RecognizeLine455(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  if (!PassesOriginTest(segment, parser)) return false;
  TextSegment service, lineRest;
  TakeGrammarSuffixEither(segment, service, DeliveryServiceGrammar);
  if (service.HasNoUnits() || segment.HasNoUnits()) return false;
  TakeGrammarPrefixEither(segment, lineRest, LocalityLineGrammar);
  if (lineRest.HasNoUnits() || !segment.HasNoUnits()) return false;
  // Both parts count in full: masks are joined and weights added, so weights 1 and 2 give 3.
  SetLineHints(segment, service.GetHintMask() | lineRest.GetHintMask(),
               service.GetWeight() + lineRest.GetWeight());
  SetFrenchLineScore(segment, passValue);
  return true;
}

bool BuildLine455(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                  GrammarResultSet* results, ParseWorkspace* ws, GeneralParser& parser,
                  GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), service, country;
  TakeGrammarSuffixEither(rest, service, DeliveryServiceGrammar);
  AddPart(results, &GrammarResultSet::DeliveryServiceList, service);
  // The country can be found at the end only once the service is gone.
  TakeGrammarSuffix(rest, country, CountryGrammar, kLineFirstPass);
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, country);
  SetLineSlot(v, kLinePostalCode,
              rest.TakeLongestPrefixWhere(IsDigitGroupsToken, ws, parser, 0, 1));
  // For "75008 PARIS CEDEX 08 TSA 1234" this is "PARIS CEDEX 08", as service and code are already
  // taken.
  SetLineSlot(v, kLineLocality1, rest);
  v.Trailing[kLocalityLevelsWord] = 1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 455) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeLine455, &BuildLine455};

}  // namespace QV
