// A New Zealand lettered flat, a slash and the house number ("A/12",
// "B/12A"): the number is whatever this grammar's own first-pass rules take
// after the slash.
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule718(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                 GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (!IsWordTokenAt(rest, 0) || !SeparatorAfterIs(rest, 0, "/")) return false;
  rest.DropFront(1);
  if (rest.IsEmpty()) return false;
  TextSegment number = TextSegment::ConstructFromRange(rest);
  if (!number.MatchSubGrammar10(1, true)) return false;
  AddHintAndScore(segment, passValue, D_NR | D_SBLDG, 2);
  return true;
}

bool BuildHouseNumberRule718(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&) {
  TokenRange rest(segment);
  AddSubBuildingPiece(results, TokenRange::ConstructSub(rest, 0, rest.IsEmpty() ? 0 : 1));
  rest.DropFront(1);
  NumberText(static_cast<HouseNumberValue&>(value)) = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 718) = {
    1, GrammarRule::kNoLimit, 1, 1, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule718,
    &BuildHouseNumberRule718};

}  // namespace QV
