// A sub-building number before the house number ("5/12", "5-12").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Takes two joined numbers and reads the first as the sub-building and the second as the house
// number, so "5/12" gives house number 12 and sub-building 5. The recognizer leaves the test to
// the shared helper; the builder then picks the tokens by position without testing them again.
bool RecognizeHouseNumberRule32(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  if (!IsTwoNumbersJoined(segment, false)) return false;
  segment.AddHint(D_NR, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule32(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  // A segment of one token gives an empty number instead of a read past the end.
  NumberText(value) = segment.GetCount() > 1 ? segment.GetToken(1).text : UniString();
  AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, 0, 1), 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 32) = {
    2, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule32,
    &BuildHouseNumberRule32};

}  // namespace QV
