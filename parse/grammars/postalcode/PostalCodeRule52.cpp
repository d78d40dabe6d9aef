// A code of two parts written with "/", the first "E" or the second "V"
// ("E/1").
#include "parse/grammars/postalcode/MarkedDigitGroupCode.h"
#include "parse/grammars/postalcode/SpecialShapeCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule52(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCount() != 2) return false;
  const TokenEntry& first = segment.GetToken(0);
  if (!first.matchText.EqualsAscii("E") && !segment.GetToken(1).matchText.EqualsAscii("V")) {
    return false;
  }
  UniString separator(first.trailingSeparators);
  separator.RemoveCodePoint(' ');
  if (!separator.EqualsAscii("/")) return false;
  AcceptWithWeightOne(segment);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 52) = {
    3, 3, 1, 3, RULE_KIND_ANY, 1, &RecognizePostalCodeRule52,
    &BuildWholeCode};

}  // namespace QV
