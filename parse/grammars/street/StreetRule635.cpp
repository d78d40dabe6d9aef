// Street rule 635 (AUS, alternative rule table): a street followed by a
// delivery-service phrase ("12 MAIN STREET PO BOX 5"). The build hands
// both parts to the result set; the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"

namespace QV {
namespace {

bool RecognizeStreet635(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  return RecognizeStreetThenService(segment, passValue, nullptr, workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 635) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet635, &BuildStreetThenService};

}  // namespace QV
