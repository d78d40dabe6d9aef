// A Chinese run of numbers ("1 2 301").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule97(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  // At least three numbers are needed; a pair is left to rules such as 81 and 82.
  if (segment.GetCount() <= 2) return false;
  for (std::uint64_t i = 0; i < segment.GetCount(); ++i) {
    // Just the tokens are tested, not what separates them, so "1-2-301" passes like "1 2 301".
    if (!IsNumberTokenAt(segment, i)) return false;
  }
  // However long the run is, it counts as one element, because the build keeps it as one text.
  segment.AddHint(D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule97(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  // The run is not split: no part of it goes to the result set.
  NumberText(value) = segment.GetText(0x10000);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 97) = {
    3, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule97,
    &BuildHouseNumberRule97};

}  // namespace QV
