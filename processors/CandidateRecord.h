// CandidateRecord: a candidate address of a country processor, an
// AddressRecord behind a class with a virtual destructor.
//
// The processors keep candidates in candidate lists (CandidateList), which
// allocate each record from their allocator, copy it there and, when the
// list is cleared, replaced or torn down, destroy it through its virtual
// destructor and give its memory back to the same allocator. No candidate is
// ever released to the global heap.
//
//     CandidateList candidates(allocator, 1);
//     CandidateRecord& copy = candidates.AppendCopy(parseCandidate);
//
// Thread-safety: a candidate belongs to one processor.

#ifndef QV_PROCESSORS_CANDIDATERECORD_H
#define QV_PROCESSORS_CANDIDATERECORD_H

#include "base/Allocator.h"
#include "model/AddressRecord.h"

namespace QV {

class CandidateRecord : public AddressRecord {
 public:
  // An empty candidate on `allocator`.
  explicit CandidateRecord(Allocator* allocator) : AddressRecord(allocator) {}
  // A deep copy of an address record (a parse candidate or another
  // candidate) on `allocator`.
  CandidateRecord(Allocator* allocator, const AddressRecord& source)
      : AddressRecord(allocator, source) {}
  // Destroys the embedded record: every list, string and inner region.
  virtual ~CandidateRecord();
  CandidateRecord(const CandidateRecord&) = delete;
  CandidateRecord& operator=(const CandidateRecord&) = delete;
};

}  // namespace QV

#endif  // QV_PROCESSORS_CANDIDATERECORD_H
