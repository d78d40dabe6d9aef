// Sub-building rule 157 (ALB): a chain of designators each with its number
// ("SHKALLA 2 P 14"); the first pair is the value, the rest a pending
// value.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

bool IsAlbanianPair(const TokenRange& rest) {
  if (rest.GetCount() < 2 || rest.GetToken(1).digitsOnly == 0) return false;
  const UniString& word = rest.GetToken(0).matchText;
  return word.EqualsAscii("P") || word.EqualsAscii("SH") || word.EqualsAscii("PALACE") ||
         word.EqualsAscii("SHKALLA");
}

bool RecognizeSubBuilding157(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  // A chain needs at least its first designator.
  if (rest.IsEmpty()) return false;
  while (!rest.IsEmpty()) {
    if (!IsAlbanianPair(rest)) return false;
    rest.DropFront(2);
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding157(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&) {
  TokenRange rest(segment);
  if (!IsAlbanianPair(rest)) return false;
  auto& sub = static_cast<SubBuildingValue&>(value);
  UniString designator(rest.GetToken(0).text);
  UniString after(rest.GetToken(0).trailingSeparators);
  after.TrimIfSpaced();
  designator.Append(after);
  sub.Text3() = designator;
  sub.Text2() = rest.GetToken(1).text;
  rest.DropFront(2);
  AddPendingSubBuilding(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 157) = {
    2, 30, 1, 8, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding157, &BuildSubBuilding157};

}  // namespace QV
