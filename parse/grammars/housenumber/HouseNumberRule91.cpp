// A letter unit, a slash and a house number in one word unit ("A/12").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule91(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  // The count test makes sure that a tail follows the slash; the length of the word is not limited
  // here, unlike in rule 93.
  if (!IsWordTokenAt(segment, 0) || !SeparatorAfterIs(segment, 0, "/") || segment.GetCount() < 2) {
    return false;
  }
  TextSegment number = TextSegment::ConstructFromRange(TokenRange::ConstructTail(segment, 1));
  // What follows the slash must be a house number as a whole, so for "A/12" the nested match gets
  // just "12".
  if (!number.MatchSubGrammar10(1, true)) return false;
  segment.AddHint(D_SBLDG | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule91(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  // An empty segment asks for zero tokens, so the range does not reach past its end.
  AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, 0, segment.IsEmpty() ? 0 : 1));
  // The number is the tail's text as it stands; nothing is taken over from the nested match made
  // in the recognition.
  NumberText(value) = TokenRange::ConstructTail(segment, 1).GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 91) = {
    1, GrammarRule::kNoLimit, 1, 1, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule91,
    &BuildHouseNumberRule91};

}  // namespace QV
