// Street rule 157 (AUT, CHE, DEU): a name whose last word ends in a street
// type and a trailing plain number ("HAUPTSTRASSE 5"). The street value's
// own assignment splits the ending off the name ("HAUPT" and "STRASSE").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "parse/grammars/street/StreetTypeEndings.h"

namespace QV {
namespace {

// Cuts the trailing plain numbers; false when there are none, nothing
// precedes them or the rest does not end in a street-type ending.
bool CutNumberAfterEnding(TextSegment& rest, TextSegment& number, ParseWorkspace* workspace,
                          GeneralParser& parser) {
  number =
      rest.TakeLongestSuffixWhere(IsMarkedNumberToken, workspace, parser, kStreetAnyUnits, 1);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  return EndsInStreetTypeEnding(rest);
}

bool RecognizeStreet157(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment number;
  if (!CutNumberAfterEnding(rest, number, workspace, parser)) return false;
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet157(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  TextSegment number;
  if (!CutNumberAfterEnding(rest, number, workspace, parser)) return false;
  AssignStreetParts(street, {.name = &rest}, parser);
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberAfter;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 157) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet157, &BuildStreet157};

}  // namespace QV
