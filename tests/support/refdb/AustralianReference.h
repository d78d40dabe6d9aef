// Small reference files of the general path for Australia ("AUS5BI.MD") and
// New Zealand ("NZL5BI.MD"), the fixtures of the Australian and New Zealand
// processor: one locality with its postal code, a delivery-service record
// (the roadside mail bag "RMB" of MANSFIELD VIC 3722, the rural delivery
// "RD" of KAIKOURA 7300) whose delivery parts are coded "D101" and "D201",
// and the two lookup texts of the unit walk, "UNIT 3 12 SMITH ST\xA4U" (a
// unit record) and "12 SMITH ST\xA4S" (a street record). The delivery-type
// masks of types 1 to 3 are `type1Flags` (0 by default), 0x4000 (a rural
// type) and 0x1 (a flag the processor does not support).
//
//     QV::Testing::ReferenceDataWriter w = QV::Testing::AustralianReference(0x4000);
//     std::string path = w.Write(temp, "AUS5BI.MD");
//     QV::Testing::WriteAustralianReferenceFolder("/tmp/aus");  // both files
//
// Texts are Latin-1. Table 13 holds the locality, delivery and unit texts,
// table 15 the postal code; the delivery group is keyed under the group
// word the search looks every delivery service up by, "#<postal
// code>_POBOX", and under the locality's scope.
//
// Thread-safety: one writer per test.

#ifndef QV_TESTS_SUPPORT_REFDB_AUSTRALIANREFERENCE_H
#define QV_TESTS_SUPPORT_REFDB_AUSTRALIANREFERENCE_H

#include <cstdint>
#include <fstream>
#include <string>

#include "tests/support/refdb/ReferenceDataWriter.h"

namespace QV::Testing {

struct AustralianReferenceIds {
  std::uint32_t locality = 0;
  std::uint32_t delivery = 0;
  std::uint32_t deliveryRecord = 0;
  std::uint32_t unit = 0;    // "UNIT 3 12 SMITH ST\xA4U"
  std::uint32_t street = 0;  // "12 SMITH ST\xA4S"
  std::uint32_t unitRecord = 0;
  std::uint32_t streetRecord = 0;
};

// The scope of the locality's groups.
inline constexpr std::uint32_t kAustralianScope = 15;

inline ReferenceDataWriter AustralianReference(std::uint32_t type1Flags = 0,
                                               bool newZealand = false,
                                               AustralianReferenceIds* idsOut = nullptr) {
  ReferenceDataWriter w;
  w.settings.minKeyLength = 3;
  w.settings.maxKeyLength = 21;
  w.settings.textCharset = 1;
  w.settings.referenceKindFlags = 0x4 | 0x40;
  // The elements the candidate score checks; the element options of a
  // street-centred country (the street weighs more).
  w.settings.matchOptionFlags = kScoreChecksEveryElement;
  w.settings.elementOptions = 0x00CF;
  w.settings.deliveryTypesPresent = 1;
  w.settings.deliveryTypeMasks[0] = type1Flags;
  w.settings.deliveryTypeMasks[1] = 0x4000;
  w.settings.deliveryTypeMasks[2] = 0x1;
  const std::string locality = newZealand ? "KAIKOURA" : "MANSFIELD";
  const std::string postalCode = newZealand ? "7300" : "3722";
  const std::string word = newZealand ? "RD" : "RMB";
  AustralianReferenceIds ids;
  ids.locality = w.AddLookupString(0, "_" + locality + "__\xA4L11111");
  w.AddKey(0, locality, {ids.locality}, {kAustralianScope});
  ids.delivery = w.AddLookupString(0, word + "|" + word + "\xA4" "D101|D201");
  ids.unit = w.AddLookupString(0, "UNIT 3 12 SMITH ST\xA4U");
  ids.street = w.AddLookupString(0, "12 SMITH ST\xA4S");
  const std::uint32_t postal = w.AddLookupString(2, postalCode +
                                                        "\xA4"
                                                        "001");
  ids.deliveryRecord = w.AddReferenceRecord({postal}, {ids.locality}, "1-999|");
  ids.unitRecord = w.AddReferenceRecord({postal}, {ids.locality}, "12|");
  ids.streetRecord = w.AddReferenceRecord({postal}, {ids.locality}, "1-20|");
  w.AddKey(1, postalCode, {postal}, {0});
  // The search looks a delivery service up under the group word "POBOX",
  // whatever its own word, and tells the records of a group apart by it.
  w.AddKey(0, "#" + postalCode + "_POBOX", {ids.delivery}, {ids.deliveryRecord});
  w.AddKey(0, std::to_string(kAustralianScope) + "_POBOX", {ids.delivery}, {ids.deliveryRecord});
  if (idsOut != nullptr) *idsOut = ids;
  return w;
}

// Writes AUS5BI.MD and NZL5BI.MD into `dir` (an existing folder), the
// folder a host opens with its database path; false when a file cannot be
// written.
inline bool WriteAustralianReferenceFolder(const std::string& dir, std::uint32_t type1Flags = 0) {
  for (const bool nzl : {false, true}) {
    ReferenceDataWriter w = AustralianReference(type1Flags, nzl);
    const ByteVector& image = w.Build();
    std::ofstream out(dir + "/" + (nzl ? "NZL5BI.MD" : "AUS5BI.MD"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(image.data()),
              static_cast<std::streamsize>(image.size()));
    if (!out) return false;
  }
  return true;
}

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_AUSTRALIANREFERENCE_H
