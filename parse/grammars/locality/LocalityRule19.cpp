// A run of locality words of the lexicon without digits.
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {

namespace {

// Either of these two class bits makes a word count as a locality word here.
constexpr std::uint32_t kLocalityWords = 0x20000 | 0x40000;

bool RecognizeLocality19(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  const std::uint64_t units = segment.GetUnitCount();
  if (units == 0 || (segment.GetWordInfoAt(units - 1, 1).classBits & kLocalityWords) == 0) {
    return false;
  }
  // The last unit had to be a locality word; those before it may also have no class at all, but a
  // word with just other classes refuses the segment.
  for (std::uint64_t u = 0; u + 1 < units; ++u) {
    const std::uint32_t classes = segment.GetWordInfoAt(u, 1).classBits;
    if (classes != 0 && (classes & kLocalityWords) == 0) return false;
    if (segment.GetUnitToken(u).hasDigits != 0) return false;
  }
  segment.AddHint(C_LO1, 1 - segment.GetWeight());
  // Half way between the present score and 100: a score of 60 becomes 80.
  segment.SetScore(static_cast<std::int32_t>(passValue), (segment.GetScore() + 100) / 2, 0);
  return true;
}

// An empty hint mask, or one with the top bit set, adds level 0x1. Otherwise the first hint found
// from C_LO2 to C_LO6 gives the level, and a mask with none of these leaves Level as it was.
bool BuildLocality19(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  AssignLocalityName(locality, segment);
  const ElementHintMask mask = locality.GetHintMask();
  if (mask == 0 || (mask & 0x80000000u) != 0) {
    locality.Level |= 0x1;
    return true;
  }
  for (ElementHintMask hint : {C_LO2, C_LO3, C_LO4, C_LO5, C_LO6}) {
    if ((mask & hint) != 0) {
      locality.Level |= LevelOfLocalityHint(hint);
      return true;
    }
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 19) = {
    6, GrammarRule::kNoLimit, 2, 4, RULE_KIND_ANY, 1, &RecognizeLocality19,
    &BuildLocality19};

}  // namespace QV
