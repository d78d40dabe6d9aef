// Street rule 102 (AUT, BEL, CHE, DEU, NOR, SWE; NLD in the second pass): a
// name whose last word ends in a street type and a house number
// ("BAHNHOFSTR. 12"). The ending is split off at its start in the word as
// written, so a trailing full stop or a sharp s stays with the ending.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "parse/grammars/street/StreetTypeEndings.h"

namespace QV {
namespace {

bool RecognizeStreet102(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment number = CutTrailingHouseNumber(rest, kStreetBothPasses, false);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  if (!EndsInStreetTypeEnding(rest)) return false;
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet102(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment number = CutTrailingHouseNumber(rest, kStreetBothPasses, false);
  SplitGluedEnding(street, rest, parser);
  street.JoinFlags() = kJoinNumberAfter | kJoinEndingSplit;
  AddLinkedHouseNumber(results, number, street);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 102) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet102, &BuildStreet102};

}  // namespace QV
