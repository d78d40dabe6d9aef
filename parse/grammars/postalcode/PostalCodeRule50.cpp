// A former East or West German code: "O" or "W" and four digits ("O-1234").
#include "parse/grammars/postalcode/MarkedDigitGroupCode.h"
#include "parse/grammars/postalcode/SpecialShapeCode.h"
#include "text/CharClass.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule50(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  // A mark alone is refused here, before token 0 and the tail starting at token 1 are read.
  if (segment.GetCount() < 2) return false;
  const UniString& mark = segment.GetToken(0).matchText;
  if (!mark.EqualsAscii("W") && !mark.EqualsAscii("O")) return false;
  const UniString& rest = TokenRange::ConstructTail(segment, 1).GetMatchText();
  // The class flags must equal the digit class exactly, not merely contain it, so a letter among
  // the four characters refuses the code: "O" with "1234" passes, "O" with "123A" does not.
  if (rest.GetCharLength() != 4 || rest.GetClassFlags() != CharClassOf('0')) return false;
  AcceptWithWeightOne(segment);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 50) = {
    1, 10, 1, 6, RULE_KIND_ANY, 1, &RecognizePostalCodeRule50,
    &BuildWholeCode};

}  // namespace QV
