// Locality-line rule 40 (FRA, pass 2): a postal code of digit tokens in
// front of a locality, on a line loaded as a locality line or from a
// Locality element ("75008 PARIS", "75008PARIS"). It scores by what the
// postal-code and locality grammars make of the two parts and never fails
// once the parts are found. The parts are cut by tokens, so a code written
// together with the locality leaves the locality whole.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kLocalityLineOrigin = 8;
constexpr std::uint32_t kLocalityElementOrigin = 32;

// The leading run of digits-only tokens and the tokens after it.
void SplitDigitPart(const TokenRange& range, TokenRange& digits, TokenRange& rest) {
  std::uint64_t k = 0;
  while (k < range.GetCount() && range.GetToken(k).digitsOnly != 0) ++k;
  digits = TokenRange::ConstructSub(range, 0, k);
  rest = TokenRange::ConstructTail(range, k);
}

bool RecognizeLine40(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  if (segment.IsEmpty()) return false;
  const std::uint32_t origin = segment.GetOriginFlags();
  if (origin != kLocalityLineOrigin && origin != kLocalityElementOrigin) return false;
  TokenRange digits, rest;
  SplitDigitPart(segment, digits, rest);
  if (digits.IsEmpty()) return false;
  if (!rest.IsEmpty() && rest.GetJoinedToken().hasDigits != 0) return false;
  const bool code = GrammarAcceptsWhole(digits, PostalCodeGrammar, kLineBothPasses);
  const bool locality = GrammarAcceptsWhole(rest, LocalityGrammar, kLineBothPasses);
  std::int32_t score = 40;
  if (code && locality) {
    score = 100;
  } else if (locality) {
    score = 80;
  } else if (code) {
    score = 60;
  }
  segment.SetScore(static_cast<std::int32_t>(passValue), score, 0);
  segment.AddHint(C_PC | C_LO1 | C_LO2 | C_LO3 | C_LO4 | C_LO5 | C_LO6, 2);
  return true;
}

bool BuildLine40(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                 GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  ClearLineSlots(static_cast<LocalityLineValue&>(value), line);
  TokenRange digits, rest;
  SplitDigitPart(line, digits, rest);
  AddPart(results, &GrammarResultSet::PostalCodeList, digits);
  AddPart(results, &GrammarResultSet::LocalityList, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 40) = {
    6, GrammarRule::kNoLimit, 2, 7, RULE_KIND_ANY, 2,
    &RecognizeLine40, &BuildLine40};

}  // namespace QV
