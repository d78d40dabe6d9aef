// A Spanish house number, "/" or "," and a short sub-building code
// written without a gap ("12/3A", "12-14, 2B").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule29(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (rest.GetCount() != 3 && rest.GetCount() != 4) return false;
  if (rest.GetCount() == 4) {
    if (!IsNumberTokenAt(rest, 0) || rest.GetToken(0).trailingSeparators.FindChar(u'-', 0) < 0) {
      return false;
    }
    rest.DropFront(1);
  }
  const UniString& s = rest.GetToken(0).trailingSeparators;
  if (!IsNumberTokenAt(rest, 0) || (s.FindChar(u'/', 0) < 0 && s.FindChar(u',', 0) < 0)) {
    return false;
  }
  rest.DropFront(1);
  if (!rest.GetToken(0).trailingSeparators.IsEmpty()) return false;
  for (std::uint64_t i = 0; i < 2; ++i) {
    if (!IsNumberTokenAt(rest, i) && !(IsWordTokenAt(rest, i) && TokenLengthAt(rest, i) <= 3)) {
      return false;
    }
  }
  if (IsNumberTokenAt(rest, 0) == IsNumberTokenAt(rest, 1)) return false;
  segment.AddHint(D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule29(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  const std::uint64_t head = segment.GetCount() == 4 ? 2 : 1;
  UniString number = TokenRange::ConstructSub(segment, 0, head).GetText(0);
  number.TrimAnyOf(UniString::ConstructFromText("/", kCharsetLatin1));
  NumberText(value) = number;
  AddSubBuildingPiece(results, TokenRange::ConstructTail(segment, head), 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 29) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule29,
    &BuildHouseNumberRule29};

}  // namespace QV
