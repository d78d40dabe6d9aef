// CjkWorkItem: the working record of one CJK processor call: four element
// blocks (the input, a second block left empty, the upper-cased company
// copies and the results the check handlers store), a spare string and a
// flag the check handlers may set. WorkItemList holds a processor's items.
//
// A CjkElementBlock holds up to 11 lines (line 0 is the composed parse
// text, lines 1 to 10 input lines), the delimiter put between joined lines,
// up to 11 delivery lines, the locality line and 30 element slots, the last
// the rest slot. SlotForClass maps a TokenClass to its slot:
//
//     CjkWorkItem& item = *list[list.AddItem()];
//     item.input.SlotForClass(TOKEN_CLASS_PC).text.Assign(postalCode);
//
// Thread-safety: a work item belongs to its processor, used under the
// address object's mutex.

#ifndef QV_CJK_MACHINE_CJKWORKITEM_H
#define QV_CJK_MACHINE_CJKWORKITEM_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "base/Allocator.h"
#include "base/PointerList.h"
#include "text/UniString.h"

namespace QV {

struct CjkElementSlot {
  explicit CjkElementSlot(ZBRL::Allocator* allocator)
      : text(allocator), descriptor(allocator), separator(allocator) {}
  virtual ~CjkElementSlot() = default;
  CjkElementSlot(const CjkElementSlot&) = delete;
  CjkElementSlot& operator=(const CjkElementSlot&) = delete;

  UniString text;
  UniString descriptor;
  UniString separator;
  std::int32_t mark = 0;  // 0 = unset; set by the check handlers
};

struct CjkRestSlot : CjkElementSlot {
  explicit CjkRestSlot(ZBRL::Allocator* allocator)
      : CjkElementSlot(allocator), extra(allocator) {}
  UniString extra;
};

// N objects of T, each made as T(allocator).
template <class T, std::size_t... I>
std::array<T, sizeof...(I)> MakeEach(ZBRL::Allocator* allocator, std::index_sequence<I...>) {
  return {{((void)I, T(allocator))...}};
}

// A fixed array of up to 11 strings and the count in use.
struct CjkLineArray {
  static constexpr std::uint32_t kCapacity = 11;
  explicit CjkLineArray(ZBRL::Allocator* allocator)
      : lines(MakeEach<UniString>(allocator, std::make_index_sequence<kCapacity>())) {}
  // Appends a copy of `line`; false, nothing changed, when full.
  bool Append(const UniString& line);
  // Empties the strings in use; the count becomes 0.
  void Clear();

  std::array<UniString, kCapacity> lines;
  std::uint32_t count = 0;
};

class CjkElementBlock {
 public:
  static constexpr std::int32_t kSlotCount = 30;
  static constexpr std::int32_t kRestSlot = 29;
  static constexpr std::int32_t kCompanySlot = 1;

  explicit CjkElementBlock(ZBRL::Allocator* allocator)
      : lines(allocator),
        delimiter(allocator),
        deliveryLines(allocator),
        localityLine(allocator),
        m_allocator(allocator),
        m_slots(MakeEach<CjkElementSlot>(allocator, std::make_index_sequence<kRestSlot>())),
        m_rest(allocator) {}
  virtual ~CjkElementBlock() = default;
  CjkElementBlock(const CjkElementBlock&) = delete;
  CjkElementBlock& operator=(const CjkElementBlock&) = delete;

  // The slot index of a token class: the table of slots 0 to 28, the rest
  // slot (29) for every other class.
  static std::int32_t SlotIndexForClass(std::int32_t tokenClass);
  CjkElementSlot& SlotForClass(std::int32_t tokenClass) {
    return Slot(SlotIndexForClass(tokenClass));
  }
  // Slot `index` (0 to 29; any other index gives the rest slot).
  CjkElementSlot& Slot(std::int32_t index);
  CjkRestSlot& Rest() { return m_rest; }

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }

  CjkLineArray lines;
  UniString delimiter;
  CjkLineArray deliveryLines;
  UniString localityLine;

 private:
  ZBRL::Allocator* m_allocator;
  std::array<CjkElementSlot, kRestSlot> m_slots;  // slots 0 to 28
  CjkRestSlot m_rest;                              // slot 29
};

struct CjkWorkItem {
  explicit CjkWorkItem(ZBRL::Allocator* allocator)
      : allocator(allocator),
        input(allocator),
        second(allocator),
        upperCased(allocator),
        results(allocator) {}
  CjkWorkItem(const CjkWorkItem&) = delete;
  CjkWorkItem& operator=(const CjkWorkItem&) = delete;

  ZBRL::Allocator* allocator;
  CjkElementBlock input;
  CjkElementBlock second;
  CjkElementBlock upperCased;
  CjkElementBlock results;
  UniString spare;   // empty, on the default allocator
  std::int32_t flag = 0;
};

class WorkItemList {
 public:
  explicit WorkItemList(ZBRL::Allocator* allocator)
      : m_allocator(allocator), m_items(allocator, 1) {}
  WorkItemList(const WorkItemList&) = delete;
  WorkItemList& operator=(const WorkItemList&) = delete;
  ~WorkItemList() { Destroy(); }

  // A new item on the list's allocator, appended; its index.
  std::uint64_t AddItem();
  // Destroys and frees every item, last first; the pointer array stays.
  void DestroyItems();
  // DestroyItems, then frees the pointer array.
  void Destroy();

  std::uint64_t Count() const { return m_items.Count(); }
  CjkWorkItem* operator[](std::uint64_t i) const { return m_items[i]; }

 private:
  ZBRL::Allocator* m_allocator;
  ZBRL::PointerList<CjkWorkItem*> m_items;
};

}  // namespace QV

#endif  // QV_CJK_MACHINE_CJKWORKITEM_H
