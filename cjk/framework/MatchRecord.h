// MatchRecord: what a token-sequence matcher found for one slot (slot index,
// two keys, a flag, a third value and a list of ints), and MatchRecordHandle,
// the counted handle through which records are shared.
//
// Stand-in: the Chinese, Hong Kong, Macanese and Korean check handlers
// replace this with their full MatchRecord; only the fields the match slot
// lists fill and read are here.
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
  MatchRecord(ZBRL::Allocator* allocator, std::int32_t slot, std::int32_t key, std::uint8_t flag)
      : m_allocator(allocator), m_slot(slot), m_key(key), m_items(allocator, 1), m_flag(flag) {}

  // A copy of `other` on `allocator` under slot index `slot`: keys, flag and
  // third value copied; the item array holds exactly other's items
  // (capacity = count) with other's growth mode. Throws
  // OutOfMemoryException when the items cannot be had.
  MatchRecord(ZBRL::Allocator* allocator, std::int32_t slot, const MatchRecord& other);

  virtual ~MatchRecord() = default;
  MatchRecord(const MatchRecord&) = delete;
  MatchRecord& operator=(const MatchRecord&) = delete;

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  std::int32_t GetSlot() const { return m_slot; }
  std::int32_t GetKey() const { return m_key; }
  std::int32_t GetSecondKey() const { return m_secondKey; }
  void SetSecondKey(std::int32_t key) { m_secondKey = key; }
  std::int32_t GetThirdValue() const { return m_thirdValue; }
  void SetThirdValue(std::int32_t value) { m_thirdValue = value; }
  std::uint8_t GetFlag() const { return m_flag; }
  void SetFlag(std::uint8_t flag) { m_flag = flag; }
  ZBRL::IntArray& Items() { return m_items; }
  const ZBRL::IntArray& Items() const { return m_items; }

 private:
  ZBRL::Allocator* m_allocator;
  std::int32_t m_slot;
  std::int32_t m_key;
  ZBRL::IntArray m_items;
  std::uint8_t m_flag;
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
