// A New Zealand unit number, a slash and a letter ("14/A").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Recognition wants a number, a slash and one letter, and marks the segment as two parts. The
// builder then gives the parts in reverse order, the letter as the number text and the number as a
// sub-building.
bool RecognizeHouseNumberRule80(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  // The count comes first so that both units exist for the later tests. "14/AB" fails on the
  // length and "14-A" on the separator.
  if (segment.GetCount() != 2 || !IsNumberTokenAt(segment, 0) || !IsWordTokenAt(segment, 1) ||
      TokenLengthAt(segment, 1) > 1 || !SeparatorAfterIs(segment, 0, "/")) {
    return false;
  }
  segment.AddHint(D_SBLDG | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule80(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  if (segment.GetCount() < 2) return false;
  // For "14/A" the number text becomes "A", and "14" is added as the sub-building.
  NumberText(value) = TokenRange::ConstructSub(segment, 1, 1).GetText(0);
  AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, 0, 1));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 80) = {
    1, GrammarRule::kNoLimit, 1, 1, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule80,
    &BuildHouseNumberRule80};

}  // namespace QV
