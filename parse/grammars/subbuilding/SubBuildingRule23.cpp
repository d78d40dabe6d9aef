// Sub-building rule 23: one or two marker words and a qualifier of at
// least three characters that holds no digit and no lexicon word
// ("APT PENTHOUSE"); scores 70.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Takes up to two marker words off the front and treats the remainder as a free-text qualifier,
// which must be this long at least and hold neither digits nor lexicon words. The build repeats
// the prefix cut with the same limits, so the marker lands in Text3 and the qualifier in Text1
// exactly where recognition divided them.
constexpr std::uint32_t kLeastQualifierChars = 3;

bool RecognizeSubBuilding23(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment marker =
      rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser, 2, 1);
  if (marker.HasNoUnits() || rest.HasNoUnits()) return false;
  // Joining the tokens first lets one flag answer for a digit anywhere in the qualifier.
  if (rest.GetJoinedToken().hasDigits != 0 || rest.FindAnyLexiconClass(false)) return false;
  // The length is taken from the match text: "AB" is refused, "ABC" passes.
  if (rest.GetMatchText().GetCharLength() < kLeastQualifierChars) return false;
  MarkSubBuildingMatch(segment, passValue, 1, 70, 0);
  return true;
}

bool BuildSubBuilding23(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TextSegment rest(segment);
  // The cut shortens the remainder, so it has to come before the qualifier is read from it.
  sub.Text3() =
      rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser, 2, 1).GetText(0);
  sub.Text1() = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 23) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding23, &BuildSubBuilding23};

}  // namespace QV
