// Street rule 74 (CRI): a two-step direction description and a reference
// place ("100 N 50 E IGLESIA"): the four tokens of the description are the
// pre-directional, the place the name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint64_t kDescriptionTokens = 4;

// A distance with a one-letter direction, twice, and more after it.
bool HasDirectionDescription(const TokenRange& range) {
  if (range.GetCount() <= kDescriptionTokens) return false;
  for (std::int32_t i : {0, 2}) {
    if (range.GetTokenAt(i, true).hasDigits == 0) return false;
    const TokenEntry& direction = range.GetTokenAt(i + 1, true);
    if (direction.hasLetters == 0 || direction.matchText.GetCharLength() != 1) return false;
  }
  return true;
}

bool RecognizeStreet74(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  if (!HasDirectionDescription(segment)) return false;
  segment.AddHint(D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet74(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  if (!HasDirectionDescription(segment)) return false;
  const TokenRange direction = TokenRange::ConstructSub(segment, 0, kDescriptionTokens);
  const TokenRange place =
      TokenRange::ConstructSub(segment, kDescriptionTokens, segment.GetCount() - kDescriptionTokens);
  street.Text4() = direction.GetText(0);
  street.Text1() = place.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 74) = {
    5, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet74, &BuildStreet74};

}  // namespace QV
