// Street rule 500 (CAN): house number, name and a street-type keyword
// ("12 MAIN ST"), then an optional post-box phrase (a second street of
// level 2). A first word with a digit and a hyphen after it stands in for
// a house number the grammar does not read ("5A- MAIN ST").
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

// Cuts the house number off the front of `rest` into `number`; without
// one, a first token with a digit followed by "-" is taken instead. False
// when neither is there.
bool CutNumber(TextSegment& rest, TokenRange& number) {
  const TextSegment found = CutLeadingHouseNumber(rest);
  if (!found.HasNoUnits()) {
    number = found;
    return true;
  }
  TokenRange tokens(rest);
  if (tokens.GetCount() < 2) return false;
  const TokenEntry& first = tokens.GetFirstToken();
  if (first.hasDigits == 0 || !first.normalizedTrailingSeparators.EqualsAscii("-")) return false;
  number = TokenRange::ConstructSub(tokens, 0, 1);
  tokens.DropFront(1);
  rest = TextSegment::ConstructFromRange(tokens);
  return true;
}

bool RecognizeStreet500(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(IsPostBoxPhrase, workspace, parser, kStreetAnyUnits, 1);
  TokenRange number;
  if (!CutNumber(rest, number) || rest.HasNoUnits()) return false;
  const TextSegment trailing =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  const TextSegment leading =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  if (trailing.HasNoUnits()) return false;
  if (!rest.TakeShortestSuffixWhere(IsHouseNumberMarkerToken, workspace, parser).HasNoUnits()) {
    return false;
  }
  if (!leading.HasNoUnits() && leading.HasLexiconClass(0x800) != 0 &&
      trailing.HasLexiconClass(0x800) == 0) {
    return false;
  }
  if (rest.HasNoUnits()) return false;
  SetHintAndWeight(segment, D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet500(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  AddStreetWithLevel(
      results, rest.TakeLongestSuffixWhere(IsPostBoxPhrase, workspace, parser, kStreetAnyUnits, 1),
      2);
  TokenRange number;
  CutNumber(rest, number);
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  const TextSegment keyword =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  AssignStreetParts(street, {.name = &rest, .postDescriptor = &keyword}, parser);
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 500) = {
    6, 30, 2, 20, RULE_KIND_ANY, 1, &RecognizeStreet500, &BuildStreet500};

}  // namespace QV
