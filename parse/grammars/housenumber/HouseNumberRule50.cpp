// A Spanish number pair, then two sub-building numbers ("12-14,3-4").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Accepts exactly four numbers joined by "-", "," and "-" in that order. The builder then relies
// on these fixed positions: the first two tokens form one house number piece, and the other two
// become separate sub-building pieces.
bool RecognizeHouseNumberRule50(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCount() != 4) return false;
  const char* joiners[] = {"-", ",", "-"};
  for (std::uint64_t i = 0; i < 4; ++i) {
    if (!IsNumberTokenAt(segment, i)) return false;
    // There are three joiners for four tokens, so the index test keeps the last token from reading
    // past the array; what follows that token is not tested.
    if (i < 3 && !segment.GetToken(i).normalizedTrailingSeparators.EqualsAscii(joiners[i])) {
      return false;
    }
  }
  segment.AddHint(D_SBLDG | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildHouseNumberRule50(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  AddHouseNumberPiece(results, TokenRange::ConstructSub(segment, 0, 2));
  // In "12-14,3-4" the "3" becomes piece 1 and the "4" piece 2.
  AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, 2, 1), 1);
  AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, 3, 1), 2);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 50) = {
    3, GrammarRule::kNoLimit, 2, 4, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule50,
    &BuildHouseNumberRule50};

}  // namespace QV
