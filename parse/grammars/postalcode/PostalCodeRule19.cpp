// An eight-position code: two non-digits, four digits and two non-digits;
// listed for no country.
#include "parse/grammars/CountryCodePrefixes.h"
#include "parse/grammars/postalcode/SpecialShapeCode.h"
#include "text/CharClass.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule19(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  UniString t;
  if (!PrepareCodeText(segment, 8, 8, t)) return false;
  const std::int32_t length = static_cast<std::int32_t>(t.GetCharLength());
  if (length < 6 || length > 9) return false;
  // A ninth character already uses up the one difference allowed, so the first eight must then fit
  // exactly.
  std::int32_t m = length == 9 ? 1 : 0;
  for (std::int32_t p = 0; p < length && p < 8; ++p) {
    const bool digit = (CharClassOf(t.CodePointAt(p)) & CC_DIGIT) != 0;
    const bool wantDigit = p >= 2 && p <= 5;
    // Differences count in both directions: "AB1234CD" gives 0, "A11234CD" gives 1 and passes,
    // "111234CD" gives 2 and is refused. Positions missing from a shorter text are not counted, so
    // "AB1234" gives 0.
    if (digit != wantDigit) ++m;
  }
  if (m > 1) return false;
  RescoreByLength(segment, static_cast<std::int32_t>(passValue), t, 8, -1);
  AcceptWithWeightOne(segment);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 19) = {
    6, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule19,
    &BuildPrefixSplitCode};

}  // namespace QV
