// "BLOCK" and a three-digit code ("BLOCK 317").
#include "parse/ElementHints.h"
#include "parse/grammars/postalcode/MarkedDigitGroupCode.h"
#include "parse/grammars/postalcode/SpecialShapeCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule35(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  // The count is tested first because both tokens are read by index; a third token refuses the
  // segment.
  if (segment.GetCount() != 2 || !segment.GetToken(0).matchText.EqualsAscii("BLOCK")) return false;
  const TokenEntry& code = segment.GetToken(1);
  // Length and kind are both needed: "BLOCK 31" fails on length, "BLOCK 31A" on kind. The hint
  // below adds 1 to the weight instead of bringing the sum to 1.
  if (code.digitsOnly == 0 || code.matchText.GetCharLength() != 3) return false;
  segment.AddHint(C_PC, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 35) = {
    8, 10, 1, 2, RULE_KIND_ANY, 1, &RecognizePostalCodeRule35,
    &BuildWholeCode};

}  // namespace QV
