// ElementItemList: an element's text kept as a list of items (ElementItem),
// each holding a value with the separator texts before and after it, so that
// joining the items gives the element text back exactly.
//
//     ElementItemList words(allocator, text, 0, 0, &DefaultSeparatorSet());
//     // "12  Main-Street" -> items "12", "  "+"Main", "-"+"Street"
//     UniString again = words.JoinText();          // "12  Main-Street"
//
// The list owns its items, each a single block of the list's allocator, and
// the pointer array, which grows by growth mode 3 (capacities 4, 9, 15, 23,
// ... when items are appended one by one). Copies are deep and use the
// allocator of the list that receives them.
//
// Two kinds of empty: Count() == 0 (no items) and IsEmpty() (no item has a
// non-empty text; also true without items).
//
// A failed allocation throws OutOfMemoryException; the list stays valid and
// its count covers only items that were built completely.
//
// Thread-safety: none; a list belongs to the record or work object holding
// it. The shared constants (RecordConstants.h) are only read.

#ifndef QV_MODEL_ELEMENTITEMLIST_H
#define QV_MODEL_ELEMENTITEMLIST_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/PointerList.h"
#include "model/ElementItem.h"
#include "text/UniString.h"

namespace QV {

class ElementItemList {
 public:
  using Allocator = ZBRL::Allocator;
  static constexpr std::int32_t kGrowthMode = 3;

  // An empty list without a pointer array on `allocator` (not null).
  explicit ElementItemList(Allocator* allocator)
      : m_allocator(allocator), m_items(allocator, kGrowthMode) {}
  // ConstructWithItem: a list built from `text`, split at the characters of
  // `separators` (see the .cpp); a pointer array of capacity 1 is allocated
  // first. An empty `separators`, or DefaultSeparatorSet() with a text that
  // holds no space or hyphen, gives one item holding the whole text.
  ElementItemList(Allocator* allocator, const UniString& text, std::int32_t kind,
                  std::uint8_t flag, const UniString& separators);
  // CopyConstruct: a deep copy on `allocator`, the pointer array sized to
  // exactly the source's count; the growth mode is the source's. Most lists
  // of a record are empty, so the empty copy stays inline.
  ElementItemList(Allocator* allocator, const ElementItemList& source)
      : m_allocator(allocator), m_items(allocator, source.GrowthMode()) {
    if (source.Count() != 0) CopyItemsFrom(source);
  }
  // Destruct: items from the last to the first, then the pointer array. A
  // list that never had a pointer array has nothing to give back.
  ~ElementItemList() {
    if (m_items.Items() != nullptr) Destruct();
  }

  ElementItemList(const ElementItemList&) = delete;
  ElementItemList& operator=(const ElementItemList&) = delete;

  // Makes the list equal to the source, reusing the items it has; nothing
  // when the source is this list or both lists are without items.
  void Assign(const ElementItemList& source) {
    if (source.Count() == 0 && Count() == 0) return;
    AssignItems(source);
  }

  // Appends copies of the source's items (the source may be this list).
  // When both lists had items and `separator` is not empty, the separator is
  // first appended to the after text of this list's last item.
  void AppendItems(const ElementItemList& source, const UniString& separator);
  // The same result, in the other order: items first, then the separator
  // appended to the after text of the item that was last before.
  void AppendWithSeparator(const ElementItemList& source, const UniString& separator);
  // Nothing for an empty text; else appends an item with the text as value,
  // empty before and after, words 0, and `kind` and `flag`.
  void AppendValue(const UniString& text, std::int32_t kind, std::uint8_t flag);
  // Appends the text as a value (kind 0, flag 0) only when the text is not
  // empty, the list has an item and the last item's value differs from it.
  void AppendDistinctValue(const UniString& text);
  // Appends a copy of `item` (texts and words) with `kind` and `flag`.
  void AppendItemWithKind(const ElementItem& item, std::int32_t kind, std::uint8_t flag);
  // As AppendItemWithKind, but nothing when the item has no text.
  void AppendItemIfAnyText(const ElementItem& item, std::int32_t kind, std::uint8_t flag);
  // Appends a copy with kind 0 and flag 0 unless the item has no text, the
  // list has no items, or the last item has the same three texts.
  void AppendItemIfNew(const ElementItem& item);

  // Destroys the last item, when there is one.
  void RemoveLast();
  // Destroys the last item n times, stopping when none is left.
  void RemoveLastItems(std::uint64_t n);
  // Destroys the last item when its value equals `text` unit for unit.
  void RemoveLastIfValueEquals(const UniString& text);
  // Destroys the last item when its three texts equal those of `item`.
  void RemoveLastIfEqual(const ElementItem& item);
  // Destroys every item, the last first; the pointer array and its capacity
  // stay for reuse.
  void Clear();
  // Destroys every item, the last first, and gives the pointer array back.
  void Destruct();

  // Each item's before, value and after texts in order, on the list's
  // allocator; empty for a list without items.
  UniString JoinText() const;
  // JoinText over items first..last inclusive, skipping indexes at or past
  // the count; empty when last < first.
  UniString JoinTextRange(std::uint64_t first, std::uint64_t last) const;
  // The values in order with `separator` before every item after the first
  // (also before an empty value), on the allocator of the first item's
  // value; an empty text on the default allocator for a list without items.
  UniString JoinValues(const UniString& separator) const;
  // Sum of the character lengths of all three texts of all items.
  std::uint64_t GetTextLength() const;
  // True when no item has a non-empty text.
  bool IsEmpty() const;

  std::uint64_t Count() const { return m_items.Count(); }
  std::uint64_t Capacity() const { return m_items.Capacity(); }
  std::int32_t GrowthMode() const { return m_items.GrowthMode(); }
  Allocator* GetAllocator() const { return m_allocator; }
  // Item i; i must be below Count().
  ElementItem& Item(std::uint64_t i) { return *m_items[i]; }
  const ElementItem& Item(std::uint64_t i) const { return *m_items[i]; }
  ElementItem& LastItem() { return *m_items[m_items.Count() - 1]; }
  const ElementItem& LastItem() const { return *m_items[m_items.Count() - 1]; }

 private:
  // Appends a new item copied from `source` on the list's allocator, or an
  // empty one when `source` is null; returns it. The pointer array is grown
  // before the item is built, so a failure leaves the count unchanged.
  ElementItem& AppendNewItem(const ElementItem* source);
  // Builds an item with `units[0..n)` as value and `before[0..b)` as before.
  void AppendSplitItem(const char16_t* before, std::uint32_t b, const char16_t* units,
                       std::uint32_t n, std::int32_t kind, std::uint8_t flag);
  // The copy of the source's items (count > 0) into this new list.
  void CopyItemsFrom(const ElementItemList& source);
  // Assign when one of the two lists has items.
  void AssignItems(const ElementItemList& source);
  // Destroys the last item (count > 0).
  void DestroyLast();
  // Appends the before, value and after texts of items first..last to `out`.
  void AppendItemTexts(UniString& out, std::uint64_t first, std::uint64_t last) const;

  Allocator* m_allocator;
  ZBRL::PointerList<ElementItem*> m_items;
};

}  // namespace QV

#endif  // QV_MODEL_ELEMENTITEMLIST_H
