// A number, "," and a second number, "#" allowed before it ("12, 3",
// "12, #3"): a house number and a sub-building.
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Checks a comma pair from its end backwards: the second number, an optional "#", then exactly one
// number with the comma after it. No number sign is taken off, so the builder can cut at a fixed
// place, right after the first token.
bool RecognizeHouseNumberRule37(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (rest.GetCount() < 2 || !IsNumberTokenAt(rest, rest.GetCount() - 1)) return false;
  rest.DropBack(1);
  // Dropping the "#" lets "12, 3" and "12, #3" meet the same test below.
  if (!rest.IsEmpty() && rest.GetLastToken().matchText.EqualsAscii("#")) rest.DropBack(1);
  if (rest.GetCount() != 1 || !SeparatorAfterIs(rest, 0, ",") || !IsNumberTokenAt(rest, 0)) {
    return false;
  }
  segment.AddHint(D_SBLDG | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildHouseNumberRule37(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  // The tail keeps the "#", so "12, #3" gives the sub-building "#3" and the house number "12".
  AddSubBuildingPiece(results, TokenRange::ConstructTail(segment, 1));
  AddHouseNumberPiece(results, TokenRange::ConstructSub(segment, 0, 1));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 37) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule37,
    &BuildHouseNumberRule37};

}  // namespace QV
