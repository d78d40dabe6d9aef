// Sub-building rule 18 (AUT): a marker word and a number, or two numbers
// joined by a slash ("TOP 4/5"); the second number is a pending value.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/SubBuildingPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Takes a listed designator off the front and accepts the segment when the remainder is a number
// or a slashed number. The build repeats the cut, storing the designator in Text3 and the first
// number in Text2. A second number is not stored in this value but queued as a pending
// sub-building, with the slash kept in Text5.
bool RecognizeSubBuilding18(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (TakeListedDesignator(rest, workspace, parser).IsEmpty()) return false;
  if (!IsNumberOrSlashNumber(rest)) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding18(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet* results, ParseWorkspace* workspace,
                        GeneralParser& parser, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  sub.Text3() = TakeListedDesignator(rest, workspace, parser).GetText(0);
  // A designator with nothing behind it is kept alone; the first token may be read below because
  // of this exit.
  if (rest.IsEmpty()) return true;
  sub.Text2() = rest.GetFirstToken().text;
  if (rest.GetCount() > 1) {
    sub.Text5() = UniString::ConstructFromUnitsCounted(u"/", 1);
    // Start 1 and count 1 select the second token, the 5 of "TOP 4/5".
    AddPendingSubBuilding(results, TokenRange::ConstructSub(rest, 1, 1));
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 18) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding18, &BuildSubBuilding18};

}  // namespace QV
