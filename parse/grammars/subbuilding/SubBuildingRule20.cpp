// Sub-building rule 20 (SGP): two unit numbers around a slash, then a third
// ("#12/34 5A"), where letters that look like digits count as digits. The
// build keeps the first number and hands the rest over as a pending value.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Recognises a look-alike number pair, a slash or backslash, and then a second pair or a single
// look-alike number that ends the segment. The build does not reuse that cut: it peels off an
// optional number sign and one number, and hands on what is left as a pending sub-building. Both
// work on copies, so the segment keeps its full range.
bool RecognizeSubBuilding20(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  // Outside Singapore the rule gives way while the house number grammar is active; for Singapore
  // it runs either way.
  if (parser.GetCountryIndex() != Country::kSGP && parser.IsGrammarActive(HouseNumberGrammar)) {
    return false;
  }
  TextSegment rest(segment);
  const TextSegment pair = rest.TakeLongestPrefixWhere(IsLookAlikeNumberPair, workspace, parser,
                                                       kSubBuildingAnyLength, 1);
  if (pair.HasNoUnits() || rest.HasNoUnits()) return false;
  // The slash is looked for behind the pair's last token, so it must stand between the pair and
  // the remainder; one inside the pair does not count.
  const UniString& after = pair.GetLastToken().trailingSeparators;
  if (after.FindChar(u'/', 0) < 0 && after.FindChar(u'\\', 0) < 0) return false;
  // The single number is tried only when no second pair was taken, because the && stops at the
  // first part that is not empty.
  if (rest.TakeLongestPrefixWhere(IsLookAlikeNumberPair, workspace, parser,
                                  kSubBuildingAnyLength, 1)
          .HasNoUnits() &&
      rest.TakeLongestPrefixWhere(IsLookAlikeNumber, workspace, parser, kSubBuildingAnyLength, 1)
          .HasNoUnits()) {
    return false;
  }
  // Text left over after the second part refuses the match.
  if (!rest.HasNoUnits()) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding20(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet* results, ParseWorkspace* workspace,
                        GeneralParser& parser, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Level = kSubBuildingNoLevel;
  TextSegment rest(segment);
  // In "#12/34 5A" the sign "#" goes to Text3, "12" to Text2 and "34 5A" to the pending value.
  // Without a sign, Text3 is not set.
  const TextSegment sign =
      rest.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, kSubBuildingAnyLength, 1);
  if (!sign.HasNoUnits()) sub.Text3() = sign.GetText(0);
  sub.Text2() = rest.TakeLongestPrefixWhere(IsLookAlikeNumber, workspace, parser,
                                            kSubBuildingAnyLength, 1)
                    .GetText(0);
  AddPendingSubBuilding(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 20) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding20, &BuildSubBuilding20};

}  // namespace QV
