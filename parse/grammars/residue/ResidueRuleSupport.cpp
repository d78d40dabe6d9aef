// The shared parts of the residue rules.
#include "parse/grammars/residue/ResidueRuleSupport.h"

#include "lexicon/WordClassDictionary.h"

namespace QV {

namespace {

constexpr std::uint32_t kResidueWordClass = WORD_PLACEHOLDER;

}  // namespace

void MarkResidue(TextSegment& segment, std::uint32_t passValue) {
  segment.AddHint(X_RES, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
}

// The lookup spans all units of the segment, so several words pass when the dictionary info for
// the whole span carries the class bit; other class bits may be set as well.
bool RecognizeResidueWord(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  if (segment.HasNoUnits()) return false;
  const WordInfo& info = segment.GetWordInfoAt(0, segment.GetUnitCount());
  if ((info.classBits & kResidueWordClass) == 0) return false;
  // Marked after the last test, so a refused segment keeps its hints and score untouched.
  MarkResidue(segment, passValue);
  return true;
}

bool BuildResidueText(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  static_cast<ResidueValue&>(value).Text2() = segment.GetText(0);
  return true;
}

}  // namespace QV
