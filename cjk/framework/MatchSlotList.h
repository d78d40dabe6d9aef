// MatchSlotList: the records a token-sequence matcher found, kept by slot
// number (slot i holds the record whose slot index is i, or an empty
// handle), and a set of 39 flags, one per TokenClass value 0 to 38.
//
// A slot is live when its handle has a use count that is not 0. Records are
// shared through counted handles: a record leaves memory when the last
// handle to it is released.
//
//     MatchSlotList slots(allocator);
//     MatchRecordHandle h = slots.AddNew(2, key, 0);   // slots 0, 1 empty
//     h.Release();
//     slots.CopyTo(2, 4);                              // a new record in 4
//     slots.MarkClass(TOKEN_CLASS_PC);
//
// Thread-safety: none; a list belongs to one matcher.

#ifndef QV_CJK_FRAMEWORK_MATCHSLOTLIST_H
#define QV_CJK_FRAMEWORK_MATCHSLOTLIST_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/BitSet.h"
#include "base/GrowableBuffer.h"
#include "cjk/framework/MatchRecord.h"

namespace QV {

class MatchSlotList {
 public:
  // Number of class flags: TokenClass values 0 to 38.
  static constexpr std::int32_t kClassCount = 39;

  // No slots, no class set; records, slots and the class set on `allocator`.
  explicit MatchSlotList(ZBRL::Allocator* allocator);
  // Frees the class set and releases the slot handles from the last to the
  // first.
  ~MatchSlotList();

  MatchSlotList(const MatchSlotList&) = delete;
  MatchSlotList& operator=(const MatchSlotList&) = delete;

  // As the destructor, leaving an empty list without class set and without
  // slot storage.
  void Clear();

  // Sets the class's flag, making the (cleared) class set on first use.
  // Classes outside 0 to 38 are ignored. Throws OutOfMemoryException when
  // the set cannot be made (the list then has no class set).
  void MarkClass(std::int32_t tokenClass);
  // Clears every flag of the class set, if there is one (the set stays).
  void ClearClasses();
  // False without a class set or for a class outside 0 to 38.
  bool HasClass(std::int32_t tokenClass) const;

  std::uint64_t Count() const { return m_slots.Count(); }

  // A counted copy of the slot's handle; an empty handle when the slot is
  // not below the count.
  MatchRecordHandle GetHandle(std::int32_t slot) const;
  // The slot is below the count and live (and its record has `key`).
  bool SlotHasRecord(std::int32_t slot) const;
  bool SlotHasKey(std::int32_t slot, std::int32_t key) const;
  // Whether some live slot holds a record with both keys.
  bool ContainsKeys(std::int32_t key, std::int32_t secondKey) const;
  // Index of the first live slot whose record has both keys; 0 when none
  // has (callers cannot tell that from a match in slot 0).
  std::int32_t FindSlotByKeys(std::int32_t key, std::int32_t secondKey) const;

  // Puts a counted copy of `handle` into `slot`, extending the list with
  // empty handles when the slot is at or above the count. A slot holding
  // the same record is left alone; another record there is released first.
  // A negative slot throws AssertException and changes nothing.
  void SetAt(std::int32_t slot, const MatchRecordHandle& handle);
  // SetAt at the slot index of the handle's record (nothing for an empty
  // handle).
  void SetAtOwnSlot(const MatchRecordHandle& handle);
  // A new record {slot, key, flag, no items, second key and third value 0}
  // put into `slot`; returns a counted copy of its handle.
  MatchRecordHandle AddNew(std::int32_t slot, std::int32_t key, std::uint8_t flag);
  // Copies the record of slot `from` into slot `to` as a new record with
  // slot index `to`. False, changing nothing, when `from` is not below the
  // count, holds no record, or `to` is negative or already live.
  bool CopyTo(std::int32_t from, std::int32_t to);

  // Capacity exactly `n` when it is smaller; append a counted copy of
  // `handle` (which may lie inside this list).
  void Reserve(std::uint64_t n) { m_slots.ReserveExactly(n); }
  void Append(const MatchRecordHandle& handle);

 private:
  void ReleaseAll();
  // Index of the first live slot whose record has both keys, or the count.
  std::uint64_t FindLive(std::int32_t key, std::int32_t secondKey) const;

  ZBRL::Allocator* m_allocator;
  ZBRL::GrowableBuffer<MatchRecordHandle> m_slots;
  ZBRL::Allocator* m_setAllocator;
  ZBRL::BitSet* m_classes = nullptr;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_MATCHSLOTLIST_H
