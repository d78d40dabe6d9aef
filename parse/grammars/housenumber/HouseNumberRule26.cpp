// A Polish house number and a sub-building part after "M" ("12 M 5").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule26(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCount() != 3 || !IsNumberTokenAt(segment, 0) || !IsNumberTokenAt(segment, 2) ||
      !segment.GetToken(1).matchText.EqualsAscii("M")) {
    return false;
  }
  segment.AddHint(D_SBLDG | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule26(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  NumberText(value) = segment.GetCount() > 0 ? segment.GetToken(0).text : UniString();
  AddSubBuildingPiece(results, TokenRange::ConstructTail(segment, 1));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 26) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule26,
    &BuildHouseNumberRule26};

}  // namespace QV
