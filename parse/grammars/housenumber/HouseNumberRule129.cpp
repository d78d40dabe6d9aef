// A Spanish number, a dash and a short suffix group written without a gap
// ("12-4B", "12-B4").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Takes three tokens, or four when another number leads: a number with a hyphen after it, then two
// tokens with nothing between them, one a number and the other a word of at most three characters.
// The builder relies on that count to find the cut, giving the leading one or two tokens to the
// number and the last two to one sub-building, so "12-4B" becomes 12 and "4B".
bool RecognizeHouseNumberRule129(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                 GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (rest.GetCount() != 3 && rest.GetCount() != 4) return false;
  if (rest.GetCount() == 4) {
    if (!IsNumberTokenAt(rest, 0)) return false;
    rest.DropFront(1);
  }
  // A hyphen anywhere among the separators is enough, so "12 - 4B" passes this test too.
  if (!IsNumberTokenAt(rest, 0) || rest.GetToken(0).trailingSeparators.FindChar(u'-', 0) < 0) {
    return false;
  }
  rest.DropFront(1);
  if (!rest.GetToken(0).trailingSeparators.IsEmpty()) return false;
  for (std::uint64_t i = 0; i < 2; ++i) {
    if (!IsNumberTokenAt(rest, i) && !(IsWordTokenAt(rest, i) && TokenLengthAt(rest, i) <= 3)) {
      return false;
    }
  }
  // Exactly one of the two must be a number: "4B" and "B4" pass, "AB" fails.
  if (IsNumberTokenAt(rest, 0) == IsNumberTokenAt(rest, 1)) return false;
  segment.AddHint(D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule129(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  const std::uint64_t head = segment.GetCount() == 4 ? 2 : 1;
  UniString number = TokenRange::ConstructSub(segment, 0, head).GetText(0);
  // The hyphen follows the last head token, so it is trimmed in case the text carries it.
  number.TrimAnyOf(UniString::ConstructFromText("-", kCharsetLatin1));
  NumberText(value) = number;
  AddSubBuildingPiece(results, TokenRange::ConstructTail(segment, head), 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 129) = {
    2, 15, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule129,
    &BuildHouseNumberRule129};

}  // namespace QV
