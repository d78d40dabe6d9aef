// ParseItemList: the parse items of one CJK processor, which the scan state
// fills and the check handlers read.
//
// Stand-in: the Chinese, Hong Kong, Macanese and Korean check handlers
// replace this with their parse-item list; until then it only keeps its two
// allocators and holds no item.
//
// Thread-safety: belongs to one processor.

#ifndef QV_CJK_MACHINE_PARSEITEMLIST_H
#define QV_CJK_MACHINE_PARSEITEMLIST_H

#include "base/Allocator.h"

namespace QV {

class ParseItemList {
 public:
  ParseItemList(ZBRL::Allocator* longLived, ZBRL::Allocator* perCall)
      : m_longLived(longLived), m_perCall(perCall) {}
  ParseItemList(const ParseItemList&) = delete;
  ParseItemList& operator=(const ParseItemList&) = delete;

  // The allocator of the items and of the machine record's text.
  ZBRL::Allocator* GetAllocator() const { return m_perCall; }
  ZBRL::Allocator* GetLongLivedAllocator() const { return m_longLived; }

 private:
  ZBRL::Allocator* m_longLived;
  ZBRL::Allocator* m_perCall;
};

}  // namespace QV

#endif  // QV_CJK_MACHINE_PARSEITEMLIST_H
