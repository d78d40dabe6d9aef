// Sub-building rule 701 (NZL, certified): marker words followed by a short
// letter word ("FLAT B", "FLAT BOTTOM").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kMostLetters = 3;
constexpr std::uint64_t kFirstPart = 1;

// The longest marker prefix, else the shortest; false unless marker and
// rest both hold units.
bool Split(const TextSegment& segment, TextSegment& marker, TextSegment& rest,
           ParseWorkspace* workspace, GeneralParser& parser) {
  if (SplitLeadingMarker(segment, marker, rest, workspace, parser, false)) return true;
  rest = segment;
  marker = rest.TakeShortestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser);
  return !marker.HasNoUnits() && !rest.HasNoUnits();
}

bool IsShortLetterWord(const TextSegment& rest) {
  const TokenEntry& first = rest.GetUnitToken(0);
  if (rest.GetUnitCount() == 1 && first.lettersOnly != 0 &&
      first.text.GetCharLength() <= kMostLetters && IsBlankOrEmpty(first.leadingSeparators)) {
    return true;
  }
  return first.matchText.EqualsAscii("BOTTOM");
}

bool RecognizeSubBuilding701(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment marker(segment), rest(segment);
  if (!Split(segment, marker, rest, workspace, parser)) return false;
  const bool oneCharMarker = marker.CopyMatchText().GetCharLength() == 1;
  const TokenEntry& first = rest.GetUnitToken(0);
  if ((oneCharMarker || !first.normalizedTrailingSeparators.IsEmpty()) &&
      first.originReference == kFirstPart) {
    return false;
  }
  if (!IsShortLetterWord(rest)) return false;
  if (oneCharMarker && rest.CopyMatchText().GetCharLength() == 1 && first.digitsOnly == 0) {
    return false;
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding701(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&) {
  TextSegment marker(segment), rest(segment);
  Split(segment, marker, rest, workspace, parser);
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text4() = marker.GetText(0);
  sub.Text2() = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 701) = {
    2, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding701, &BuildSubBuilding701};

}  // namespace QV
