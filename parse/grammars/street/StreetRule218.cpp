// Street rule 218 (TUR): a street keyword, a building name and a house
// number ("SOKAK GUL APT 5"). The building name becomes a building value;
// the street value carries only the keyword as its pre-descriptor.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The house number comes off the end and the keyword off the front, and the whole middle has to
// read as a building. "SOKAK GUL APT 5" gives "5", "SOKAK" and "GUL APT". The build makes the same
// cuts but does not test the middle again, so it relies on the recognizer's match before filing it
// as a building.
bool RecognizeStreet218(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment number = CutTrailingHouseNumber(rest);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  // This can cut rest directly: if anything is taken the line is refused, so the code below runs
  // only when nothing was.
  if (!rest.TakeLongestPrefixWhere(IsPostBoxToken, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  if (rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  // The copy must match as a whole; a building with words left over refuses the line.
  if (!TextSegment(rest).MatchSubGrammar0(1, true)) return false;
  SetHintAndWeight(segment, number.GetHintMask() | D_ST | D_BLDG, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 0);
  return true;
}

bool BuildStreet218(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  // With house numbers off, the number stays in rest and so goes into the building part below.
  if (!HouseNumbersOff(state)) {
    AddLinkedHouseNumber(results, CutTrailingHouseNumber(rest), street);
    street.JoinFlags() |= kJoinNumberAfter;
  }
  // The keyword has to be cut before rest is filed, or it would end up in the building too.
  const TextSegment keyword =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  AddPart(results, &GrammarResultSet::BuildingList, rest);
  Allocator* allocator = parser.GetAllocator();
  // Only the second text gets a value; the others are passed as empty strings because this line
  // has no street name of its own.
  street.AssignFields(UniString(allocator), keyword.GetText(0x8000), UniString(allocator),
                      UniString(allocator), UniString(allocator), allocator,
                      parser.GetCountryIndex());
  // Records a hyphen that stood between the keyword and the building name.
  if (IsFollowedByHyphen(keyword)) street.JoinFlags() |= kJoinPreDescriptorHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 218) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet218, &BuildStreet218};

}  // namespace QV
