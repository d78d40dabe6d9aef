// Sub-building rule 655 (AUS, certified): one letter and a number ("A 12");
// the letter is the descriptor.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding655(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  if (!IsLetterAndNumberPair(segment)) return false;
  AddSubBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildSubBuilding655(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text3() = TokenRange::ConstructSub(segment, 0, 1).GetText(0);
  sub.Text2() = TokenRange::ConstructTail(segment, 1).GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 655) = {
    2, 6, 1, 2, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding655, &BuildSubBuilding655};

}  // namespace QV
