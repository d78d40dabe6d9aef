// Two numbers with letter suffixes ("12a/12b", "3A-3C").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule85(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  // "12a/12b" is read as 12, a, 12, b with the slash after token 1. The separators after tokens 0
  // and 2 are not looked at.
  if (segment.GetCount() != 4 || !IsNumberTokenAt(segment, 0) || !IsWordTokenAt(segment, 1) ||
      !IsNumberTokenAt(segment, 2) || !IsWordTokenAt(segment, 3) ||
      !(SeparatorAfterIs(segment, 1, "/") || SeparatorAfterIs(segment, 1, "-"))) {
    return false;
  }
  // One element with weight 1, since BuildWholeTextNumber keeps both numbers in a single text and
  // adds no sub-building.
  segment.AddHint(D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 85) = {
    1, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule85,
    &BuildWholeTextNumber};

}  // namespace QV
