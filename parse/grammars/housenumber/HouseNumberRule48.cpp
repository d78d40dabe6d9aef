// Numbers up to a "/", then numbers or short suffixes ("12/3", "12/3A",
// "12/3 B").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// The count of leading number tokens up to and including the first one
// followed by exactly "/"; 0 when a non-number comes first or none is.
std::uint64_t SlashAfterNumbers(const TokenRange& range) {
  for (std::uint64_t i = 0; i < range.GetCount(); ++i) {
    // A non-number ends the search at once, so a slash further on cannot count.
    if (!IsNumberTokenAt(range, i)) return 0;
    // The separator must be the slash alone; any other lets the scan go on to the next number.
    // "12/3" gives 1, "12 14/3" gives 2.
    if (range.GetToken(i).trailingSeparators.EqualsAscii("/")) return i + 1;
  }
  return 0;
}

// Works on a copy without the sign, so the split index counts from the first number, not from the
// sign.
bool RecognizeHouseNumberRule48(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  TakeNumberSign(rest, workspace, parser);
  if (rest.GetCount() < 2) return false;
  const std::uint64_t split = SlashAfterNumbers(rest);
  if (split == 0) return false;
  // In "12/3A" the split is 1, so "3" passes as a number and "A" as a short word. "12/3 ABC" fails
  // on its three-letter word.
  for (std::uint64_t i = split; i < rest.GetCount(); ++i) {
    if (!IsNumberTokenAt(rest, i) &&
        !(IsWordTokenAt(rest, i) && rest.GetToken(i).matchText.GetCharLength() <= 2)) {
      return false;
    }
  }
  segment.AddHint(D_SBLDG | D_NR, 2 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule48(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TokenRange rest(segment);
  const TokenRange sign = TakeNumberSign(rest, workspace, parser);
  if (!sign.GetMatchText().IsEmpty()) MarkerText(value) = sign.GetText(0);
  // The sign was removed as in the recogniser, so the search finds the same split: for "12/3 B"
  // the number text comes from token 0 and the sub-building piece from tokens 1 and 2.
  const std::uint64_t split = SlashAfterNumbers(rest);
  NumberText(value) = TokenRange::ConstructSub(rest, 0, split).GetText(0);
  AddSubBuildingPiece(results, TokenRange::ConstructTail(rest, split));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 48) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule48,
    &BuildHouseNumberRule48};

}  // namespace QV
