// Street rule 79 (CHN): a street followed by a delivery-service phrase or a
// post-office box ("ZHONGSHAN ROAD PO BOX 12"). The front part is a street
// the street grammar reads, or at least ends with a street keyword. The
// build hands both parts to the result set; the rule's own street value
// stays empty.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The trailing delivery-service phrase, or, on a line that is one whole
// input element, a trailing post-box word; cut off `rest`.
TextSegment CutTrailingServiceOrBox(TextSegment& rest, ParseWorkspace* workspace,
                                    GeneralParser& parser) {
  TextSegment service = CutSuffix(rest, DeliveryServiceGrammar, kStreetBothPasses, false, true);
  if (service.HasNoUnits() && rest.CoversWholeOrigin()) {
    service = rest.TakeLongestSuffixWhere(IsPostBoxToken, workspace, parser, kStreetAnyUnits, 1);
  }
  return service;
}

// How the front part reads: 1 a street, 2 a part ending in a street
// keyword, 0 neither.
int ReadFront(const TextSegment& front, ParseWorkspace* workspace, GeneralParser& parser,
              TextSegment& reading) {
  reading = CopyOf(front);
  if (reading.MatchSubGrammar(StreetGrammar, kStreetBothPasses, true)) return 1;
  TextSegment rest(front);
  return rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
                 .HasNoUnits()
             ? 0
             : 2;
}

bool RecognizeStreet79(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (CutTrailingServiceOrBox(rest, workspace, parser).HasNoUnits()) return false;
  TextSegment reading;
  switch (ReadFront(rest, workspace, parser, reading)) {
    case 1:
      segment.AddHint(reading.GetHintMask() | D_DS, reading.GetWeight() + 1);
      break;
    case 2:
      segment.AddHint(D_ST | D_DS, 2);
      break;
    default:
      return false;
  }
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet79(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                   GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment service = CutTrailingServiceOrBox(rest, workspace, parser);
  TextSegment reading;
  if (!service.HasNoUnits() && ReadFront(rest, workspace, parser, reading) != 0) {
    AddDeliveryServicePart(results, service);
    AddStreetWithLevel(results, rest, 0);
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 79) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet79, &BuildStreet79};

}  // namespace QV
