// A Brazilian number word, one further unit, then two numbers joined by a
// comma.
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule60(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetUnitCount() < 4 || segment.GetUnitToken(0).digitsOnly == 0) return false;
  if (!IsLexiconClass8Segment(TextSegment::ConstructSub(segment, 0, 1), workspace, &parser)) {
    return false;
  }
  const TokenEntry& third = segment.GetUnitToken(2);
  if (third.digitsOnly == 0 || third.trailingSeparators.IsEmpty() ||
      segment.GetUnitToken(3).digitsOnly == 0 || !third.trailingSeparators.EqualsAscii(",")) {
    return false;
  }
  segment.AddHint(D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule60(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  value.Attribute = 8;
  NumberText(value) = segment.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 60) = {
    3, GrammarRule::kNoLimit, 3, 5, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule60,
    &BuildHouseNumberRule60};

}  // namespace QV
