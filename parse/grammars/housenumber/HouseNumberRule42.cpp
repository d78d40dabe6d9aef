// A number, "/" or "-" and a phrase that is nothing but a sub-building.
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// The first position after a "/" or "-" with a number before it and a
// phrase after it that the sub-building grammar takes as a sub-building
// alone; 0 when there is none.
std::uint64_t FindUnitSplit(const TokenRange& range) {
  for (std::uint64_t i = 1; i < range.GetCount(); ++i) {
    const UniString& s = range.GetToken(i - 1).normalizedTrailingSeparators;
    if (s.FindChar(u'/', 0) < 0 && s.FindChar(u'-', 0) < 0) continue;
    if (TokenRange::ConstructSub(range, 0, i).GetJoinedToken().digitsOnly == 0) continue;
    for (std::uint32_t pass : {1u, 2u}) {
      TextSegment tail = TextSegment::ConstructFromRange(TokenRange::ConstructTail(range, i));
      if (tail.MatchSubGrammar8(pass, true)) {
        if (tail.GetHintMask() == D_SBLDG) return i;
        break;
      }
    }
  }
  return 0;
}

bool RecognizeHouseNumberRule42(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  if (FindUnitSplit(segment) == 0) return false;
  segment.AddHint(D_SBLDG | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule42(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  const std::uint64_t split = FindUnitSplit(segment);
  if (split == 0) return false;
  NumberText(value) = TokenRange::ConstructSub(segment, 0, split).GetText(0);
  AddSubBuildingPiece(results, TokenRange::ConstructTail(segment, split));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 42) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule42,
    &BuildHouseNumberRule42};

}  // namespace QV
