// A Bruneian sign, prefixed number, dotted number and optional number
// words.
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule213(TextSegment& segment, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TakeNumberSign(segment, workspace, parser);
  if (segment.TakeLongestPrefixWhere(&IsPrefixedNumberSegment, workspace, parser, 0, 1)
          .HasNoUnits() ||
      segment.TakeLongestPrefixWhere(&IsDottedNumberSegment, workspace, parser, 0, 1)
          .HasNoUnits()) {
    return false;
  }
  segment.TakeLongestPrefixWhere(&IsLexiconClass8Segment, workspace, parser, 0, 1);
  if (!segment.GetMatchText().IsEmpty() && !segment.HasNoUnits()) return false;
  segment.AddHint(D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule213(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                             GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  NumberText(value) = segment.GetText(0);
  value.Attribute = 8;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 213) = {
    4, GrammarRule::kNoLimit, 3, 5, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule213,
    &BuildHouseNumberRule213};

}  // namespace QV
