// MatchRecord: the polymorphic list node of the parse and match machinery:
// two ints (the slot index and the key), a list of ints on the node's
// allocator and three further ints (the flag the maker sets, a second key
// and a third value, both 0 at construction). The token-sequence matchers
// keep one per match slot. MatchRecordHandle is the counted handle through
// which nodes are shared.
//
// A node reports the bytes a copy of it occupies (Size) and copies itself
// into storage of that size (CloneInto); the copy's list has storage of its
// own, exactly as large as the source's item count.
//
//     MatchRecordHandle h = MatchRecordHandle::Make(allocator, [&](void* at) {
//       return new (at) MatchRecord(allocator, 5, 77, 1);
//     });
//     h.record->Items().Append(&value);
//     h.Release();            // the last use frees node, list and count
//
// Thread-safety: counts are plain integers; one thread at a time.

#ifndef QV_CJK_FRAMEWORK_MATCHRECORD_H
#define QV_CJK_FRAMEWORK_MATCHRECORD_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/IntArray.h"

namespace QV {

struct MatchRecordHandle;

class MatchRecord {
 public:
  // An empty record on `allocator` (item array of growth mode 1).
  MatchRecord(ZBRL::Allocator* allocator, std::int32_t slot, std::int32_t key, std::int32_t flag)
      : m_allocator(allocator), m_slot(slot), m_key(key), m_items(allocator, 1), m_flag(flag) {}

  // A copy of `other` on `allocator` under slot index `slot`: keys, flag and
  // third value copied; the item array holds exactly other's items
  // (capacity = count) with other's growth mode. Throws
  // OutOfMemoryException when the items cannot be had.
  MatchRecord(ZBRL::Allocator* allocator, std::int32_t slot, const MatchRecord& other);

  // The list's storage goes back through the list's allocator.
  virtual ~MatchRecord() = default;
  MatchRecord(const MatchRecord&) = delete;
  MatchRecord& operator=(const MatchRecord&) = delete;

  // The bytes a copy of the node occupies.
  virtual std::uint64_t Size() const { return sizeof(MatchRecord); }
  // Copy-constructs the node in `storage` (of Size bytes) on the node's
  // allocator under the same slot; the copy, or null for null storage.
  virtual MatchRecord* CloneInto(void* storage) const;

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  std::int32_t GetSlot() const { return m_slot; }
  std::int32_t GetKey() const { return m_key; }
  std::int32_t GetSecondKey() const { return m_secondKey; }
  void SetSecondKey(std::int32_t key) { m_secondKey = key; }
  std::int32_t GetThirdValue() const { return m_thirdValue; }
  void SetThirdValue(std::int32_t value) { m_thirdValue = value; }
  std::int32_t GetFlag() const { return m_flag; }
  void SetFlag(std::int32_t flag) { m_flag = flag; }
  ZBRL::IntArray& Items() { return m_items; }
  const ZBRL::IntArray& Items() const { return m_items; }

 private:
  ZBRL::Allocator* m_allocator;
  std::int32_t m_slot;
  std::int32_t m_key;
  ZBRL::IntArray m_items;
  std::int32_t m_flag;
  std::int32_t m_secondKey = 0;
  std::int32_t m_thirdValue = 0;
};

// {allocator, record, record size, pointer to a 4-byte use count}: Share
// adds a use, the last Release destroys the record and frees it and the
// count through the handle's allocator.
struct MatchRecordHandle {
  ZBRL::Allocator* allocator = nullptr;
  MatchRecord* record = nullptr;
  std::uint64_t recordSize = 0;
  std::int32_t* count = nullptr;

  // A handle of count 1 of a new record made by `build(storage)` on
  // `allocator`; whatever was taken is freed when something throws.
  template <class Build>
  static MatchRecordHandle Make(ZBRL::Allocator* allocator, Build build) {
    auto* count = static_cast<std::int32_t*>(ZBRL::Allocate(allocator, sizeof(std::int32_t)));
    MatchRecord* record;
    try {
      void* storage = ZBRL::Allocate(allocator, sizeof(MatchRecord));
      try {
        record = build(storage);
      } catch (...) {
        allocator->Free(storage, sizeof(MatchRecord));
        throw;
      }
    } catch (...) {
      allocator->Free(count, sizeof(std::int32_t));
      throw;
    }
    *count = 1;
    return MatchRecordHandle{allocator, record, sizeof(MatchRecord), count};
  }

  // A slot is live when its handle has a count that is not 0.
  bool IsLive() const { return count != nullptr && *count != 0; }
  std::int32_t GetCount() const { return count != nullptr ? *count : 0; }
  MatchRecordHandle Share() const {
    if (count != nullptr) ++*count;
    return *this;
  }
  // Drops this handle's use and empties it (keeping nothing of the record).
  void Release();
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_MATCHRECORD_H
