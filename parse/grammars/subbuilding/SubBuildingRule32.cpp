// Sub-building rule 32 (GBR, MYS): a marker word and short codes joined by
// "-" ("APT 12-A").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts a marker word followed by codes of at most three characters. HasMarkerAndCodes holds the
// conditions that recognition and build share. Recognition adds a check that keeps some street
// openings out, and the build stores marker and codes apart.
constexpr std::uint32_t kLongestCode = 3;

bool HasMarkerAndCodes(const TextSegment& segment, ParseWorkspace* workspace,
                       GeneralParser& parser) {
  if (segment.IsEmpty() || segment.GetToken(0).digitsOnly != 0) return false;
  TextSegment first(segment);
  // Cuts the copy down to its first unit, so that the marker test sees that unit alone.
  first.DropBackUnits(first.GetUnitCount() - 1);
  if (!IsHouseNumberMarkerToken(first, workspace, &parser)) return false;
  const std::uint64_t n = segment.GetCount();
  for (std::uint64_t i = 1; i < n; ++i) {
    const TokenEntry& token = segment.GetToken(i);
    // "12" and "A" fit, while "1204" has four characters and fails the rule.
    if (token.matchText.GetCharLength() > kLongestCode) return false;
    // Codes may touch, but a written separator must contain a dash: "12-A" passes and "12 A" does
    // not. What follows the marker or the last token is not tested.
    if (i + 1 < n && !token.normalizedTrailingSeparators.IsEmpty() &&
        token.normalizedTrailingSeparators.FindChar(u'-', 0) < 0) {
      return false;
    }
  }
  return true;
}

bool RecognizeSubBuilding32(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  // The street check belongs to recognition only; the build does not repeat it.
  if (!HasMarkerAndCodes(segment, workspace, parser) || FloorWordOpensBritishStreet(segment)) {
    return false;
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding32(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  if (!HasMarkerAndCodes(segment, workspace, parser)) return false;
  auto& sub = static_cast<SubBuildingValue&>(value);
  TextSegment first(segment);
  first.DropBackUnits(first.GetUnitCount() - 1);
  sub.Text3() = first.GetText(0);
  // Takes everything from the second token on, so "APT 12-A" gives "APT" in Text3 and "12-A" in
  // Text2.
  sub.Text2() = TokenRange::ConstructTail(segment, 1).GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 32) = {
    2, GrammarRule::kNoLimit, 2, 8, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding32, &BuildSubBuilding32};

}  // namespace QV
