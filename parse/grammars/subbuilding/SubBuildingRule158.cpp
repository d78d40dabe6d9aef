// Sub-building rule 158 (IDN): a chain of designators each with its short
// codes ("BLOK A 12 LT 3"); the first group is the value, the rest a
// pending value.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// The length of the designator group at the front (its word and codes); 0
// when the front is no group.
std::uint64_t IndonesianGroup(const TokenRange& rest) {
  if (rest.IsEmpty()) return 0;
  const UniString& word = rest.GetToken(0).matchText;
  if (!word.EqualsAscii("G") && !word.EqualsAscii("LT") && !word.EqualsAscii("RW") &&
      !word.EqualsAscii("RT") && !word.EqualsAscii("BLK") && !word.EqualsAscii("BLOK") &&
      !word.EqualsAscii("WISMA")) {
    return 0;
  }
  std::uint64_t k = 1;
  while (k < rest.GetCount() &&
         (rest.GetToken(k).digitsOnly != 0 || rest.GetToken(k).matchText.GetCharLength() <= 1)) {
    ++k;
  }
  return k > 1 ? k : 0;
}

bool RecognizeSubBuilding158(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  // A chain needs at least its first designator.
  if (rest.IsEmpty()) return false;
  while (!rest.IsEmpty()) {
    const std::uint64_t k = IndonesianGroup(rest);
    if (k == 0) return false;
    rest.DropFront(k);
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding158(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&) {
  TokenRange rest(segment);
  const std::uint64_t k = IndonesianGroup(rest);
  if (k == 0) return false;
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text3() = TokenRange::ConstructSub(rest, 0, 1).GetText(0);
  sub.Text2() = TokenRange::ConstructSub(rest, 1, k - 1).GetText(0);
  rest.DropFront(k);
  AddPendingSubBuilding(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 158) = {
    2, 24, 1, 24, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding158, &BuildSubBuilding158};

}  // namespace QV
