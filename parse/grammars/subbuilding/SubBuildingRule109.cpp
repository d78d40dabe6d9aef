// Sub-building rule 109 (CHN, HKG, MAC): an ordinal part, marker words and
// a single letter ("2ND FLAT A").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding109(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  // The cut runs before the second test, as the operands are evaluated from left to right. The
  // first test therefore asks whether an ordinal was found, the second whether anything is left
  // after it.
  if (rest.TakeLongestPrefixWhere(IsOrdinalNumberToken, workspace, parser, kSubBuildingAnyLength,
                                  1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  TokenRange tail(rest);
  // Marker words are required, and exactly one token must follow them: "2ND FLAT A" leaves "A",
  // while "2ND FLAT" leaves nothing and fails.
  if (!TakeMarkerWords(tail, workspace, parser) || tail.GetCount() != 1) return false;
  const TokenEntry& letter = tail.GetToken(0);
  // Both tests are needed, since a lone digit also has length 1; "2ND FLAT 5" is refused.
  if (letter.lettersOnly == 0 || letter.text.GetCharLength() != 1) return false;
  // Adds what is missing to reach a weight of 1, which is a negative step when the weight is
  // already higher.
  segment.AddHint(D_SBLDG, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildSubBuilding109(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TextSegment rest(segment);
  // The cuts follow the recognizer's order, each starting where the last one ended. For "2ND FLAT
  // A" the ordinal "2ND" goes to Text1, the marker "FLAT" to Text4 and the letter "A" to Text2.
  sub.Text1() = rest.TakeLongestPrefixWhere(IsOrdinalNumberToken, workspace, parser,
                                            kSubBuildingAnyLength, 1)
                    .GetText(0);
  TokenRange tail(rest);
  sub.Text4() = tail.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                            kSubBuildingAnyLength, 1)
                    .GetText(0);
  // Only the letter is left at this point, because the recognizer accepted no more than one token
  // after the marker words.
  sub.Text2() = tail.GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 109) = {
    3, GrammarRule::kNoLimit, 2, 6, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding109, &BuildSubBuilding109};

}  // namespace QV
