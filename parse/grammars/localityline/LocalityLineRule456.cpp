// Locality-line rule 456 (FRA, pass 2): a delivery service, then a
// locality line ("TSA 1234 75008 PARIS"); text after the locality line is
// allowed and ends up in the locality (or the country).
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

// Takes a delivery service from the front, then needs a locality line right behind it. Recognition
// checks only that such a line starts there, not that it reaches the end. The build therefore
// works from the full line: it removes the service, a country at the end and a leading digit
// group, and gives all remaining text to the locality.
bool RecognizeLine456(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  if (!PassesOriginTest(segment, parser)) return false;
  TextSegment service, lineRest;
  TakeGrammarPrefixEither(segment, service, DeliveryServiceGrammar);
  if (service.HasNoUnits() || segment.HasNoUnits()) return false;
  TakeGrammarPrefixEither(segment, lineRest, LocalityLineGrammar);
  // The segment may still hold text at this point, and that does not reject the line.
  if (lineRest.HasNoUnits()) return false;
  SetLineHints(segment, service.GetHintMask() | lineRest.GetHintMask(),
               service.GetWeight() + lineRest.GetWeight());
  SetFrenchLineScore(segment, passValue);
  return true;
}

bool BuildLine456(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                  GrammarResultSet* results, ParseWorkspace* ws, GeneralParser& parser,
                  GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), service, country;
  TakeGrammarPrefixEither(rest, service, DeliveryServiceGrammar);
  AddPart(results, &GrammarResultSet::DeliveryServiceList, service);
  // Taken before the code and locality, so that a closing country does not become part of the
  // locality slot.
  TakeGrammarSuffix(rest, country, CountryGrammar, kLineFirstPass);
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, country);
  SetLineSlot(v, kLinePostalCode,
              rest.TakeLongestPrefixWhere(IsDigitGroupsToken, ws, parser, 0, 1));
  // "TSA 1234 75008 PARIS" leaves "PARIS" here; text following the locality would stay attached to
  // it.
  SetLineSlot(v, kLineLocality1, rest);
  v.Trailing[kLocalityLevelsWord] = 1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 456) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeLine456, &BuildLine456};

}  // namespace QV
