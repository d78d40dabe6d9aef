// Locality-line rule 34 (DEU): a part of digits only, then a locality
// ("10115 BERLIN"); no country is looked for.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Splits a line into leading digits and a trailing locality. The locality grammar cuts its part
// from the back, and what stays in front has to be all digits. The postal-code grammar is not
// consulted in either method, so the digits are judged by their characters alone. The builder
// repeats the cut and stores both parts in slots.
bool RecognizeLine34(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  TextSegment locality;
  TakeGrammarSuffix(segment, locality, LocalityGrammar, kLineFirstPass);
  if (locality.HasNoUnits() || segment.HasNoUnits()) return false;
  // For "10115 BERLIN" the joined token is "10115"; a front part such as "D 10115" fails because
  // of its letter.
  if (segment.GetJoinedToken().digitsOnly == 0) return false;
  // Only the locality's hints are added; the digit part contributes neither a bit nor weight.
  segment.AddHint(locality.GetHintMask(), locality.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine34(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                 ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line);
  TextSegment locality;
  TakeGrammarSuffix(rest, locality, LocalityGrammar, kLineFirstPass);
  SetLineSlot(v, kLineLocality1, locality);
  SetLineSlot(v, kLinePostalCode, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 34) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine34, &BuildLine34};

}  // namespace QV
