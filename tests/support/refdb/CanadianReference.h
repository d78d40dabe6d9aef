// A small Canadian reference file for the processor tests and the sample
// host: the urban postal code M5V2T6 (Toronto, Ontario, King Street West and
// Spadina Avenue) and the rural postal code N0E1K0 (Brant, Ontario, rural
// route 3 and general delivery). Texts are Latin-1. Table 13 holds the area
// and street item strings ("values\xA4" "codes", items separated by '|'),
// table 14 the delivery-service items, table 15 the postal codes; the
// street and delivery groups are keyed "#<postal code>_<key>".
//
//     QV::Testing::ReferenceDataWriter w = QV::Testing::CanadianReference();
//     std::string path = w.Write(temp, "CAN5C1.MD");   // or "CAN5BI.MD"
//
// The header's type-mask block (offset 2132) holds delivery-type masks 1 to
// 20 and street-type masks 1 to 15: type n has bit n - 1.
//
// Thread-safety: one writer per test.

#ifndef QV_TESTS_SUPPORT_REFDB_CANADIANREFERENCE_H
#define QV_TESTS_SUPPORT_REFDB_CANADIANREFERENCE_H

#include <cstdint>
#include <string>

#include "tests/support/refdb/ReferenceDataWriter.h"

namespace QV::Testing {

struct CanadianReferenceIds {
  std::uint32_t toronto = 0;
  std::uint32_t brant = 0;
  std::uint32_t king = 0;
  std::uint32_t spadina = 0;
  std::uint32_t ruralRoute = 0;
  std::uint32_t generalDelivery = 0;
  std::uint32_t urbanCode = 0;
  std::uint32_t ruralCode = 0;
};

// Key lengths, Latin-1 texts, the checked elements and the type masks.
inline void SetCanadianSettings(ReferenceDataWriter& w, std::uint8_t optionByte) {
  w.settings.minKeyLength = 3;
  w.settings.maxKeyLength = 21;
  w.settings.textCharset = 1;
  w.settings.referenceKindFlags = 0x4 | 0x40;
  // The elements the candidate score checks; the element options of a
  // street-centred country (the street weighs more).
  w.settings.matchOptionFlags = 0x757;
  w.settings.elementOptions = 0x00CF;
  w.settings.referenceOptionByte = optionByte;
  w.settings.deliveryTypesPresent = 1;
  w.settings.deliveryServiceWords = "RR|SS|GD|PO BOX|CP|STN|SUCC";
  for (int n = 0; n < 20; ++n) w.settings.deliveryTypeMasks[n] = 1u << n;
  for (int n = 0; n < 15; ++n) w.settings.streetTypeMasks[n] = 1u << n;
}

inline ReferenceDataWriter CanadianReference(std::uint8_t optionByte = 1,
                                             CanadianReferenceIds* idsOut = nullptr) {
  ReferenceDataWriter w;
  SetCanadianSettings(w, optionByte);
  CanadianReferenceIds ids;
  ids.toronto = w.AddLookupString(0, "_TORONTO__|_ONTARIO_ON_\xA4L11111|P11111");
  ids.brant = w.AddLookupString(0, "_BRANT__|_ONTARIO_ON_\xA4L11111|P11111");
  w.AddKey(0, "TORONTO", {ids.toronto}, {1});
  w.AddKey(0, "BRANT", {ids.brant}, {2});
  // Street items: name_type_directional, code S1 with the street-type number.
  ids.king = w.AddLookupString(0, "_KING_ST_W_\xA4S149");
  ids.spadina = w.AddLookupString(0, "_SPADINA_AVE__\xA4S102");
  // Delivery items: word_number, code D1 with the delivery-type number.
  ids.ruralRoute = w.AddLookupString(1, "_RR_3_\xA4" "D102");
  ids.generalDelivery = w.AddLookupString(1, "_GD__\xA4" "D104");
  ids.urbanCode = w.AddLookupString(2, "M5V2T6\xA4" "001");
  ids.ruralCode = w.AddLookupString(2, "N0E1K0\xA4" "001");
  const std::uint32_t kingNumbers = w.AddReferenceRecord({ids.urbanCode}, {ids.toronto}, "1-399|");
  const std::uint32_t spadinaNumbers =
      w.AddReferenceRecord({ids.urbanCode}, {ids.toronto}, "2-98|");
  const std::uint32_t route = w.AddReferenceRecord({ids.ruralCode}, {ids.brant}, "");
  const std::uint32_t delivery = w.AddReferenceRecord({ids.ruralCode}, {ids.brant}, "");
  w.AddKey(1, "M5V2T6", {ids.urbanCode}, {0});
  w.AddKey(1, "N0E1K0", {ids.ruralCode}, {0});
  w.AddKey(0, "#M5V2T6_KING", {ids.king}, {kingNumbers});
  w.AddKey(0, "#M5V2T6_SPADINA", {ids.spadina}, {spadinaNumbers});
  w.AddKey(0, "#N0E1K0_RR3", {ids.ruralRoute}, {route});
  w.AddKey(0, "#N0E1K0_GD", {ids.generalDelivery}, {delivery});
  if (idsOut != nullptr) *idsOut = ids;
  return w;
}

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_CANADIANREFERENCE_H
