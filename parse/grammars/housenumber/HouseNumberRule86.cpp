// A Polish house number, building number and flat ("12/14 m. 5").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// A number, a number, "M" and a number.
bool IsNumberBuildingFlat(const TokenRange& range) {
  // The count comes first and keeps the reads of tokens 2 and 3 in range. Separators are not
  // tested, so "12 14 m 5" fits as well as "12/14 m. 5".
  return range.GetCount() == 4 && IsNumberTokenAt(range, 0) && IsNumberTokenAt(range, 1) &&
         range.GetToken(2).matchText.EqualsAscii("M") && IsNumberTokenAt(range, 3);
}

bool RecognizeHouseNumberRule86(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  if (!IsNumberBuildingFlat(segment)) return false;
  // The building and the flat share the one D_SBLDG bit, so three parts of text still make two
  // elements.
  segment.AddHint(D_SBLDG | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule86(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  // The same test as in the recognition guards the fixed token positions used below.
  if (!IsNumberBuildingFlat(segment)) return false;
  NumberText(value) = TokenRange::ConstructSub(segment, 0, 1).GetText(0);
  // In "12/14 m. 5" token 1 gives the piece 14, and tokens 1 past it, "m. 5", give the second
  // piece together with their keyword.
  AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, 1, 1), 1);
  AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, 2, 2), 2);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 86) = {
    1, GrammarRule::kNoLimit, 2, 4, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule86,
    &BuildHouseNumberRule86};

}  // namespace QV
