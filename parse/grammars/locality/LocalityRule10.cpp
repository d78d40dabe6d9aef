// Locality rule 10: a French arrondissement, a number and an
// arrondissement word ("15E ARRONDISSEMENT" reads "15 ARR.").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"
#include "parse/grammars/locality/LocalityWords.h"

namespace QV {
namespace {

// Accepts when the text ends in one of the words and just digits or hyphens stand before it. A
// word that fails either test does not end the search; the next one is tried.
bool RecognizeLocality10(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  UniString text = MatchTextWithStop(segment);
  text.TrimIfSpaced();
  for (std::u16string_view word : kArrondissementWords) {
    const UniString w = UniString::ConstructFromUnitsCounted(
        word.data(), static_cast<std::uint32_t>(word.size()));
    const std::int32_t at = text.Find(w, 0);
    // The word must reach the end of the text: in "15 ARR." a four-character word found at 3 ends
    // at 7, the full length. The test for a negative position comes first, before the cast to
    // unsigned.
    if (at < 0 || static_cast<std::uint32_t>(at) + w.GetUnitLength() != text.GetUnitLength()) {
      continue;
    }
    UniString number(text);
    number.Truncate(at);
    number.TrimIfSpaced();
    if (number.IsDigitsOrHyphens()) {
      MarkLocality(segment, C_LO2, passValue);
      return true;
    }
  }
  return false;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 10) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeLocality10,
    &BuildNameAddingLevel<0x2>};

}  // namespace QV
