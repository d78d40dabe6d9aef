// A Canadian letter unit, a hyphen and the house number ("A-12").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule103(TextSegment& segment, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  if (!StripNumberSign(segment, workspace, parser)) return false;
  if (segment.GetCount() != 2 || !SeparatorAfterIs(segment, 0, "-") || !IsWordTokenAt(segment, 0) ||
      TokenLengthAt(segment, 0) != 1 || !IsNumberTokenAt(segment, 1)) {
    return false;
  }
  segment.AddHint(D_SBLDG | D_NR, 2 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule103(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TakeNumberSign(segment, workspace, parser);
  if (segment.GetCount() < 2) return false;
  NumberText(value) = segment.GetToken(1).text;
  AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, 0, 1));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 103) = {
    3, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule103,
    &BuildHouseNumberRule103};

}  // namespace QV
