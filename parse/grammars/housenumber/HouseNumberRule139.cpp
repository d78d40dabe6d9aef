// A Czech building number with a letter "/" house number ("12a/3").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Needs a last number, an optional "#" before it, and in front exactly a number and a token with
// letters, the latter followed by "/" or "-". For "12a/3", read as 12, a and 3, the builder takes
// the tail from index 2 as the house number 3 and the tokens before the last as the building
// "12a".
bool RecognizeHouseNumberRule139(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                 GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (rest.GetCount() < 3 || !IsNumberTokenAt(rest, rest.GetCount() - 1)) return false;
  rest.DropBack(1);
  if (!rest.IsEmpty() && rest.GetLastToken().matchText.EqualsAscii("#")) rest.DropBack(1);
  // The count is tested again after the drops: "12/#3" has three tokens but leaves only one here,
  // so it fails.
  if (rest.GetCount() != 2 || !(SeparatorAfterIs(rest, 1, "/") || SeparatorAfterIs(rest, 1, "-"))) {
    return false;
  }
  if (rest.GetToken(1).hasLetters == 0 || !IsNumberTokenAt(rest, 0)) return false;
  segment.AddHint(D_BLDG | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildHouseNumberRule139(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&) {
  AddHouseNumberPiece(results, TokenRange::ConstructTail(segment, 2));
  if (segment.GetCount() > 1) {
    AddBuildingPiece(results, TokenRange::ConstructSub(segment, 0, segment.GetCount() - 1));
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 139) = {
    4, 15, 1, 4, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule139,
    &BuildHouseNumberRule139};

}  // namespace QV
