// Street rule 220 (TUR): a street keyword, a building name and a house
// number ("SOKAK GUL APT 12"). The street keeps only its keyword; the words
// between keyword and number become a building.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Recognition and build cut the segment from both ends: the house number comes off the back, the
// street keyword off the front, and the words between become the building. "SOKAK GUL APT 12"
// gives 12, SOKAK and GUL APT. Recognition only tries the cuts and leaves a hint and score on the
// segment; the build repeats them on a fresh copy, so the two must agree on where the parts begin
// and end.
bool RecognizeStreet220(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment number = CutTrailingHouseNumber(rest);
  if (number.HasNoUnits() || rest.IsEmpty()) return false;
  // The post box test takes from a temporary copy, so rest still begins with its first word when
  // the keyword is looked for below.
  if (!TextSegment(rest).TakeLongestPrefixWhere(IsPostBoxToken, workspace, parser, 0, 1)
           .IsEmpty()) {
    return false;
  }
  const TokenRange keyword =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, 0, 1);
  // A keyword that uses up everything before the number leaves no words for a building, so "SOKAK
  // 12" is refused.
  if (keyword.IsEmpty() || rest.IsEmpty()) return false;
  SetHintAndWeight(segment, number.GetHintMask() | D_ST | D_BLDG, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 0);
  return true;
}

bool BuildStreet220(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  LinkTrailingHouseNumber(rest, street, results, state);
  const TokenRange keyword =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, 0, 1);
  // The keyword must be off rest by now, or it would become part of the building as well.
  AddPart(results, &GrammarResultSet::BuildingList, rest);
  Allocator* allocator = parser.GetAllocator();
  const UniString none(allocator);
  street.AssignFields(none, keyword.GetText(0x8000), none, none, none, allocator,
                      parser.GetCountryIndex());
  if (IsFollowedByHyphen(keyword)) street.JoinFlags() |= kJoinPreDescriptorHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 220) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet220, &BuildStreet220};

}  // namespace QV
