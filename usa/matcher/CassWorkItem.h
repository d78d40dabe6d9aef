// CassWorkItem: one search work record of a CASS run: the kind of lookup
// that produced it, the reference records it came from (city, ZIP, street
// key), their id lists and the candidate ids still to evaluate; and
// CassWorkItemList, the run's list of them in creation order.
//
// Items and their arrays come from the run's "CASS Result" region; the list
// frees them on DestroyAll (the matcher's reset and destruction).
//
// Thread-safety: none; an item belongs to one run.

#ifndef QV_USA_MATCHER_CASSWORKITEM_H
#define QV_USA_MATCHER_CASSWORKITEM_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"
#include "base/PointerList.h"
#include "usa/matcher/UsTableAccess.h"

namespace QV {

enum CassWorkItemKind : std::uint32_t {
  kWorkItemCity = 1,
  kWorkItemZip = 2,
  kWorkItemMerged = 3,
  kWorkItemPoBoxKey = 0x40,
  kWorkItemStreetKey = 0x200,
  kWorkItemGeneralDeliveryKey = 0x400,
};

struct CassWorkItem {
  explicit CassWorkItem(ZBRL::Allocator* allocator)
      : CityIds(allocator),
        ZipIds(allocator),
        ZipSecondList(allocator),
        StreetKeyIds(allocator),
        CandidateIds(allocator, 1),
        CityBitmap(allocator) {}
  CassWorkItem(const CassWorkItem&) = delete;
  CassWorkItem& operator=(const CassWorkItem&) = delete;

  // TakeKeysAndAppendId: the kind flags and the six trailing values of
  // `source` into `target`, and `id` appended to the target's candidate
  // ids; returns the last value copied.
  static std::uint32_t TakeKeysAndAppendId(const CassWorkItem& source, CassWorkItem& target,
                                           std::uint32_t id);

  std::uint32_t KindFlags = 0;
  UsCityRecord City;
  UsZipRecord Zip;
  std::uint8_t StreetKeyByte = 0;
  UsStreetKeyRecord StreetKey;
  UsWordList CityIds;
  UsWordList ZipIds;
  UsWordList ZipSecondList;
  UsWordList StreetKeyIds;
  ZBRL::GrowableBuffer<std::uint32_t> CandidateIds;  // host order
  UsByteList CityBitmap;
  std::uint32_t CityKeyIndex = 0;
  std::uint32_t ZipKeyIndex = 0;
  std::uint32_t StreetKeyIndex = 0;
  std::uint32_t CityAlternative = 0;
  std::uint32_t ZipFoundMark = 0;
  std::uint32_t ParentValue = 0;
};

class CassWorkItemList : public ZBRL::PointerList<CassWorkItem*> {
 public:
  CassWorkItemList(ZBRL::Allocator* allocator, std::uint64_t capacity);
  ~CassWorkItemList() { DestroyAll(); }
  // Appends a new empty item; returns it.
  CassWorkItem* Push();
  // Frees every item, the last first; the pointer array stays.
  void DestroyItems() noexcept;
  // DestroyItems, then the pointer array.
  void DestroyAll() noexcept;
};

}  // namespace QV

#endif  // QV_USA_MATCHER_CASSWORKITEM_H
