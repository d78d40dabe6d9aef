// DedicatedProcessorAUS: the AMAS enrichment of the one result: 22 value
// slots (result code, address type, delivery-point identifier and the output
// fields in a fixed order) and AMASStatus.

#include "model/ElementItem.h"
#include "model/ResultStatusTexts.h"
#include "processors/countries/australia_dedicated/DedicatedProcessorAUS.h"

namespace QV {

// Lays the finished output fields out as fixed AMAS slots, so the result record must exist and the
// output fields must be assembled before WriteAmasEnrichment runs. The delivery-point identifier
// decides first: without one the method stops after three filled slots and status EAM2. Otherwise
// the result code selects which groups are blanked or set to zeros. PadNumberLeft gives the
// numbers their width: at width 5 "12" becomes "00012" and an empty text "00000", which is also
// what a blanked number slot gets.
UniString DedicatedProcessorAUS::PadNumberLeft(const UniString& text, std::int32_t width) const {
  UniString padded(m_pAllocator);
  for (std::int32_t i = static_cast<std::int32_t>(text.GetCharLength()); i < width; ++i) {
    padded.AppendAscii("0");
  }
  padded.Append(text);
  return padded;
}

void DedicatedProcessorAUS::WriteAmasEnrichment() {
  AddressRecord* result = FirstResult();
  if (result == nullptr) return;
  const AusResultFields& r = m_pWork->m_Result;

  // The values go into the record of this kind that exists (the last one of
  // it when there are several) or into the one appended now, never into a
  // record of another kind.
  bool found = false;
  std::uint64_t target = 0;
  for (std::uint64_t i = 0; i < result->enrichments.Count(); ++i) {
    // The kind is tested as a bit, so a record whose kind carries further bits beside 32 qualifies
    // too.
    if ((result->GetEnrichmentKind(i) & kAmasKind) != 0) {
      target = i;
      found = true;
    }
  }
  if (!found) target = result->AddEnrichment(kAmasKind);
  const std::uint64_t slots = result->enrichments[target].SlotCount();

  ElementItem item(m_pAllocator);
  auto put = [&](std::uint64_t k, const UniString& text) {
    if (k >= slots) return;
    item.value.AssignOrClear(text);
    result->SetEnrichmentValueAt(target, k, item);
  };
  const UniString empty(m_pAllocator);
  UniString text(m_pAllocator);
  // All literals share one buffer: a returned reference holds its text just until the next call,
  // so hand it to put at once.
  auto literal = [&text](const char* ascii) -> const UniString& {
    text.Truncate(0);
    text.AppendAscii(ascii);
    return text;
  };
  const UniString& code = r.m_usResultCode;

  put(0, code);
  // The street flag wins when both flags are set.
  if (r.m_bStreetMatched != 0) {
    put(1, literal("S"));
  } else if (r.m_bPostalMatched != 0) {
    put(1, literal("P"));
  } else {
    put(1, r.m_usAddressTypeText);
  }
  put(2, r.m_usDpid);

  UniString& status = result->resultTexts[kAmasStatus];
  status.Truncate(0);
  if (!IsDpidFound()) {
    status.AppendAscii("EAM2");
    // An enrichment record found above may already hold values, so slots 3 to 21 are emptied
    // rather than skipped.
    for (std::uint64_t k = 3; k < kAmasSlots; ++k) put(k, empty);
    return;
  }
  status.AppendAscii("EAM1");
  put(3, r.m_usOutFlatUnitType);
  put(4, r.m_usOutFlatUnitNumber);
  put(5, r.m_usOutFloorLevelType);
  put(6, r.m_usOutFloorLevelNumber);
  put(7, r.m_usOutLotNumber);
  const bool e3 = code.EqualsAscii("E3");
  // E3 and E6 both drop the delivery number, but E6 keeps the delivery type.
  if (e3 || code.EqualsAscii("E6")) {
    put(8, e3 ? empty : r.m_usOutPostalDeliveryType);
    put(9, literal("00000"));
    put(10, empty);
    put(11, empty);
  } else {
    put(8, r.m_usOutPostalDeliveryType);
    put(9, PadNumberLeft(r.m_usOutPostalDeliveryNumber, 5));
    put(10, r.m_usOutPostalDeliveryPrefix);
    put(11, r.m_usOutPostalDeliverySuffix);
  }
  const bool e2 = code.EqualsAscii("E2");
  if (!e2 && !code.EqualsAscii("E5")) {
    put(12, PadNumberLeft(r.m_usOutHouseNumber1, 5));
    put(13, r.m_usOutHouseNumber1Suffix);
    put(14, PadNumberLeft(r.m_usOutHouseNumber2, 5));
    put(15, r.m_usOutHouseNumber2Suffix);
  } else {
    put(12, literal("00000"));
    put(13, empty);
    put(14, literal("00000"));
    put(15, empty);
  }
  // E4 loses the street name alone, E2 the type and suffix as well; E5 keeps all three and loses
  // just the house numbers.
  put(16, (e2 || code.EqualsAscii("E4")) ? empty : r.m_usOutStreetName);
  put(17, e2 ? empty : r.m_usOutStreetType);
  put(18, e2 ? empty : r.m_usOutStreetSuffix);
  put(19, r.m_usOutLocality);
  put(20, r.m_usOutPostcode);
  put(21, r.m_usOutState);
}

}  // namespace QV
