// A Canadian unit and civic number joined by a hyphen ("12-345"): the
// civic number is the value, the unit a sub-building.
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Two number tokens, a hyphen after the first ("12-345").
bool IsUnitCivicPair(const TokenRange& rest) {
  return rest.GetCount() == 2 && SeparatorAfterIs(rest, 0, "-") && IsNumberTokenAt(rest, 0) &&
         IsNumberTokenAt(rest, 1);
}

bool RecognizeHouseNumberRule503(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                                  GrammarRunState&, std::uint32_t passValue) {
  if (!StripNumberSign(segment, workspace, parser)) return false;
  if (!IsUnitCivicPair(segment)) return false;
  SetHintAndScore(segment, passValue, D_NR | D_SBLDG, 2);
  return true;
}

bool BuildHouseNumberRule503(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TakeNumberSign(segment, workspace, parser);
  NumberText(value) = segment.GetCount() > 1 ? segment.GetToken(1).text : UniString();
  AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, 0, segment.IsEmpty() ? 0 : 1));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 503) = {
    3, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule503,
    &BuildHouseNumberRule503};

}  // namespace QV
