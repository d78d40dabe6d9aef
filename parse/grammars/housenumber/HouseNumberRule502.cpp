// A Canadian civic number and a fraction ("12 1/2").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule502(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                                  GrammarRunState&, std::uint32_t passValue) {
  if (TakeFraction(segment, workspace, parser).HasNoUnits() || segment.HasNoUnits()) return false;
  if (segment.GetUnitCount() != 1) return false;
  const TokenEntry& unit = segment.GetUnitToken(0);
  if (unit.digitsOnly == 0 || unit.text.FindChar(u'-', 0) >= 0) return false;
  SetHintAndScore(segment, passValue, D_NR, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 502) = {
    3, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule502,
    &BuildWholeTextNumber};

}  // namespace QV
