// Street rule 320 (ITA): a street keyword, a name and a house number at the
// end ("VIA ROMA 12"); 90 in the first pass, 50 in the second.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Peels the line from both ends: the house number off the back, then the keyword off the front.
// Something must remain as the name, so "VIA ROMA 12" passes with "ROMA" while "VIA 12" is
// refused.
bool RecognizeStreet320(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment number = CutTrailingHouseNumber(rest);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  // The first test also removes the keyword from rest, so the second one checks what follows the
  // keyword. Swapping them would let a line without a name through.
  if (rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  SetHintAndWeight(segment, number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 0);
  return true;
}

bool BuildStreet320(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  // This has to come before the keyword is taken: it removes the number from rest, which otherwise
  // would end up in the name.
  LinkTrailingHouseNumber(rest, street, results, state);
  const TextSegment keyword =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  Allocator* allocator = parser.GetAllocator();
  // For "VIA ROMA 12" the second field gets "VIA" and the third "ROMA"; the other text fields stay
  // empty.
  street.AssignFields(UniString(allocator), keyword.GetText(0x8000),
                      rest.HasNoUnits() ? UniString(allocator) : rest.GetText(0),
                      UniString(allocator), UniString(allocator), allocator,
                      parser.GetCountryIndex());
  // Records a hyphen after the keyword, adding to the join flags already set instead of replacing
  // them.
  if (IsFollowedByHyphen(keyword)) street.JoinFlags() |= kJoinPreDescriptorHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 320) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet320, &BuildStreet320};

}  // namespace QV
