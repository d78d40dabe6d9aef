// Street rule 517 (CAN): a unit-civic number written with a hyphen, a
// street type and a number naming the street ("5-120 RANG 4"), optionally
// followed by a rural-location phrase (a second street of level 2). The
// name keeps the street type with its number.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RuralLocationPhrase.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet517(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(IsRuralLocationPhrase, workspace, parser, kStreetAnyUnits, 1);
  const TextSegment number = CutLeadingHouseNumber(rest);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  if (number.GetJoinedToken().text.FindChar(u'-', 0) < 0) return false;
  const TextSegment keyword =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  if (keyword.HasNoUnits() || rest.HasNoUnits()) return false;
  const UniString name = rest.GetJoinedToken().text;
  if (name.IsEmpty() || !name.IsAllDigits()) return false;
  MarkStreetDirect(segment, number.GetHintMask() | D_ST, 1, passValue, 100);
  return true;
}

bool BuildStreet517(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  SplitTrailingRuralPhrase(rest, results, workspace, parser);
  const TextSegment number = CutLeadingHouseNumber(rest);
  AssignStreetParts(street, {.name = &rest}, parser);
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 517) = {
    2, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet517, &BuildStreet517};

}  // namespace QV
