// Sub-building rule 163 (IDN): "DD" numbers ("DD 12", "DD 12 DD 14"); a
// second pair is a pending value.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Tests for DD and a digits-only token at a given position, reading that token and the next, so
// callers must make sure both exist. The recognizer accepts one such pair or two, and the builder
// stores the first pair in the value and passes the tokens after it to the sub-building list.
bool IsDdPair(const TokenRange& range, std::uint64_t at) {
  return range.GetToken(at).matchText.EqualsAscii("DD") && range.GetToken(at + 1).digitsOnly != 0;
}

bool RecognizeSubBuilding163(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  const std::uint64_t n = segment.GetCount();
  // The lower bound comes before the pair test, which reads tokens 0 and 1.
  if (n < 2 || n > 4 || !IsDdPair(segment, 0)) return false;
  if (n == 2) {
    AddSubBuildingMatch(segment, passValue, 100, 60);
    return true;
  }
  // Three tokens fail here even if the first two are a pair; with four, the second pair is tested
  // at positions 2 and 3.
  if (n != 4 || !IsDdPair(segment, 2)) return false;
  // Two pairs: the weight of both, the score left as it was.
  segment.AddHint(D_SBLDG, 2);
  return true;
}

bool BuildSubBuilding163(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  // The word and number of the first pair go to separate fields, so "DD 12 DD 14" gives DD and 12
  // here.
  sub.Text3() = TokenRange::ConstructSub(segment, 0, 1).GetText(0);
  sub.Text2() = TokenRange::ConstructSub(segment, 1, 1).GetText(0);
  // The tail is empty for a single pair and holds the second pair when there are four tokens.
  AddPart(results, &GrammarResultSet::SubBuildingList, TokenRange::ConstructTail(segment, 2));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 163) = {
    3, 1024, 1, 4, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding163, &BuildSubBuilding163};

}  // namespace QV
