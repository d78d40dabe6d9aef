// Street rule 100 (CHE; DEU in the second pass): a house number before a
// name whose last word ends in a street type ("12 BAHNHOFSTR."). The build
// splits the ending off at its start in the word as written, so a trailing
// full stop or a sharp s stays with the ending.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "parse/grammars/street/StreetTypeEndings.h"

namespace QV {
namespace {

bool RecognizeStreet100(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment number = CutLeadingHouseNumber(rest);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  if (!EndsInStreetTypeEnding(rest, false)) return false;
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet100(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment number = CutLeadingHouseNumber(rest);
  SplitGluedEnding(street, rest, parser);
  street.JoinFlags() = kJoinNumberBefore | kJoinEndingSplit;
  AddLinkedHouseNumber(results, number, street);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 100) = {
    1, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet100, &BuildStreet100};

}  // namespace QV
