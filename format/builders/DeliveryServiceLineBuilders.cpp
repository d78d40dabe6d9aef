// Delivery-service builders of line templates (see
// DeliveryServiceLineBuilders.h).
#include "format/builders/DeliveryServiceLineBuilders.h"

#include "format/builders/BuilderConventions.h"
#include "format/builders/DeliveryServiceBuilders.h"
#include "format/builders/LevelEntries.h"
#include "format/builders/LocalityTemplateBuilders.h"
#include "format/context/FormatRuleTables.h"

namespace QV {

using namespace LevelEntries;

// Composes the delivery-service pieces of a line from smaller builders that find their entry in
// the context by mask and write items into `out`. BuildDeliveryServiceByLevel is the shared step
// that the other four functions call. Those four differ in how they keep a separator from standing
// beside a missing piece: by asking for the entry first, by counting both lists, or by taking the
// separator back afterwards.
void BuildDeliveryServiceByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                                 ElementItemList& out) {
  BuildInOwnVariant(context, DeliveryServiceAt(context, mask), kDeliveryServiceGroup,
                    BuildDeliveryServiceByVariant, out);
}

void BuildDeliveryServicePairThenThird(const ElementBuilderContext& context, std::uint32_t d1,
                                       std::uint32_t d2, std::uint32_t d3,
                                       const UniString& separator, ElementItemList& out) {
  BuildDeliveryServicePairByLevels(context, d1, d2, separator, out);
  // Asking for the entry before writing the separator keeps a pair without a third entry from
  // ending in one.
  if (DeliveryServiceAt(context, d3) != kAbsent) {
    Plus(out, separator);
    AppendBuilt(out, [&](ElementItemList& p) { BuildDeliveryServiceByLevel(context, d3, p); });
  }
}

void BuildDeliveryServiceThenLocality(const ElementBuilderContext& context, std::uint32_t d,
                                      std::uint32_t m, ElementItemList& out) {
  BuildDeliveryServiceByLevel(context, d, out);
  // The locality gets a list of its own so that both counts are known before the blank is placed
  // between them.
  ElementItemList locality(out.GetAllocator());
  BuildLocalityByLevel(context, m, locality);
  if (out.Count() > 0 && locality.Count() > 0) out.AppendValue(SeparatorSpace(), kItemSeparator, 0);
  Append(out, locality);
}

void BuildMarkedDeliveryServiceThenDeliveryService(const ElementBuilderContext& context,
                                                   std::uint32_t n, ElementItemList& out) {
  BuildDeliveryServiceName(context, DeliveryServiceAt(context, 0x20000), out);
  if (DeliveryServiceAt(context, n) != kAbsent) {
    Plus(out, SeparatorSpace());
    AppendBuilt(out, [&](ElementItemList& p) { BuildDeliveryServiceByLevel(context, n, p); });
  }
}

void BuildLocalityThenDeliveryService(const ElementBuilderContext& context, std::uint32_t m,
                                      std::uint32_t d, const UniString& separator,
                                      ElementItemList& out) {
  BuildLocalityByLevel(context, m, out);
  Plus(out, separator);
  AppendBuilt(out, [&](ElementItemList& p) { BuildDeliveryServiceByLevel(context, d, p); });
  // The separator went in before it was known whether `d` yields any items, so it is taken back
  // here if it ended up last.
  Minus(out, separator);
}

}  // namespace QV
