// Sub-building rule 11: a floor number with its ordinal sign, then marker
// words and a number ("PISO 2º APTO 301"); the floor becomes a value of its
// own.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

bool IsOrdinalSign(const TokenEntry& t) {
  // The length test comes first, so that a first unit exists when it is read below.
  if (t.text.GetCharLength() != 1) return false;
  const char16_t c = t.text.GetUnits()[0];
  return c == u'\u00AA' || c == u'\u00B0' || c == u'\u00BA';
}

// An empty text counts as blanks too, so a number and its sign may be written together or apart.
bool IsBlanksOnly(const UniString& s) {
  for (std::uint32_t i = 0; i < s.GetUnitLength(); ++i) {
    if (s.GetUnits()[i] != u' ') return false;
  }
  return true;
}

void DropFloorWord(TokenRange& rest) {
  // The word is optional. Recognizer and builder both drop it through this function, so the floor
  // number is token 0 in both.
  if (rest.GetFirstToken().matchText.EqualsAscii("PISO")) rest.DropFront(1);
}

bool RecognizeSubBuilding11(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  DropFloorWord(rest);
  // Only blanks may stand between the number and its sign: "2º" and "2 º" pass, "2-º" does not.
  if (!IsBlanksOnly(rest.GetToken(0).trailingSeparators)) return false;
  if (rest.GetToken(0).digitsOnly == 0 || !IsOrdinalSign(rest.GetToken(1))) return false;
  // Removes the number and its sign, which are two separate tokens, so that the marker search
  // starts at "APTO".
  rest.DropFront(2);
  const TokenRange marker = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace,
                                                        parser, kSubBuildingAnyLength, 1);
  // The marker words are what divide the floor from the unit, so "2º 301" without them is refused.
  if (marker.IsEmpty() || rest.IsEmpty()) return false;
  // An optional number sign is skipped; the cut range is not needed, only the shortened rest.
  rest.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, kSubBuildingAnyLength, 1);
  if (rest.GetCount() != 1 || rest.GetToken(0).digitsOnly == 0) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding11(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet* results, ParseWorkspace* workspace,
                        GeneralParser& parser, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  DropFloorWord(rest);
  // The floor has to be handed over before the next line drops its tokens. For "PISO 2º APTO 301"
  // the pending value covers "2º", without the word "PISO".
  AddPendingSubBuilding(results, TokenRange::ConstructSub(rest, 0, 2));
  rest.DropFront(2);
  const TokenRange marker = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace,
                                                        parser, kSubBuildingAnyLength, 1);
  sub.Text4() = marker.GetText(0);
  // With the floor and the marker gone, the rest is the unit: "301" in the same example, with
  // "APTO" in Text4. A number sign after the marker is not cut separately here.
  sub.Text2() = rest.GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 11) = {
    4, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding11, &BuildSubBuilding11};

}  // namespace QV
