// Street rule 518 (CAN): a house number written with a hyphen, a name, a
// street-type keyword and a trailing run of numbers ("5-120 RANG 4 12"),
// then an optional post-box phrase (a second street of level 2). The name
// keeps the keyword and the numbers.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Recognise and build each work on their own copy of the segment, and both cut from the ends
// inward: the optional post-box phrase first, then the house number. The recognise goes on to peel
// off the trailing numbers and look for a keyword, purely as tests. The build repeats only the
// first two cuts, so the name keeps whatever those tests consumed. It checks nothing again and
// relies on the recognise having accepted the same segment.
bool RecognizeStreet518(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(IsPostBoxPhrase, workspace, parser, kStreetAnyUnits, 1);
  TextSegment delivery(rest);
  std::uint32_t pass = 1;
  rest.TakeLongestSuffixOf(delivery, DeliveryServiceGrammar, pass, false, true);
  // The post-box phrase is already off, so a delivery service still found at the end refuses the
  // line.
  if (!delivery.HasNoUnits() || rest.HasNoUnits()) return false;
  const TextSegment number = CutLeadingHouseNumber(rest);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  // The hyphen is looked for in the joined text of the whole number: "5-120" passes, a plain "120"
  // is refused.
  if (number.GetJoinedToken().text.FindChar(u'-', 0) < 0) return false;
  if (rest.TakeLongestSuffixWhere(IsDigitGroupsToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  // The prefix is tried only when no keyword stands directly before the numbers. In "5-120 RANG 4
  // 12" the suffix test finds RANG and leaves nothing, which is accepted, as a name beside the
  // keyword is not required.
  if (rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() &&
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits()) {
    return false;
  }
  SetHintAndWeight(segment, number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet518(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  AddStreetWithLevel(
      results, rest.TakeLongestSuffixWhere(IsPostBoxPhrase, workspace, parser, kStreetAnyUnits, 1),
      2);
  const TextSegment number = CutLeadingHouseNumber(rest);
  // For "5-120 RANG 4 12" the rest is now "RANG 4 12", which becomes the name whole.
  AssignStreetParts(street, {.name = &rest}, parser);
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 518) = {
    8, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet518, &BuildStreet518};

}  // namespace QV
