// Locality-line rule 11 (PHL; CZE as a second variant): a postal code and a
// dependent locality ("1200 MAKATI"). The rest after the code must be a
// known table-5 name; for PHL the line must come from the third input line
// or later.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/LineRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kLeastCodeScore = 80;
constexpr std::uint64_t kLeastPhilippineOrigin = 2;

bool RecognizeLine11(TextSegment& segment, ParseWorkspace*, GeneralParser& parser, GrammarRunState&,
                     std::uint32_t passValue) {
  TokenRange rest(segment);
  if (parser.GetCountryIndex() == Country::kPHL && rest.GetOriginRef() < kLeastPhilippineOrigin) {
    return false;
  }
  TokenRange code;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  if (code.IsEmpty() || code.GetScore() < kLeastCodeScore || rest.IsEmpty()) return false;
  if (!rest.HasSpanFlag20()) return false;
  segment.AddHint(rest.GetHintMask() | code.GetHintMask(), rest.GetWeight() + code.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine11(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                 ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TokenRange rest(line), code;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  SetLineSlot(v, kLinePostalCode, code);
  SetLineSlot(v, kLineLocality2, rest);
  v.Trailing[kLocalityLevelsWord] = 2;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 11) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine11, &BuildLine11};

}  // namespace QV
