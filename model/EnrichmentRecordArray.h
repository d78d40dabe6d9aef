// EnrichmentRecord and EnrichmentRecordArray: the supplementary data that the
// enrichment modules, geocoding and the US CASS flow add to a result.
//
// A record holds a kind word (one bit per enrichment kind), a second word,
// and up to 35 value slots, each an ElementItem kept in place; slots 0 to
// SlotCount()-1 are built, the rest are raw storage. Copying a record keeps
// each slot text on the allocator of the text it was copied from (slots are
// built on the default allocator), whatever the array's allocator.
//
// The array is the entry-array container (EntryArray.h) with a growth mode:
// mode 1 in a record, so the capacity runs 2, 4, 6, 8, 11, 15, 20, 26 as
// records are added one by one; it has no spare entry. Assign, Release,
// Clear (records destroyed, block kept), Append and Reserve are the
// container's.
//
// A failed allocation throws OutOfMemoryException: Reserve leaves the array
// unchanged, a record is copied whole or not at all, Assign keeps the records
// copied before the failure.
//
// Thread-safety: none; the array belongs to its address record.

#ifndef QV_MODEL_ENRICHMENTRECORDARRAY_H
#define QV_MODEL_ENRICHMENTRECORDARRAY_H

#include <cstdint>

#include "base/Allocator.h"
#include "model/ElementItem.h"
#include "model/EntryArray.h"

namespace QV {

class EnrichmentRecord {
 public:
  static constexpr std::uint64_t kSlotCapacity = 35;

  // Kind word 0, second word 0, no slots. The allocator plays no part: the
  // slots' texts choose their own.
  explicit EnrichmentRecord(ZBRL::Allocator* = nullptr) : kind(0), word2(0) {}
  // The record copy: both words, then each slot copied in order (each text
  // on the allocator of its source text).
  EnrichmentRecord(ZBRL::Allocator*, const EnrichmentRecord& source);
  // The slots, from the last to the first.
  ~EnrichmentRecord() { DestroySlots(); }

  EnrichmentRecord(const EnrichmentRecord&) = delete;
  EnrichmentRecord& operator=(const EnrichmentRecord&) = delete;

  // The record assignment: both words; then, unless the source is this
  // record, the slots are destroyed and the source's slots copied afresh.
  void AssignFrom(const EnrichmentRecord& source);
  // CopySlots: copy-constructs the source's slots after the slots this
  // record has (callers use it on a record without slots), never past 35.
  // A failure destroys the slots built by this call before the exception
  // passes on.
  void CopySlots(const EnrichmentRecord& source);
  // Destroys the slots, the last first.
  void DestroySlots();
  // Builds an empty slot (texts on the default allocator) at the slot count;
  // false, and nothing built, when all 35 slots are in use.
  bool AppendEmptySlot();

  std::uint64_t SlotCount() const { return m_slotCount; }
  // Slot k; k must be below SlotCount().
  ElementItem& Slot(std::uint64_t k) { return m_slots[k]; }
  const ElementItem& Slot(std::uint64_t k) const { return m_slots[k]; }

  std::uint32_t kind;
  std::uint32_t word2;

 private:
  union {
    ElementItem m_slots[kSlotCapacity];
  };
  std::uint64_t m_slotCount = 0;
};

class EnrichmentRecordArray : public EntryArrayCore<EnrichmentRecord> {
  using Core = EntryArrayCore<EnrichmentRecord>;

 public:
  // An empty array on `allocator` growing by `growthMode`.
  EnrichmentRecordArray(Allocator* allocator, std::int32_t growthMode)
      : Core(allocator, growthMode) {}
  // A copy on `allocator`: the source's growth mode, a block of exactly the
  // source's count, each record copied.
  EnrichmentRecordArray(Allocator* allocator, const EnrichmentRecordArray& source)
      : Core(allocator, source) {}
};

}  // namespace QV

#endif  // QV_MODEL_ENRICHMENTRECORDARRAY_H
