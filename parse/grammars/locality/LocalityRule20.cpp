// A locality word of the lexicon followed by a word that is none.
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {

namespace {

// The count is tested first, so units 0 and 1 are known to exist when they are read. The first
// must have class bit 0x20000.
bool RecognizeLocality20(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  if (segment.GetUnitCount() != 2 || (segment.GetWordInfoAt(0, 1).classBits & 0x20000) == 0) {
    return false;
  }
  const TextSegment second = TextSegment::ConstructSub(segment, 1, 1);
  // The mask contains neither 0x20000 nor 0x40000, the two bits rule 19 looks for, so it does not
  // name them as a reason to refuse the second word.
  if (second.FindLexiconClass(0x1D9FFF1, 15, true, TokenRange::kWholeRange, TokenRange::kWholeRange)) {
    return false;
  }
  segment.AddHint(C_LO1, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), (segment.GetScore() + 100) / 2, 0);
  return true;
}

// Takes both words as the name. Level is replaced by 0x1 whatever the hint mask says, unlike rule
// 19, which derives it from the mask.
bool BuildLocality20(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  AssignLocalityName(locality, segment);
  locality.Level = 0x1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 20) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeLocality20,
    &BuildLocality20};

}  // namespace QV
