// The word "BOX" before a number ("BOX 12"), United States.
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Any text starting with "BOX" is accepted, but the hint and score are set only if another unit
// follows and the last one has a digit. "BOX 12" is scored, while "BOX" alone returns true with
// the segment unmarked.
bool RecognizeHouseNumberRule66(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  if (segment.IsEmpty() || !segment.GetFirstToken().matchText.EqualsAscii("BOX")) return false;
  if (segment.GetCount() > 1 && segment.GetLastToken().hasDigits != 0) {
    segment.AddHint(D_NR, 1);
    segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  }
  return true;
}

bool BuildHouseNumberRule66(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  // The empty test must come first, as GetFirstToken needs a unit. "BOX 12" then gives the marker
  // "BOX" and the number "12".
  if (segment.IsEmpty() || !segment.GetFirstToken().matchText.EqualsAscii("BOX")) return false;
  MarkerText(value) = TokenRange::ConstructSub(segment, 0, 1).GetText(0);
  NumberText(value) = TokenRange::ConstructTail(segment, 1).GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 66) = {
    3, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule66,
    &BuildHouseNumberRule66};

}  // namespace QV
