// Sub-building rule 174 (CAN): a word and three numbers, the last two
// dotted ("A 1 2.3"); the whole text is the qualifier.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts a segment of exactly four tokens: a first one starting with an ASCII capital, then three
// of digits alone, with a dot between the last two. Nothing is cut apart, since the build stores
// the whole text in Text1 and flags the value as numbered.
bool RecognizeSubBuilding174(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCount() != 4 || !StartsWithAsciiCapital(segment.GetToken(0).matchText)) {
    return false;
  }
  for (std::uint64_t i = 1; i < 4; ++i) {
    if (segment.GetToken(i).digitsOnly == 0) return false;
  }
  // Token 2 is the second number, so this is the separator in front of the last one: the "." of "A
  // 1 2.3". What stands after the word or the first number is not checked.
  UniString separator(segment.GetToken(2).normalizedTrailingSeparators);
  separator.TrimIfSpaced();
  if (!separator.EqualsAscii(".")) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding174(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text1() = segment.GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 174) = {
    5, 1024, 2, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding174, &BuildSubBuilding174};

}  // namespace QV
