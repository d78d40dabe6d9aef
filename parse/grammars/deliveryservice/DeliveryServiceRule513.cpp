// Delivery-service rule 513: a street, a unit number, a post-box phrase and the box number
// ("MAIN ST 12 PO BOX 34"): the street and the unit go on as pieces.
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeDelivery513(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment probe(segment);
  if (!probe.TakeLongestPrefixWhere(&IsPostBoxPhrase, workspace, parser, 0, 1).HasNoUnits()) {
    return false;
  }
  TextSegment rest(segment);
  for (SegmentPredicate cut : {&IsMarkedNumberToken, &IsPostBoxToken, &IsMarkedNumberToken}) {
    if (rest.TakeLongestSuffixWhere(cut, workspace, parser, 0, 1).HasNoUnits() ||
        rest.HasNoUnits()) {
      return false;
    }
  }
  TextSegment street;
  std::uint32_t pass = kDeliveryFirstPass;
  rest.TakeLongestPrefixOf(street, StreetGrammar, pass, false, true);
  if (street.HasNoUnits() || !rest.HasNoUnits()) return false;
  for (TextSegment tail(street); !tail.HasNoUnits(); tail.DropFrontUnits(1)) {
    const UniString& text = tail.GetMatchText();
    if (text.EqualsAscii("COUNTY RD") || text.EqualsAscii("COUNTY ROAD") ||
        text.EqualsAscii("ROUTE")) {
      return false;
    }
  }
  MarkDelivery(segment, passValue, 100, 60, street.GetWeight() + 2,
               street.GetHintMask() | D_SBLDG | D_DS);
  return true;
}

bool BuildDelivery513(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TextSegment rest(segment);
  const TextSegment n1 = rest.TakeLongestSuffixWhere(&IsMarkedNumberToken, workspace, parser, 0, 1);
  const TextSegment box = rest.TakeLongestSuffixWhere(&IsPostBoxToken, workspace, parser, 0, 1);
  const TextSegment n2 = rest.TakeLongestSuffixWhere(&IsMarkedNumberToken, workspace, parser, 0, 1);
  TextSegment street;
  std::uint32_t pass = kDeliveryFirstPass;
  rest.TakeLongestPrefixOf(street, StreetGrammar, pass, false, true);
  DeliveryTypeText(value) = box.GetText(0);
  DeliveryNumberText(value) = n1.GetText(0);
  if (results != nullptr && !n2.HasNoUnits()) {
    SubBuildingToken* unit = results->AddValue(results->SubBuildingList, n2);
    if (unit != nullptr) {
      unit->Level = 0x80000000u;
      unit->Attribute = 0x1000;
      unit->ExtraAttribute = 0;
    }
  }
  AddStreetPiece(results, street, 0);
  return true;
}

}  // namespace


QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 513) = {
    8, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery513,
    &BuildDelivery513};

}  // namespace QV
