/*
 * Recognizes and splits texts made of a delivery service and one other element. Each function cuts
 * a copy of the segment with nested grammars, and each cut shortens the rest that the next grammar
 * sees, so the order of the cuts decides where the border falls. The recognizers mark the segment
 * with the weight and hints of the pieces they found. The split functions cut again, since no
 * border is stored, and add the pieces to the result set.
 */
#include "parse/grammars/deliveryservice/DeliveryElementSplit.h"

#include "parse/ElementHints.h"
#include "parse/grammars/deliveryservice/BoxRuleParts.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {

namespace {

constexpr std::uint32_t kSubValueLevel = 0x80000000u;

// Cuts the longest match off one end: rest shrinks and piece receives the match. A piece without
// units means that the grammar found nothing, which is what callers test.
void TakePiece(TextSegment& rest, TextSegment& piece, PieceSide side, std::int32_t g,
               std::uint32_t pass, bool firstMatch) {
  if (side == PieceSide::kPrefix) {
    rest.TakeLongestPrefixOf(piece, g, pass, false, firstMatch);
  } else {
    rest.TakeLongestSuffixOf(piece, g, pass, false, firstMatch);
  }
}

template <class Token>
void AddMarked(GrammarResultSet& results, ParseValueList<Token>& list, const TokenRange& piece) {
  // A null return means that nothing was added, so the marks are skipped.
  Token* value = results.AddValue(list, piece);
  if (value == nullptr) return;
  value->Level = kSubValueLevel;
  value->Attribute = 0;
  value->ExtraAttribute = 0;
}

}  // namespace

bool RecognizeDeliveryServiceAndElement(TextSegment& segment, std::uint32_t passValue,
                                        const ElementSplit& split) {
  TextSegment rest(segment);
  TextSegment delivery;
  TextSegment element;
  // The flag sets the order of the cuts, not of the text: the element is the suffix in both
  // branches. Whichever grammar runs first gets the longest match, and the second must make do
  // with the remainder.
  if (split.elementFirst) {
    TakePiece(rest, element, PieceSide::kSuffix, split.elementGrammar, split.elementPass, true);
    if (element.HasNoUnits() || rest.HasNoUnits()) return false;
    TakePiece(rest, delivery, split.deliverySide, DeliveryServiceGrammar, kDeliveryFirstPass,
              split.deliveryFirstMatch);
    // The two pieces must use up the segment. Of five units with an element of two, the delivery
    // service has to cover exactly the other three; a leftover unit refuses the text.
    if (delivery.HasNoUnits() || !rest.HasNoUnits()) return false;
  } else {
    TakePiece(rest, delivery, split.deliverySide, DeliveryServiceGrammar, kDeliveryFirstPass,
              split.deliveryFirstMatch);
    if (delivery.HasNoUnits() || rest.HasNoUnits()) return false;
    TakePiece(rest, element, PieceSide::kSuffix, split.elementGrammar, split.elementPass, true);
    if (element.HasNoUnits() || !rest.HasNoUnits()) return false;
  }
  // Weights add up and hints are joined, so pieces of weight 2 and 3 mark the segment with 5 and
  // keep the hints of both.
  MarkDelivery(segment, passValue, 100, 60, delivery.GetWeight() + element.GetWeight(),
               delivery.GetHintMask() | element.GetHintMask());
  return true;
}

bool RecognizeDeliveryServiceAndResidue(TextSegment& segment, std::uint32_t passValue,
                                        PieceSide deliverySide, bool noProvinceAfter) {
  constexpr std::uint32_t kBothPasses = 3;
  TextSegment whole(segment);
  // Tested on a copy of the whole segment before any cut, in both passes, so a reading of the full
  // text takes precedence over a split with a residue.
  if (whole.TestSubGrammar7(kBothPasses, true)) return false;
  TextSegment rest(segment);
  TextSegment delivery;
  TakePiece(rest, delivery, deliverySide, DeliveryServiceGrammar, kDeliveryFirstPass, true);
  // Both parts are required: a text that is all delivery service has no residue and is refused
  // here.
  if (delivery.HasNoUnits() || rest.HasNoUnits()) return false;
  if (noProvinceAfter) {
    TextSegment province;
    // Looks only at the start of what the delivery service left over. The cut shortens rest, which
    // does no harm as rest isn't used again.
    TakePiece(rest, province, PieceSide::kPrefix, ProvinceGrammar, kDeliveryFirstPass, true);
    if (!province.HasNoUnits()) return false;
  }
  // The residue has no grammar match behind it, so weight and hints come from the delivery service
  // alone.
  MarkDelivery(segment, passValue, 100, 60, delivery.GetWeight(), delivery.GetHintMask());
  return true;
}

void AddElementPiece(GrammarResultSet* results, ElementList list, const TokenRange& piece) {
  if (results == nullptr) return;
  switch (list) {
    case ElementList::kOrganization: AddMarked(*results, results->OrganizationList, piece); break;
    case ElementList::kBuilding: AddMarked(*results, results->BuildingList, piece); break;
    case ElementList::kSubBuilding: AddMarked(*results, results->SubBuildingList, piece); break;
    case ElementList::kContact: AddMarked(*results, results->ContactList, piece); break;
    case ElementList::kLocality: AddMarked(*results, results->LocalityList, piece); break;
    // The residue is added without the level and attribute marks that the other lists receive.
    case ElementList::kResidue: results->AddValue(results->ResidueList, piece); break;
  }
}

bool SplitDeliveryServiceAndElement(const TextSegment& segment, GrammarResultSet* results,
                                    PieceSide deliverySide, ElementList restList) {
  TextSegment rest(segment);
  TextSegment delivery;
  // Makes the same cut as RecognizeDeliveryServiceAndResidue. Pass the side used in recognition,
  // or the border may fall elsewhere.
  TakePiece(rest, delivery, deliverySide, DeliveryServiceGrammar, kDeliveryFirstPass, true);
  // An empty piece is skipped and the build still succeeds, so callers can't tell from the result
  // whether both parts were added.
  if (!delivery.HasNoUnits()) AddDeliveryPiece(results, delivery);
  if (!rest.HasNoUnits()) AddElementPiece(results, restList, rest);
  return true;
}

bool SplitLocalityAndDeliveryService(const TextSegment& segment, GrammarResultSet* results,
                                     PieceSide localitySide, ElementHintMask hints,
                                     std::uint32_t level) {
  TextSegment rest(segment);
  TextSegment locality;
  // The locality is cut first, so the delivery-service grammar sees only what it leaves and can't
  // claim units of the locality.
  TakePiece(rest, locality, localitySide, LocalityGrammar, kDeliveryFirstPass, true);
  TextSegment delivery;
  TakePiece(rest, delivery, PieceSide::kPrefix, DeliveryServiceGrammar, kDeliveryFirstPass, true);
  if (!delivery.HasNoUnits()) AddDeliveryPiece(results, delivery);
  if (!locality.HasNoUnits()) AddLocalityPiece(results, locality, hints, level);
  return true;
}

}  // namespace QV
