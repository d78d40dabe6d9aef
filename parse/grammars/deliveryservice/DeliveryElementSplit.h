// DeliveryElementSplit: the delivery-service rules that find a delivery
// service inside their range by running this grammar on a prefix or suffix
// of it and leave the rest to another element's grammar ("PO BOX 12 ACME
// PTY LTD": a box and an organisation), and their build, which hands both
// parts to the result set as sub-values for their own grammars to build.
//
//     ElementSplit split{PieceSide::kSuffix, true, OrganizationGrammar, 3, false};
//     if (!RecognizeDeliveryServiceAndElement(segment, pass, split)) return false;
//     ...
//     SplitDeliveryServiceAndElement(segment, results, PieceSide::kSuffix,
//                                    ElementList::kOrganization);
//
// Thread-safety: stateless; works on the caller's copies only.
#ifndef QV_PARSE_GRAMMARS_DELIVERYSERVICE_DELIVERYELEMENTSPLIT_H
#define QV_PARSE_GRAMMARS_DELIVERYSERVICE_DELIVERYELEMENTSPLIT_H

#include <cstdint>

#include "parse/GrammarResultSet.h"
#include "parse/TextSegment.h"

namespace QV {

enum class PieceSide { kPrefix, kSuffix };

struct ElementSplit {
  PieceSide deliverySide;      // where the delivery-service part stands
  bool deliveryFirstMatch;     // its grammar run stops at the first rule
  std::int32_t elementGrammar; // the grammar that takes all the rest
  std::uint32_t elementPass;   // pass flags of that run
  bool elementFirst;           // the element is taken first, from the back
};

// The delivery-service part (this grammar, first-pass rules) and the
// element, which must take everything the part leaves; on success the
// segment's hint word gets both parts' hints, its weight their sum, its
// score 100 (60 in pass 2).
bool RecognizeDeliveryServiceAndElement(TextSegment& segment, std::uint32_t passValue,
                                        const ElementSplit& split);

// A range that is no street, with a delivery-service part at one side and
// a rest that belongs to no element; with `noProvinceAfter` the rest may
// not begin with a province. Takes the part's hints and weight, score 100
// (60 in pass 2).
bool RecognizeDeliveryServiceAndResidue(TextSegment& segment, std::uint32_t passValue,
                                        PieceSide deliverySide, bool noProvinceAfter);

// The lists the rest may go to.
enum class ElementList { kOrganization, kBuilding, kSubBuilding, kContact, kResidue, kLocality };

// Takes the delivery-service part again (longest prefix or suffix, first
// match) and appends it to the DeliveryService list and the rest to the
// chosen list, each when not empty and its list has room. Returns true.
bool SplitDeliveryServiceAndElement(const TextSegment& segment, GrammarResultSet* results,
                                    PieceSide deliverySide, ElementList restList);

// The locality (longest prefix or suffix the locality grammar takes) and
// the delivery service at the front of what it leaves: the service to the
// DeliveryService list, the locality to the Locality list marked `hints`
// with level word `level`. The value itself stays empty. Returns true.
bool SplitLocalityAndDeliveryService(const TextSegment& segment, GrammarResultSet* results,
                                     PieceSide localitySide, ElementHintMask hints,
                                     std::uint32_t level);

// A sub-value over `piece` appended to the chosen list (words 0x80000000,
// 0, 0; a residue carries its range only); nothing when empty or full.
void AddElementPiece(GrammarResultSet* results, ElementList list, const TokenRange& piece);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_DELIVERYSERVICE_DELIVERYELEMENTSPLIT_H
