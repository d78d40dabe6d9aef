// A Canadian unit, civic number and one-letter suffix ("12-345A").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule504(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                                  GrammarRunState&, std::uint32_t passValue) {
  if (!StripNumberSign(segment, workspace, parser)) return false;
  if (segment.GetCount() != 3 || !SeparatorAfterIs(segment, 0, "-")) return false;
  if (!IsNumberTokenAt(segment, 0) || !IsNumberTokenAt(segment, 1)) return false;
  if (TokenLengthAt(segment, 2) != 1 || !IsWordTokenAt(segment, 2)) return false;
  SetHintAndScore(segment, passValue, D_NR | D_SBLDG, 2);
  return true;
}

bool BuildHouseNumberRule504(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TakeNumberSign(segment, workspace, parser);
  UniString number;
  if (segment.GetCount() > 2) {
    const TokenEntry& civic = segment.GetToken(1);
    number = civic.text;
    if (!civic.trailingSeparators.IsEmpty()) number.Append(civic.trailingSeparators);
    number.Append(segment.GetToken(2).text);
  }
  NumberText(value) = number;
  AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, 0, segment.IsEmpty() ? 0 : 1));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 504) = {
    4, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule504,
    &BuildHouseNumberRule504};

}  // namespace QV
