// Street rule 806: a name with a glued street-type ending and a trailing
// house number. No country lists it and its recognise never accepts; its
// build splits the ending the tokenizer found off the name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet806(TextSegment&, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t) {
  return false;
}

bool BuildStreet806(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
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

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 806) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet806, &BuildStreet806};

}  // namespace QV
