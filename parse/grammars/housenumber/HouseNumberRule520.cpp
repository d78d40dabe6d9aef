// A Canadian civic number with a fraction glued to it ("12½", "121/2").
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"
#include "text/CharClass.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule520(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                  GrammarRunState&, std::uint32_t passValue) {
  UniString text = segment.GetText(0);
  if ((text.GetClassFlags() & CC_DIGIT) == 0) return false;
  if (!SplitTrailingFraction(text)) return false;
  if ((text.GetClassFlags() & CC_DIGIT) == 0) return false;
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint32_t cp = text.CodePointAt(i);
    if (cp > 0xFFFF || CharClassOf(cp) != CharClassOf('0')) return false;
  }
  SetHintAndScore(segment, passValue, D_NR, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 520) = {
    3, GrammarRule::kNoLimit, 1, 1, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule520,
    &BuildWholeTextNumber};

}  // namespace QV
