// ReferenceTextWriter: rebuilds a result record's entries from the coded
// reference texts of the candidate it came from.
//
// The element text and the area text read "codes ¤ values": codes and
// values separated by "|" (each trimmed), code i belonging to value i. A
// code is a letter and a level digit: D, S, B, U, O in the element text, L,
// P in the area text; levels 1-3 for D and O, 1-4 for S, B and U, 1-6 for L
// and P. A value is a list of parts separated by "_". The postal text holds
// the postal-code parts.
//
//     ReferenceTextWriter writer(Country::kGBR, false);
//     writer.Apply(record, postal, elements, areas);
//
// A code whose level is out of range, whose entry (level flags equal to the
// level) is missing or whose value has too few parts is skipped. The
// written entries get the level flags 0x40000000.
//
// Thread-safety: none; a writer is used for one record at a time.

#ifndef QV_PROCESSORS_REFERENCETEXTWRITER_H
#define QV_PROCESSORS_REFERENCETEXTWRITER_H

#include <cstdint>

#include "processors/candidates/CandidateRecord.h"
#include "text/UniString.h"

namespace QV {

class ReferenceTextWriter {
 public:
  static constexpr std::uint32_t kReferenceLevelFlags = 0x40000000u;
  static constexpr std::uint32_t kReferenceRecordKind = 4;

  // `hashMarker`: the processor's hash-mark switch.
  ReferenceTextWriter(std::int32_t country, bool hashMarker)
      : m_country(country), m_hashMarker(hashMarker) {}

  // Sets the record's kind value to 4 and writes the three texts into it.
  void Apply(CandidateRecord& record, const UniString& postalText, const UniString& elementText,
             const UniString& areaText) const;

  // True for a text starting with "#" in Korea or with the hash-mark switch
  // set; false for an empty text.
  bool StartsWithHashMark(const UniString& text) const;

 private:
  struct Value;

  void ApplyCodes(CandidateRecord& record, const UniString& text, bool area) const;
  void ApplyCode(CandidateRecord& record, char16_t letter, std::uint32_t levelBit,
                 const Value& value) const;
  void WriteDeliveryService(CandidateRecord& record, std::uint64_t i, const Value& v) const;
  void WriteStreet(CandidateRecord& record, std::uint64_t i, std::uint32_t levelBit,
                   const Value& v) const;
  void WriteBuilding(CandidateRecord& record, std::uint64_t i, const Value& v) const;
  void WriteSubBuilding(CandidateRecord& record, std::uint64_t i, const Value& v) const;
  void WriteOrganization(CandidateRecord& record, std::uint64_t i, const Value& v) const;
  void WriteLocality(CandidateRecord& record, std::uint64_t i, const Value& v) const;
  void WriteProvince(CandidateRecord& record, std::uint64_t i, const Value& v) const;
  void WritePostalCode(CandidateRecord& record, const UniString& text) const;
  // Part k, trimmed; for a name list without a leading hash mark.
  UniString Part(const Value& v, std::uint32_t k, bool nameList) const;

  std::int32_t m_country;
  bool m_hashMarker;
};

}  // namespace QV

#endif  // QV_PROCESSORS_REFERENCETEXTWRITER_H
