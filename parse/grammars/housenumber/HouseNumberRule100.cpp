// A house number of up to four tokens, a slash and a unit ("12/3/4",
// "12a/3", "12-14/3"), second pass.
#include "parse/RuleSupport.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSplitters.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool HasNoDashOrSlash(const TokenEntry& t) {
  return t.trailingSeparators.FindChar(u'-', 0) < 0 && t.trailingSeparators.FindChar(u'/', 0) < 0;
}

// The place d of the first token followed by "/" when the tokens up to it
// have one of the house-number shapes and something follows; -1 otherwise.
std::int32_t SlashUnitSplit(const TokenRange& range) {
  const std::int32_t d = FindSeparatorChar(range, u'/');
  if (d < 0 || d > 3 || static_cast<std::uint64_t>(d) + 1 >= range.GetCount()) return -1;
  bool shaped = false;
  if (d == 0) {
    shaped = IsNumberTokenAt(range, 0);
  } else if (d == 1) {
    const TokenEntry& t1 = range.GetToken(0);
    const std::uint64_t letters = TokenLengthAt(range, 1);
    shaped =
        (t1.digitsOnly != 0 && HasNoDashOrSlash(t1) && IsWordTokenAt(range, 1) && letters <= 3) ||
        (t1.lettersOnly != 0 && t1.text.GetCharLength() == 1 && HasNoDashOrSlash(t1) &&
         IsNumberTokenAt(range, 1)) ||
        (t1.digitsOnly != 0 && t1.trailingSeparators.FindChar(u'-', 0) >= 0 &&
         t1.trailingSeparators.FindChar(u'/', 0) < 0 && IsNumberTokenAt(range, 1));
  } else if (d == 2) {
    const TokenEntry& a = range.GetToken(0);
    const TokenEntry& b = range.GetToken(1);
    const TokenEntry& c = range.GetToken(2);
    shaped = MatchDashSlashShape1(a, b, c) || MatchDashSlashShape2(a, b, c) ||
             MatchDashSlashShape3(a, b, c) || MatchDashSlashShape6(a, b, c);
  } else {
    const TokenEntry& a = range.GetToken(0);
    const TokenEntry& b = range.GetToken(1);
    const TokenEntry& c = range.GetToken(2);
    const TokenEntry& e = range.GetToken(3);
    shaped = MatchDashSlashShape4(a, b, c, e) || MatchDashSlashShape5(a, b, c, e) ||
             MatchDashSlashShape7(a, b, c, e) || MatchDashSlashShape8(a, b, c, e);
  }
  return shaped ? d : -1;
}

bool RecognizeHouseNumberRule100(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                 GrammarRunState&, std::uint32_t passValue) {
  const std::int32_t d = SlashUnitSplit(segment);
  if (d < 0) return false;
  segment.AddHint(D_NR, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule100(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  const std::int32_t d = SlashUnitSplit(segment);
  if (d < 0) return false;
  const std::uint64_t head = static_cast<std::uint64_t>(d) + 1;
  UniString number = TokenRange::ConstructSub(segment, 0, head).GetText(0);
  number.RemoveCodePoint('/');
  NumberText(value) = number;
  AddSubBuildingPiece(results, TokenRange::ConstructTail(segment, head));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 100) = {
    1, 18, 1, 5, RULE_KIND_ANY, 2, &RecognizeHouseNumberRule100,
    &BuildHouseNumberRule100};

}  // namespace QV
