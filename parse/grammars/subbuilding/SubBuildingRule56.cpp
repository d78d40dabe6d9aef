// Sub-building rule 56: marker words and a one-letter unit ("APT A"); not a
// one-letter marker with a one-letter unit, nor a letter in brackets.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts marker words with a single letter after them and stores marker and letter apart. The
// recognizer takes the longest marker prefix and tests the one unit that is left. The builder
// takes the same prefix with the same limits, so its cut falls where the recognizer's did.
bool IsBlankOrEmpty(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    if (text.CodePointAt(i) != u' ') return false;
  }
  return true;
}

bool RecognizeSubBuilding56(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment marker = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace,
                                                         parser, kSubBuildingAnyLength, 1);
  // Both sides are needed: a marker with nothing after it fails, and so does one followed by two
  // units.
  if (marker.HasNoUnits() || rest.GetUnitCount() != 1) return false;
  const TokenEntry& letter = rest.GetUnitToken(0);
  // Only blanks may stand before the letter, so an opening bracket among its leading separators
  // refuses "APT (A)".
  if (letter.lettersOnly == 0 || letter.text.GetCharLength() > 1 ||
      !IsBlankOrEmpty(letter.leadingSeparators)) {
    return false;
  }
  // Two single letters in a row, as in "L A", are too little to tell a marker from a unit.
  if (marker.GetMatchText().GetCharLength() == 1 && rest.GetMatchText().GetCharLength() == 1) {
    return false;
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding56(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TextSegment rest(segment);
  // The marker goes to Text4 here, and taking it leaves only the letter in rest for Text2.
  sub.Text4() = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                            kSubBuildingAnyLength, 1)
                    .GetText(0);
  sub.Text2() = rest.GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 56) = {
    2, 20, 2, 4, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding56, &BuildSubBuilding56};

}  // namespace QV
