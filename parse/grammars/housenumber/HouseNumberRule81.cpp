// Two New Zealand numbers apart by white space ("2 14"): a unit and the
// house number.
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule81(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  // An empty separator also counts as blank for IsBlankSeparator, so this test refuses a pair by
  // what else stands between the numbers: "2/14" fails at the slash.
  if (segment.GetCount() != 2 || !IsNumberTokenAt(segment, 0) || !IsNumberTokenAt(segment, 1) ||
      !IsBlankSeparator(segment.GetToken(0).trailingSeparators)) {
    return false;
  }
  segment.AddHint(D_SBLDG | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule81(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  // The build reads token 1 below, so it checks the count itself and does not lean on the
  // recognition having run.
  if (segment.GetCount() < 2) return false;
  // For "2 14" token 1 gives the number 14 and token 0 the sub-building 2; rule 82 splits its
  // pairs the other way round.
  NumberText(value) = TokenRange::ConstructSub(segment, 1, 1).GetText(0);
  AddSubBuildingPiece(results, TokenRange::ConstructSub(segment, 0, 1));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 81) = {
    2, 18, 2, 10, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule81,
    &BuildHouseNumberRule81};

}  // namespace QV
