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

#include <cstdint>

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
  CandidateRecord(Allocator* allocator, const CandidateRecord& source)
      : AddressRecord(allocator, source),
        m_bActive(source.m_bActive),
        m_ui32StatusA(source.m_ui32StatusA),
        m_ui32StatusB1(source.m_ui32StatusB1),
        m_ui32StatusB2(source.m_ui32StatusB2),
        m_ui32ProcessorFlags(source.m_ui32ProcessorFlags),
        m_aui32ChangeFlags{source.m_aui32ChangeFlags[0], source.m_aui32ChangeFlags[1]} {
    for (int i = 0; i < 6; ++i) m_abState[i] = source.m_abState[i];
  }
  // Destroys the embedded record: every list, string and inner region.
  virtual ~CandidateRecord();
  CandidateRecord(const CandidateRecord&) = delete;
  CandidateRecord& operator=(const CandidateRecord&) = delete;

  // Adds `text` as a new entry in the first free of three levels (flags 1,
  // 2, 4), or appends it with a blank to the entry of the third level:
  // recipients (contacts, list 0), organisations, buildings and
  // sub-buildings (list 1). `value` goes to the entry's first token value.
  // Stand-in: the candidate operations of the candidate ranking ("Candidate
  // records, search keys...") replace these with their element layouts.
  void AddRecipientEntry(const UniString& text, std::int64_t value);
  void AddOrganization(const UniString& text, std::int64_t value);
  void AddBuilding(const UniString& text, std::int64_t value);
  void AddSubBuilding(const UniString& text, std::int64_t value);
  // When street j has no parts and street i has some, the parts move from i
  // to j.
  void MoveStreetParts(std::uint64_t i, std::uint64_t j);
  // When building j has no parts and street i has some, the parts move to
  // the building and the street's first element list is emptied; true when
  // moved.
  bool MoveStreetPartsToBuilding(std::uint64_t i, std::uint64_t j);
  // Moves postal-code entry i, or locality entry i, into a new residue
  // entry (its element list 1 holds the entry's text) and removes it.
  void MovePostalCodeToResidue(std::uint64_t i);
  void MoveLocalityToResidue(std::uint64_t i);

  // Stand-in: the candidate's state bytes and status words as the candidate
  // ranking ("Candidate records, search keys...") will keep them; until then
  // a candidate is active, with no state or status bits, and copies keep
  // them.
  bool IsActive() const { return m_bActive != 0; }
  std::uint8_t m_bActive = 1;
  std::uint8_t m_abState[6] = {};
  std::uint32_t m_ui32StatusA = 0;
  std::uint32_t m_ui32StatusB1 = 0;
  std::uint32_t m_ui32StatusB2 = 0;
  // The flag word the processor steps write (4: a locality matched from a
  // province input).
  std::uint32_t m_ui32ProcessorFlags = 0;
  // The two change-flag words: bits set when a builder rewrote an element.
  std::uint32_t m_aui32ChangeFlags[2] = {};
};

}  // namespace QV

#endif  // QV_PROCESSORS_CANDIDATERECORD_H
