// ResultStandardizer: finishes a result record before a host reads it.
//
//     ResultStandardizer finisher(allocator);
//     finisher.AttachRecord(&record, Country::kDEU);
//     finisher.MoveSurplusLevelsToResidue();
//
// The standardiser works on the record it is attached to, in place; it
// belongs to one result-format context and is used by one thread at a time.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "model/AddressRecord.h"

namespace QV {

class ResultStandardizer {
 public:
  explicit ResultStandardizer(ZBRL::Allocator* allocator) : m_allocator(allocator) {}
  ResultStandardizer(const ResultStandardizer&) = delete;
  ResultStandardizer& operator=(const ResultStandardizer&) = delete;

  void AttachRecord(AddressRecord* record, std::int32_t country) {
    m_record = record;
    m_country = country;
  }
  AddressRecord* Record() const { return m_record; }
  std::int32_t Country() const { return m_country; }

  // A parsed record may hold several Locality or Province entries of one
  // level: every second and later entry of a level becomes a Residue entry
  // holding its texts, as long as fewer than six Residue entries exist (the
  // record shows no more than six). Moved entries leave the record. Nothing
  // without an attached record.
  void MoveSurplusLevelsToResidue();

 private:
  ZBRL::Allocator* m_allocator;
  AddressRecord* m_record = nullptr;
  std::int32_t m_country = 0;
};

}  // namespace QV
