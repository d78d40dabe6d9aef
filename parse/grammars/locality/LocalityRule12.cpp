// Locality rule 12: a Chinese locality line supplied as its own element
// and split at its first comma: the part after the comma is the value,
// the part before it a child of the next lower level.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kSuppliedElementOrigin = 32;
constexpr std::uint32_t kNoLevel = 0x80000000u;
constexpr ElementHintMask kLowerLevels[] = {C_LO2, C_LO3, C_LO4, C_LO5, C_LO6};

// The tokens up to and including the first one followed by a comma; 0 when
// no token but the last is.
std::uint64_t TokensBeforeComma(const TokenRange& range) {
  if (range.IsEmpty() || range.GetFirstToken().originFlags != kSuppliedElementOrigin) return 0;
  for (std::uint64_t i = 0; i < range.GetCount(); ++i) {
    if (range.GetToken(i).normalizedTrailingSeparators.FindChar(',', 0) >= 0) {
      return i + 1 < range.GetCount() ? i + 1 : 0;
    }
  }
  return 0;
}

// The first of the lower levels' hints in `mask`, taken out of it; 0 when
// none is there.
ElementHintMask TakeLowerLevelHint(ElementHintMask& mask) {
  for (ElementHintMask hint : kLowerLevels) {
    if ((mask & hint) != 0) {
      mask &= ~hint;
      return hint;
    }
  }
  return 0;
}

bool RecognizeLocality12(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  if (TokensBeforeComma(segment) == 0) return false;
  MarkLocalityWeighted(segment, C_LO1 | C_LO2, passValue);
  return true;
}

bool BuildLocality12(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  const std::uint64_t split = TokensBeforeComma(segment);
  if (split == 0) return true;
  ElementHintMask mask = locality.GetHintMask();
  const ElementHintMask own = TakeLowerLevelHint(mask);
  if (own != 0) locality.Level = LevelOfLocalityHint(own);
  locality.Text1() = TokenRange::ConstructTail(segment, split).GetText(0);
  const ElementHintMask childHint = TakeLowerLevelHint(mask);
  if (childHint != 0) {
    AddLocalityChild(results, TokenRange::ConstructSub(segment, 0, split), childHint,
                     LevelOfLocalityHint(childHint));
  } else {
    AddChildValue(results, &GrammarResultSet::LocalityList,
                  TokenRange::ConstructSub(segment, 0, split), kNoLevel);
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 12) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeLocality12,
    &BuildLocality12};

}  // namespace QV
