// Street rule 39 (FIN): a street name and house number, then a unit made
// of one character and a number ("MANNERHEIMINTIE 12 B 5"); 80 in the
// first pass. The build hands the street with its number and the unit to
// the result set; the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/CharClass.h"

namespace QV {
namespace {

bool IsPlainNumber(const UniString& word) {
  const std::uint32_t flags = word.GetClassFlags();
  return (flags & CC_DIGIT) != 0 && (flags & (CC_UPPER | CC_LOWER)) == 0;
}

bool RecognizeStreet39(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  UniString text = segment.CopyMatchTextWithTail(UniString::ConstructFromUnitsCounted(u".", 1));
  const UniString number = UniString::TakeTailAt(u' ', text);
  const UniString mark = UniString::TakeTailAt(u' ', text);
  const UniString houseNumber = UniString::TakeTailAt(u' ', text);
  if (text.IsEmpty() || !IsPlainNumber(number) || !IsPlainNumber(houseNumber)) return false;
  if ((mark.GetClassFlags() & CC_DIGIT) != 0 || mark.GetCharLength() > 1) return false;
  SetHintAndWeight(segment, D_ST | D_SBLDG, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 80, 60);
  return true;
}

bool BuildStreet39(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  UniString text = segment.CopyMatchText();
  const UniString number = UniString::TakeTailAt(u' ', text);
  UniString unit = UniString::TakeTailAt(u' ', text);
  unit.AppendWithSeparator(number, u' ');
  TokenRange street(segment);
  AddStreetWithLevel(results, street.MatchesText(text), 1);
  TokenRange unitPart(segment);
  AddPart(results, &GrammarResultSet::SubBuildingList, unitPart.MatchesText(unit));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 39) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet39, &BuildStreet39};

}  // namespace QV
