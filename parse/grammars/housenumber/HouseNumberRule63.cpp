// Two numbers apart by blanks: a house number and a sub-building number
// ("12 3").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"
#include "text/CharClass.h"

namespace QV {

namespace {

// Recognition accepts exactly two number units with nothing but spaces between them, and marks the
// segment as holding both a sub-building and a house number. Building relies on that order: the
// first unit fills the token, the second goes to the result set.
bool RecognizeHouseNumberRule63(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCount() != 2) return false;
  UniString gap(segment.GetToken(0).trailingSeparators);
  // Spaces are removed from a copy, and whatever is left rejects the text: "12 3" leaves nothing
  // and passes, "12-3" leaves the dash and fails.
  if ((gap.GetClassFlags() & CC_SPACE) != 0) gap.RemoveCodePoint(' ');
  if (!IsNumberTokenAt(segment, 0) || !gap.IsEmpty() || !IsNumberTokenAt(segment, 1)) return false;
  segment.AddHint(D_SBLDG | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildHouseNumberRule63(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  // The count is tested again because units 0 and 1 are addressed directly below.
  if (segment.GetCount() != 2) return false;
  NumberText(value) = TokenRange::ConstructSub(segment, 0, 1).GetText(0);
  value.Level = 0xFFFFFFFFu;
  AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, 1, 1), 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 63) = {
    2, 10, 2, 2, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule63,
    &BuildHouseNumberRule63};

}  // namespace QV
