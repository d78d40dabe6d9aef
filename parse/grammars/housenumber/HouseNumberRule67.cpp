// Three numbers in the form "12/3-4" (Brazil): a house number pair when
// the second lies 1 to 9 above the first, the rest a sub-building.
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Recognition checks only the slash-dash shape and marks both a house number and a sub-building.
// Where the text is cut is decided later, in the builder, from the values of the first two
// numbers.
bool RecognizeHouseNumberRule67(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  if (!IsSlashDashTriple(segment)) return false;
  segment.AddHint(D_SBLDG | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule67(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  if (!IsSlashDashTriple(segment)) return false;
  const std::uint32_t a = segment.GetToken(0).matchText.ToUnsigned();
  const std::uint32_t b = segment.GetToken(1).matchText.ToUnsigned();
  // The subtraction is unsigned, so a smaller second number wraps to a huge value and fails the
  // limit. "12/13-4" differs by 1 and keeps two units, leaving "4"; "12/3-4" wraps and keeps only
  // "12", leaving "3-4". Equal numbers also keep one.
  const std::uint64_t head = a != b && b - a <= 9 ? 2 : 1;
  NumberText(value) = TokenRange::ConstructSub(segment, 0, head).GetText(0);
  AddSubBuildingPiece(results, TokenRange::ConstructTail(segment, head));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 67) = {
    3, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule67,
    &BuildHouseNumberRule67};

}  // namespace QV
