// Street rule 461 (FRA, second pass): street keywords and a name that is
// not itself a street ("RUE VICTOR HUGO"); 60 in the first pass, 20 in the
// second. A particle or "A" alone is no name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Tells whether some run of words at the end of the name reads as a street in pass 1 or, failing
// that, in pass 2. Each try starts from new copies, so a cut made in one pass cannot shorten the
// text for the next, and the caller's range stays whole.
bool EndsInStreet(const TextSegment& rest) {
  for (std::uint32_t passFlags : {1u, 2u}) {
    TextSegment source(rest);
    TextSegment street(rest);
    std::uint32_t pass = passFlags;
    source.TakeLongestSuffixOf(street, StreetGrammar, pass, false, true);
    if (!street.HasNoUnits()) return true;
  }
  return false;
}

bool RecognizeStreet461(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits()) {
    return false;
  }
  // A line of keywords alone, such as "RUE", leaves no name and stops here.
  if (rest.HasNoUnits() || EndsInStreet(rest)) return false;
  // Both tests look at the whole name: "RUE A" is refused, while "RUE A BRIAND" passes the second
  // one.
  if (IsNameParticle(rest, workspace, &parser) || rest.GetMatchText().EqualsAscii("A")) {
    return false;
  }
  SetHintAndWeight(segment, D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 60, 0);
  return true;
}

// Repeats the keyword cut of the recognise step, so the name begins at the same word. It does not
// test for empty parts again and relies on the recognise having refused them.
bool BuildStreet461(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment keyword =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  AssignStreetParts(street, {.preDescriptor = &keyword, .name = &rest}, parser);
  if (IsFollowedByHyphen(keyword)) street.JoinFlags() |= kJoinPreDescriptorHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 461) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet461, &BuildStreet461};

}  // namespace QV
