// A four-digit code with an optional letter after it; listed for no
// country.
#include "parse/grammars/CountryCodePrefixes.h"
#include "parse/grammars/postalcode/SpecialShapeCode.h"
#include "text/CharClass.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule24(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  UniString t;
  if (!PrepareCodeText(segment, 0, 5, t)) return false;
  const std::int32_t length = static_cast<std::int32_t>(t.GetCharLength());
  if (length < 3 || length > 6) return false;
  std::int32_t m = 0;
  // Positions a short text lacks are not counted, so "123" gives 0.
  for (std::int32_t p = 0; p < length && p < 4; ++p) {
    if ((CharClassOf(t.CodePointAt(p)) & CC_DIGIT) == 0) ++m;
  }
  if (m <= 1 && length > 4) {
    const std::uint32_t cp = t.CodePointAt(4);
    // A fifth character that is no letter is one difference, not a refusal: "12345" gives 1 and
    // still passes.
    if (!((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || cp > 0xBF)) ++m;
  }
  // A sixth character is not looked at but costs one difference. "1234AB" gives 0 + 1 and passes;
  // "12345B" gives 1 + 1 and is refused.
  if (m + (length == 6 ? 1 : 0) > 1) return false;
  RescoreByLength(segment, static_cast<std::int32_t>(passValue), t, 5, -1);
  AcceptWithWeightOne(segment);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 24) = {
    3, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule24,
    &BuildPrefixSplitCode};

}  // namespace QV
