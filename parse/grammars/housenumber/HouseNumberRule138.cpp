// A Hungarian house number, floor and door separated by "." ("12.4.3",
// "12.IV.3").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Reads from the back: a door number, a floor that is a number or a Roman numeral, and a house
// number, with "." after both the floor and the house number. In "12.IV.3" 3 is dropped, IV passes
// as a numeral and 12 is left for the grammar. The builder uses positions only: the last two
// tokens are sub-buildings and all before them is the number.
bool RecognizeHouseNumberRule138(TextSegment& segment, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (!IsNumberTokenAt(rest, rest.GetCount() - 1)) return false;
  rest.DropBack(1);
  if (rest.IsEmpty() || !SeparatorAfterIs(rest, rest.GetCount() - 1, ".")) return false;
  const std::uint64_t floor = rest.GetCount() - 1;
  bool roman = false;
  // A result of 0 from ParseRomanNumeral counts as no numeral.
  if (!IsNumberTokenAt(rest, floor) &&
      rest.GetToken(floor).matchText.ParseRomanNumeral(&roman) == 0) {
    return false;
  }
  rest.DropBack(1);
  if (rest.IsEmpty() || !SeparatorAfterIs(rest, rest.GetCount() - 1, ".")) return false;
  TokenRange number;
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixOf(number, HouseNumberGrammar, pass, false, true);
  // The fallback runs only if the grammar took nothing. A head it took in part does not get here
  // and fails on the tokens left over.
  if (number.IsEmpty())
    number = rest.TakeLongestPrefixWhere(&IsDottedNumberSegment, workspace, parser, 0, 1);
  if (number.IsEmpty() || !rest.IsEmpty()) return false;
  segment.AddHint(D_SBLDG | D_NR, 3 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildHouseNumberRule138(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  const std::uint64_t n = segment.GetCount();
  // Too few tokens for the positions below; the build succeeds with no fields set.
  if (n < 3) return true;
  AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, n - 1, 1), 2);
  AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, n - 2, 1), 1);
  UniString number = TokenRange::ConstructSub(segment, 0, n - 2).GetText(0);
  // The dot before the floor belongs to the number's last token, so "12." has to become "12".
  number.RemoveCodePoint('.');
  number.TrimIfSpaced();
  NumberText(value) = number;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 138) = {
    3, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule138,
    &BuildHouseNumberRule138};

}  // namespace QV
