// Sub-building rule 54 (AGO, pass 2): a number and a letter or ordinal sign
// after a blank ("12 B", "3 º"); scores 90.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts a number followed by one letter or an ordinal sign, and stores the pair as one text. The
// recognizer checks the separators, the number and the second token in turn, and the builder adds
// no test of its own.
bool IsOrdinalSign(const UniString& text) {
  // The code points are the feminine and masculine ordinal signs and the degree sign, which looks
  // much like the masculine one.
  return text.GetCharLength() == 1 &&
         (text.FirstCodePoint() == 0x00AA || text.FirstCodePoint() == 0x00BA ||
          text.FirstCodePoint() == 0x00B0);
}

bool RecognizeSubBuilding54(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCount() != 2) return false;
  const TokenEntry& number = segment.GetToken(0);
  const TokenEntry& second = segment.GetToken(1);
  // Any character other than a blank refuses the match, so "12-B" fails. With no separator at all
  // the loop does not run, and the pair goes on to the next tests.
  for (std::uint32_t i = 0; i < number.trailingSeparators.GetCharLength(); ++i) {
    if (number.trailingSeparators.CodePointAt(i) != u' ') return false;
  }
  if (number.digitsOnly == 0) return false;
  const bool letter = second.lettersOnly != 0 && second.matchText.GetCharLength() == 1;
  if (!letter && !IsOrdinalSign(second.text)) return false;
  AddSubBuildingMatch(segment, passValue, 90, 60);
  return true;
}

bool BuildSubBuilding54(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  // The separator stays in the stored text, so "12 B" is kept as "12 B" and not as two parts.
  static_cast<SubBuildingValue&>(value).Text2() = segment.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 54) = {
    2, 6, 1, 2, RULE_KIND_ANY, 2,
    &RecognizeSubBuilding54, &BuildSubBuilding54};

}  // namespace QV
