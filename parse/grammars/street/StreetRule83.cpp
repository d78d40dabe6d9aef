// Street rule 83 (CHN): a street, a comma and a cross street: an optional
// "CROSS", an ordinal and a street keyword ("NANJING ROAD, CROSS 2ND
// ROAD"). The first street becomes a value of its own; the cross street's
// words before the keyword are the name, the keyword the post-descriptor.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool SplitCrossStreet(const TokenRange& range, TokenRange& first, TokenRange& second,
                      ParseWorkspace* workspace, GeneralParser& parser) {
  if (!range.CoversWholeOrigin()) return false;
  TokenRange cross(range);
  first = range;
  for (std::uint64_t i = 0; i < range.GetCount(); ++i) {
    if (range.GetTokenAt(static_cast<std::int32_t>(i), true)
            .trailingSeparators.FindChar(u',', 0) >= 0) {
      first = TokenRange::ConstructSub(range, 0, i + 1);
      cross.DropFront(i + 1);
      break;
    }
  }
  if (first.IsEmpty() || cross.IsEmpty()) return false;
  if (!TextSegment::ConstructFromRange(first).MatchSubGrammar7(kStreetBothPasses, false)) {
    return false;
  }
  second = cross;
  if (cross.GetFirstToken().matchText.EqualsAscii("CROSS")) cross.DropFront(1);
  if (cross.TakeLongestPrefixWhere(IsOrdinalUnitToken, workspace, parser, 0, 1).IsEmpty()) {
    return false;
  }
  return IsStreetKeywordRange(cross, workspace, &parser);
}

bool RecognizeStreet83(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  TokenRange first, second;
  if (!SplitCrossStreet(segment, first, second, workspace, parser)) return false;
  segment.AddHint(D_ST, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet83(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                   GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange first, second;
  if (!SplitCrossStreet(segment, first, second, workspace, parser)) return false;
  AddStreetWithLevel(results, first, 0);
  const TokenRange name = TokenRange::ConstructSub(second, 0, second.GetCount() - 1);
  const TokenRange keyword = TokenRange::ConstructSub(second, second.GetCount() - 1, 1);
  street.Text1() = name.GetText(0x8000);
  street.Text3() = keyword.GetText(0x8000);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 83) = {
    10, 200, 4, 20, RULE_KIND_ANY, 1, &RecognizeStreet83, &BuildStreet83};

}  // namespace QV
