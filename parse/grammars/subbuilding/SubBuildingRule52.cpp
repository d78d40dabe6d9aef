// Sub-building rule 52 (HUN): the storey word EM with its number ("EM 3"),
// or storey, EM and door after a house number of the same line
// ("2 EM 5"): the storey on level 1, the door a pending value on level 2.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Reads a storey written with EM in two shapes, told apart by the token count. Two tokens give the
// storey word and its number, while three give a storey number, EM and a door number. The
// recognizer and the builder both test the token shape, and the builder writes the storey into its
// own value and hands the door to the result set as a second one.
constexpr std::uint32_t kStoreyLevel = 1;
constexpr std::uint32_t kDoorLevel = 2;

bool IsEm(const TokenEntry& token) { return token.matchText.EqualsAscii("EM"); }

bool RecognizeSubBuilding52(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&, std::uint32_t passValue) {
  const std::uint64_t n = segment.GetCount();
  if (n == 2) {
    if (!IsEm(segment.GetToken(0)) || segment.GetToken(1).digitsOnly == 0) return false;
  } else if (n == 3) {
    // A token that stands before the segment on the same line must be a number; when nothing
    // precedes it there, this test is passed over.
    if (segment.IsSameOriginAt(-1) && segment.GetTokenAt(-1, true).digitsOnly == 0) return false;
    if (segment.GetToken(0).digitsOnly == 0 || !IsEm(segment.GetToken(1)) ||
        segment.GetToken(2).digitsOnly == 0) {
      return false;
    }
  } else {
    return false;
  }
  segment.AddHint(D_SBLDG, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildSubBuilding52(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                        GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  const std::uint64_t n = segment.GetCount();
  if (n == 2) {
    if (!IsEm(segment.GetToken(0)) || segment.GetToken(1).digitsOnly == 0) return false;
    sub.Text3() = TokenRange::ConstructSub(segment, 0, 1).GetText(0);
    sub.Text2() = TokenRange::ConstructSub(segment, 1, 1).GetText(0);
    // The top bit is masked off, so a level with nothing but that bit set counts as none and
    // becomes 1. A level that is already there is kept.
    if ((sub.Level & 0x7FFFFFFFu) == 0) sub.Level = kStoreyLevel;
    return true;
  }
  if (n != 3 || segment.GetToken(0).digitsOnly == 0 || !IsEm(segment.GetToken(1)) ||
      segment.GetToken(2).digitsOnly == 0) {
    return false;
  }
  sub.Text2() = TokenRange::ConstructSub(segment, 0, 1).GetText(0);
  // In this form the level is set whatever it was before, and EM itself is not stored: "2 EM 5"
  // gives "2" on level 1 and a door "5" on level 2.
  sub.Level = kStoreyLevel;
  if (results != nullptr) {
    // Without a result set, or when no value comes back, the door is left out and the build still
    // succeeds with the storey.
    if (SubBuildingToken* door = results->AddValue(results->SubBuildingList,
                                                   TokenRange::ConstructSub(segment, 2, 1))) {
      door->Level = kDoorLevel;
      door->Attribute = 0;
      door->ExtraAttribute = 0;
    }
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 52) = {
    4, GrammarRule::kNoLimit, 2, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding52, &BuildSubBuilding52};

}  // namespace QV
