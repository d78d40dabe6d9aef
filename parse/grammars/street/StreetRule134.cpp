// Street rule 134: house number, name, directional and street keyword
// ("12 MAIN NORTH STREET"). No country lists it.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The shortest house number at the front (both passes), removed.
TextSegment CutShortestLeadingNumber(TextSegment& rest) {
  TextSegment number(rest);
  std::uint32_t pass = kStreetBothPasses;
  // rest is shortened in place, so what remains begins right after the number.
  rest.TakeShortestPrefixOf(number, HouseNumberGrammar, pass, false, true);
  return number;
}

// Works from the outside in: the number from the front, the keyword from the end, then the
// directional from the new end. "12 MAIN NORTH STREET" shrinks to "MAIN NORTH STREET", "MAIN
// NORTH" and finally "MAIN". The directional can only be found once the keyword behind it is gone,
// so the order of the two suffix cuts matters.
bool RecognizeStreet134(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  if (CutShortestLeadingNumber(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  if (rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits()) {
    return false;
  }
  // The last test on rest demands a name: in "12 NORTH STREET" the directional would use up all
  // that is left.
  if (rest.TakeLongestSuffixWhere(IsLexiconClass200000Value1Token, workspace, parser,
                                  kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  MarkStreetDirect(segment, D_ST | D_NR, 1, passValue, 100);
  return true;
}

// Repeats the recognizer's cuts in the same order on a fresh copy; after them rest holds the name
// alone. The boundaries must agree with those that RecognizeStreet134 accepted, or words would
// move between name, directional and keyword.
bool BuildStreet134(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment number = CutShortestLeadingNumber(rest);
  const TextSegment keyword =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  const TextSegment direction = CutTrailingDirectional(rest, workspace, parser);
  // The directional is stored as the post-directional although it stands before the keyword in the
  // line.
  AssignStreetParts(
      street, {.name = &rest, .postDescriptor = &keyword, .postDirectional = &direction}, parser);
  // The name is followed by the directional here, so this looks at the join between those two.
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 134) = {
    8, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet134, &BuildStreet134};

}  // namespace QV
