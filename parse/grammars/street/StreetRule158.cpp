// Street rule 158 (ARG): a street keyword, a name and a trailing house-number
// marker word ("AVENIDA CORRIENTES DEPTO"); the marker goes to a sub-building
// value. A leading "ST" is refused, and so is a line that reads as a
// locality unless it came from the input's Street element.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/GrammarDriverParts.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet158(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (ReadsAsLocalityOutsideStreet(segment)) return false;
  TextSegment rest(segment);
  const TextSegment marker =
      rest.TakeLongestSuffixWhere(IsHouseNumberMarkerToken, workspace, parser, kStreetAnyUnits, 1);
  if (marker.HasNoUnits()) return false;
  const TextSegment keyword =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  if (keyword.HasNoUnits()) return false;
  if (keyword.GetMatchText().EqualsAscii("ST") || rest.HasNoUnits()) return false;
  MarkStreetMatch(segment, passValue);
  return true;
}

bool BuildStreet158(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment marker =
      rest.TakeLongestSuffixWhere(IsHouseNumberMarkerToken, workspace, parser, kStreetAnyUnits, 1);
  AddSubBuildingWithLevel(results, marker, kPartWithoutLevel);
  const TextSegment keyword =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  AssignStreetParts(street, {.preDescriptor = &keyword, .name = &rest}, parser);
  if (IsFollowedByHyphen(keyword)) street.JoinFlags() |= kJoinPreDescriptorHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 158) = {
    4, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet158, &BuildStreet158};

}  // namespace QV
