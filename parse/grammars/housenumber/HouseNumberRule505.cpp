// A Canadian unit and civic number with a fraction ("12-345 1/2").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Two number tokens, a hyphen after the first ("12-345").
bool IsUnitCivicPair(const TokenRange& rest) {
  return rest.GetCount() == 2 && SeparatorAfterIs(rest, 0, "-") && IsNumberTokenAt(rest, 0) &&
         IsNumberTokenAt(rest, 1);
}

bool RecognizeHouseNumberRule505(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                                  GrammarRunState&, std::uint32_t passValue) {
  if (TakeFraction(segment, workspace, parser).HasNoUnits() || segment.HasNoUnits()) return false;
  if (!StripNumberSign(segment, workspace, parser)) return false;
  if (!IsUnitCivicPair(segment)) return false;
  SetHintAndScore(segment, passValue, D_NR | D_SBLDG, 2);
  return true;
}

bool BuildHouseNumberRule505(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TokenRange rest(segment);
  TakeNumberSign(rest, workspace, parser);
  AddSubBuildingPiece(results, TokenRange::ConstructSub(rest, 0, rest.IsEmpty() ? 0 : 1));
  rest.DropFront(1);
  NumberText(value) = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 505) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule505,
    &BuildHouseNumberRule505};

}  // namespace QV
