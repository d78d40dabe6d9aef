// Street rule 125: a line that is one street keyword followed by a house
// number ("ESPLANADE 12"); the keyword becomes the street's pre-descriptor.
// When the house number was given outside the line, a line from the input's
// Street element may be the keyword alone. NZL refuses the keyword "GATE".
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool RecognizeStreet125(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  TextSegment number;
  if (!CutKeywordStreetNumber(segment, number, workspace, parser, state, false)) return false;
  if (parser.GetCountryIndex() == Country::kNZL && segment.GetMatchText().EqualsAscii("GATE")) {
    return false;
  }
  MarkStreetDirect(segment, number.GetHintMask() | D_ST, 1, passValue, 90);
  return true;
}

bool BuildStreet125(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment keyword(segment);
  LinkTrailingHouseNumber(keyword, street, results, state);
  AssignStreetParts(street, {.preDescriptor = &keyword}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 125) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet125, &BuildStreet125};

}  // namespace QV
