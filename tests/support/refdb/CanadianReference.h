// A small Canadian reference file for the processor tests and the sample
// host: the urban postal code M5V2T6 (Toronto, Ontario, King Street West and
// Spadina Avenue), the post-office box code M5W1A1 (Toronto, boxes at
// station Adelaide) and the rural postal code N0E1K0 (Brant, Ontario, rural
// route 3 of the Brant RPO, and general delivery). Texts are Latin-1. Table 13 holds the area
// and street item strings, table 14 the delivery-service items, table 15
// the postal codes; the street and delivery groups are keyed
// "#<postal code>_<key>".
//
// An item string is "values\xA4" "codes", items separated by '|', the n-th
// code belonging to the n-th value; a value's parts are separated by '_':
//   area       L1 locality, P1 province, A14 the province's short form
//              (between the first two '_')
//   street     S1 and the street-type number: pre-descriptor,
//              pre-directional, name, post-directional, post-descriptor
//   delivery   D, level 1 (box, route) or 2 (installation), the
//              delivery-type number: installation locality, type word,
//              number or name
// Street types: 1 ST, 2 AVE; delivery types: 2 RR, 4 PO BOX, 5 GD, 6 STN,
// 7 RPO (the rural route's installation, named by its kind only).
//
//     QV::Testing::ReferenceDataWriter w = QV::Testing::CanadianReference();
//     std::string path = w.Write(temp, "CAN5C1.MD");   // or "CAN5BI.MD"
//     QV::Testing::WriteCanadianReferenceFolder("/tmp/can");  // CAN5BI.MD
//
// The header's type-mask block (offset 2132) holds delivery-type masks 1 to
// 16 and street-type masks 1 to 15: type n has bit n + 5 (0x40 for type 1).
//
// Thread-safety: one writer per test.

#ifndef QV_TESTS_SUPPORT_REFDB_CANADIANREFERENCE_H
#define QV_TESTS_SUPPORT_REFDB_CANADIANREFERENCE_H

#include <cstdint>
#include <fstream>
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
  std::uint32_t postBox = 0;  // PO BOX at station Adelaide, Toronto
  std::uint32_t urbanCode = 0;
  std::uint32_t postBoxCode = 0;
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
  w.settings.deliveryServiceWords = "RR|SS|GD|PO BOX|CP|STN|SUCC|RPO";
  // Type n has bit n + 5, the first of the bits a type may carry; delivery
  // types 17 to 20 have no mask.
  for (int n = 0; n < 16; ++n) w.settings.deliveryTypeMasks[n] = 0x40u << n;
  for (int n = 0; n < 15; ++n) w.settings.streetTypeMasks[n] = 0x40u << n;
}

inline ReferenceDataWriter CanadianReference(std::uint8_t optionByte = 1,
                                             CanadianReferenceIds* idsOut = nullptr) {
  ReferenceDataWriter w;
  SetCanadianSettings(w, optionByte);
  CanadianReferenceIds ids;
  ids.toronto = w.AddLookupString(0, "_TORONTO__|_ONTARIO_ON_|_ONT__\xA4L11111|P11111|A14111");
  ids.brant = w.AddLookupString(0, "_BRANT__|_ONTARIO_ON_|_ONT__\xA4L11111|P11111|A14111");
  // Each locality linked to its postal code (lookup ids 1 and 2 of table
  // 15; the box code M5W1A1 has no locality link).
  w.AddKey(0, "TORONTO", {ids.toronto}, {1});
  w.AddKey(0, "BRANT", {ids.brant}, {2});
  ids.king = w.AddLookupString(0, "__KING_W_ST\xA4S101");
  ids.spadina = w.AddLookupString(0, "__SPADINA__AVE\xA4S102");
  ids.ruralRoute = w.AddLookupString(1, "_RR_3|BRANT_RPO_\xA4" "D102|D207");
  ids.generalDelivery = w.AddLookupString(1, "_GD_\xA4" "D105");
  ids.postBox = w.AddLookupString(1, "TORONTO_PO BOX_|TORONTO_STN_ADELAIDE\xA4" "D104|D206");
  ids.urbanCode = w.AddLookupString(2, "M5V2T6\xA4" "001");
  ids.ruralCode = w.AddLookupString(2, "N0E1K0\xA4" "001");
  ids.postBoxCode = w.AddLookupString(2, "M5W1A1\xA4" "001");
  const std::uint32_t kingNumbers = w.AddReferenceRecord({ids.urbanCode}, {ids.toronto}, "1-399|");
  const std::uint32_t spadinaNumbers =
      w.AddReferenceRecord({ids.urbanCode}, {ids.toronto}, "2-98|");
  const std::uint32_t route = w.AddReferenceRecord({ids.ruralCode}, {ids.brant}, "");
  const std::uint32_t delivery = w.AddReferenceRecord({ids.ruralCode}, {ids.brant}, "");
  const std::uint32_t boxes = w.AddReferenceRecord({ids.postBoxCode}, {ids.toronto}, "1-9999|");
  w.AddKey(1, "M5V2T6", {ids.urbanCode}, {0});
  w.AddKey(1, "M5W1A1", {ids.postBoxCode}, {0});
  w.AddKey(1, "N0E1K0", {ids.ruralCode}, {0});
  w.AddKey(0, "#M5V2T6_KING", {ids.king}, {kingNumbers});
  w.AddKey(0, "#M5V2T6_SPADINA", {ids.spadina}, {spadinaNumbers});
  w.AddKey(0, "#M5W1A1_POBOX", {ids.postBox}, {boxes});
  w.AddKey(0, "#N0E1K0_RR3", {ids.ruralRoute}, {route});
  w.AddKey(0, "#N0E1K0_GD", {ids.generalDelivery}, {delivery});
  if (idsOut != nullptr) *idsOut = ids;
  return w;
}

// The file as the batch reference of a folder that the sample host opens
// with --database.
inline bool WriteCanadianReferenceFolder(const std::string& dir) {
  ReferenceDataWriter w = CanadianReference();
  const ByteVector& image = w.Build();
  std::ofstream out(dir + "/CAN5BI.MD", std::ios::binary);
  out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  return static_cast<bool>(out);
}

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_CANADIANREFERENCE_H
