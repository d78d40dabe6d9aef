// Street rule 735 (NZL, alternative rule table): a street followed by a
// delivery-service phrase, as rule 635 reads it, except a rural delivery
// "RD" and the phrases of the country's keyword table 14.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"

namespace QV {
namespace {

bool IsRuralDeliveryPhrase(const TextSegment& service, ParseWorkspace* workspace,
                           GeneralParser& parser) {
  return service.CopyMatchText().EqualsAscii("RD") ||
         IsKeywordTable14Segment(service, workspace, &parser);
}

bool RecognizeStreet735(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  return RecognizeStreetThenService(segment, passValue, IsRuralDeliveryPhrase, workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 735) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet735, &BuildStreetThenService};

}  // namespace QV
