// Locality-line rule 10 (IND): a postal code, a locality and an optional
// country ("110001 NEW DELHI INDIA"). Unlike rule 5 the locality need not
// be a known place name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// The test against this is a strict less-than: a code scoring 80 passes and one scoring 79 fails
// the line.
constexpr std::int32_t kLeastCodeScore = 80;

// Cuts the pieces from the front of the segment itself, so a failure after the first cut leaves
// the caller with a shortened segment. The code is tested before the locality is looked for,
// because the locality is read from what the code leaves.
bool RecognizeLine10(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  TextSegment code, locality, country;
  TakeGrammarPrefix(segment, code, PostalCodeGrammar, kLineFirstPass);
  if (code.HasNoUnits() || code.GetScore() < kLeastCodeScore) return false;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  if (locality.HasNoUnits()) return false;
  TakeGrammarPrefix(segment, country, CountryGrammar, kLineFirstPass);
  // An absent country is fine, but words that neither the locality nor the country took refuse the
  // line.
  if (!segment.HasNoUnits()) return false;
  segment.AddHint(locality.GetHintMask() | code.GetHintMask(),
                  locality.GetWeight() + code.GetWeight());
  if (!country.HasNoUnits()) segment.AddHint(C_CO | C_ISO, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

// Repeats the recognizer's first two cuts on a copy, with the same grammars and pass, and leaves
// out its checks. It therefore relies on the line having been accepted before.
bool BuildLine10(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                 ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), code, locality;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineFirstPass);
  SetLineSlot(v, kLinePostalCode, code);
  SetLineSlot(v, kLineLocality1, locality);
  v.Trailing[kLocalityLevelsWord] = 1;
  // The country grammar is not run again: after code and locality, an accepted line has nothing
  // left but its country.
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 10) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine10, &BuildLine10};

}  // namespace QV
