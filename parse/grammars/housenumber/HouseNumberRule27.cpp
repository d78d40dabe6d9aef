// Numbers and single letters chained by "/" ("12/3", "12/A/3"): the
// first is the house number, each later one a sub-building.
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule27(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (!IsNumberTokenAt(rest, 0) || rest.GetToken(0).trailingSeparators.FindChar(u'/', 0) < 0) {
    return false;
  }
  rest.DropFront(1);
  if (!rest.IsEmpty()) {
    if (!IsNumberTokenAt(rest, rest.GetCount() - 1)) return false;
    rest.DropBack(1);
  }
  for (std::uint64_t i = 0; i < rest.GetCount(); ++i) {
    const bool part =
        IsNumberTokenAt(rest, i) || (IsWordTokenAt(rest, i) && TokenLengthAt(rest, i) == 1);
    if (!part || rest.GetToken(i).trailingSeparators.FindChar(u'/', 0) < 0) return false;
  }
  segment.AddHint(D_SBLDG | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule27(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  NumberText(value) = segment.GetCount() > 0 ? segment.GetToken(0).matchText : UniString();
  SeparatorText(value) = UniString::ConstructFromText("/", kCharsetLatin1);
  value.Attribute = 1;
  for (std::uint64_t i = segment.GetCount(); i-- > 1;) {
    AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, i, 1));
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 27) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule27,
    &BuildHouseNumberRule27};

}  // namespace QV
