// ElementItemList: building from a text, copying, assigning, appending,
// removing and joining items.

#include "model/ElementItemList.h"

#include <new>

#include "model/RecordConstants.h"
#include "text/CharClass.h"

namespace QV {

namespace {

// Units of the character starting at `at` (a well-formed pair is one).
std::uint32_t CharUnitsAt(const char16_t* units, std::uint32_t at, std::uint32_t n) {
  return (IsHighSurrogate(units[at]) && at + 1 < n && IsLowSurrogate(units[at + 1])) ? 2 : 1;
}

std::uint32_t CodePointAt(const char16_t* units, std::uint32_t at, std::uint32_t width) {
  return width == 1 ? units[at] : CombineSurrogates(units[at], units[at + 1]);
}

}  // namespace

ElementItemList::ElementItemList(Allocator* allocator, const UniString& text, std::int32_t kind,
                                 std::uint8_t flag, const UniString& separators)
    : m_allocator(allocator), m_items(allocator, kGrowthMode) {
  m_items.ReserveExactly(1);
  if (text.GetCharLength() == 0) return;
  const bool defaultSet = &separators == &DefaultSeparatorSet();
  if (separators.IsEmpty() ||
      (defaultSet && (text.GetClassFlags() & (CC_SPACE | CC_DASH)) == 0)) {
    AppendValue(text, kind, flag);
    return;
  }
  // A failure part way leaves the items built so far; the destructor of a
  // half-built list would not run, so clean up here.
  try {
    const char16_t* units = text.GetUnits();
    const std::uint32_t n = text.GetUnitLength();
    std::uint32_t at = 0;
    for (;;) {
      const std::uint32_t runStart = at;
      while (at < n) {
        const std::uint32_t w = CharUnitsAt(units, at, n);
        if (separators.FindChar(CodePointAt(units, at, w), 0) < 0) break;
        at += w;
      }
      if (at == n) {
        if (at > runStart && Count() != 0) {
          LastItem().after.AppendUtf16N(units + runStart, static_cast<std::int32_t>(n - runStart));
        }
        return;
      }
      const std::uint32_t wordStart = at;
      while (at < n) {
        const std::uint32_t w = CharUnitsAt(units, at, n);
        if (separators.FindChar(CodePointAt(units, at, w), 0) >= 0) break;
        at += w;
      }
      AppendSplitItem(units + runStart, wordStart - runStart, units + wordStart, at - wordStart,
                      kind, flag);
    }
  } catch (...) {
    Destruct();
    throw;
  }
}

void ElementItemList::CopyItemsFrom(const ElementItemList& source) {
  const std::uint64_t n = source.Count();
  m_items.ReserveExactly(n);
  try {
    for (std::uint64_t i = 0; i < n; ++i) AppendNewItem(&source.Item(i));
  } catch (...) {
    Destruct();
    throw;
  }
}

ElementItem& ElementItemList::AppendNewItem(const ElementItem* source) {
  m_items.Reserve(m_items.Count() + 1);
  void* block = ZBRL::Allocate(m_allocator, sizeof(ElementItem));
  ElementItem* item;
  try {
    item = source != nullptr ? new (block) ElementItem(m_allocator, *source)
                             : new (block) ElementItem(m_allocator);
  } catch (...) {
    m_allocator->Free(block, sizeof(ElementItem));
    throw;
  }
  m_items.Append(&item);  // room was reserved: cannot fail
  return *item;
}

void ElementItemList::AppendSplitItem(const char16_t* before, std::uint32_t b,
                                      const char16_t* units, std::uint32_t n, std::int32_t kind,
                                      std::uint8_t flag) {
  ElementItem& item = AppendNewItem(nullptr);
  try {
    item.value.AssignUnits(units, n);
    item.before.AssignUnits(before, b);
  } catch (...) {
    DestroyLast();
    throw;
  }
  item.kind = kind;
  item.flag = flag;
}

void ElementItemList::DestroyLast() {
  ElementItem* item = m_items[m_items.Count() - 1];
  item->~ElementItem();
  m_items.GetAllocator()->Free(item, sizeof(ElementItem));
  m_items.RemoveLast();
}

void ElementItemList::AssignItems(const ElementItemList& source) {
  if (this == &source) return;
  const std::uint64_t n = Count();
  const std::uint64_t m = source.Count();
  if (m < n) {
    while (Count() > m) DestroyLast();
    for (std::uint64_t i = 0; i < m; ++i) Item(i).AssignFrom(source.Item(i));
    return;
  }
  m_items.Reserve(m);
  for (std::uint64_t i = 0; i < n; ++i) Item(i).AssignFrom(source.Item(i));
  for (std::uint64_t i = n; i < m; ++i) AppendNewItem(&source.Item(i));
}

void ElementItemList::AppendItems(const ElementItemList& source, const UniString& separator) {
  const std::uint64_t m = source.Count();
  if (m == 0) return;
  if (Count() != 0 && !separator.IsEmpty()) LastItem().after.Append(separator);
  m_items.Reserve(Count() + m);
  for (std::uint64_t i = 0; i < m; ++i) AppendNewItem(&source.Item(i));
}

void ElementItemList::AppendWithSeparator(const ElementItemList& source,
                                          const UniString& separator) {
  const std::uint64_t m = source.Count();
  if (m == 0) return;
  const std::uint64_t before = Count();
  m_items.Reserve(before + m);
  for (std::uint64_t i = 0; i < m; ++i) AppendNewItem(&source.Item(i));
  if (before != 0 && !separator.IsEmpty()) Item(before - 1).after.Append(separator);
}

void ElementItemList::AppendValue(const UniString& text, std::int32_t kind, std::uint8_t flag) {
  if (text.IsEmpty()) return;
  ElementItem& item = AppendNewItem(nullptr);
  try {
    item.value.Assign(text);
  } catch (...) {
    DestroyLast();
    throw;
  }
  item.kind = kind;
  item.flag = flag;
}

void ElementItemList::AppendDistinctValue(const UniString& text) {
  if (text.IsEmpty() || Count() == 0 || LastItem().value.HasSameUnits(text)) return;
  AppendValue(text, 0, 0);
}

void ElementItemList::AppendItemWithKind(const ElementItem& item, std::int32_t kind,
                                         std::uint8_t flag) {
  ElementItem& copy = AppendNewItem(&item);
  copy.kind = kind;
  copy.flag = flag;
}

void ElementItemList::AppendItemIfAnyText(const ElementItem& item, std::int32_t kind,
                                          std::uint8_t flag) {
  if (item.HasNoText()) return;
  AppendItemWithKind(item, kind, flag);
}

void ElementItemList::AppendItemIfNew(const ElementItem& item) {
  if (item.HasNoText() || Count() == 0 || LastItem().HasSameTexts(item)) return;
  AppendItemWithKind(item, 0, 0);
}

void ElementItemList::RemoveLast() {
  if (Count() != 0) DestroyLast();
}

void ElementItemList::RemoveLastItems(std::uint64_t n) {
  for (; n != 0 && Count() != 0; --n) DestroyLast();
}

void ElementItemList::RemoveLastIfValueEquals(const UniString& text) {
  if (Count() != 0 && LastItem().value.HasSameUnits(text)) DestroyLast();
}

void ElementItemList::RemoveLastIfEqual(const ElementItem& item) {
  if (Count() != 0 && LastItem().HasSameTexts(item)) DestroyLast();
}

void ElementItemList::Clear() {
  while (Count() != 0) DestroyLast();
}

void ElementItemList::Destruct() {
  Clear();
  m_items.ReleaseStorage();
}

void ElementItemList::AppendItemTexts(UniString& out, std::uint64_t first,
                                      std::uint64_t last) const {
  for (std::uint64_t i = first; i <= last && i < Count(); ++i) {
    const ElementItem& item = Item(i);
    out.Append(item.before);
    out.Append(item.value);
    out.Append(item.after);
  }
}

UniString ElementItemList::JoinText() const {
  UniString out(m_allocator);
  if (Count() != 0) AppendItemTexts(out, 0, Count() - 1);
  return out;
}

UniString ElementItemList::JoinTextRange(std::uint64_t first, std::uint64_t last) const {
  UniString out(m_allocator);
  if (last >= first) AppendItemTexts(out, first, last);
  return out;
}

UniString ElementItemList::JoinValues(const UniString& separator) const {
  if (Count() == 0) return UniString(ZBRL::GetDefaultAllocator());
  UniString out(Item(0).value.GetAllocator());
  for (std::uint64_t i = 0; i < Count(); ++i) {
    if (i != 0) out.Append(separator);
    out.Append(Item(i).value);
  }
  return out;
}

std::uint64_t ElementItemList::GetTextLength() const {
  std::uint64_t total = 0;
  for (std::uint64_t i = 0; i < Count(); ++i) {
    const ElementItem& item = Item(i);
    total += std::uint64_t{item.value.GetCharLength()} + item.before.GetCharLength() +
             item.after.GetCharLength();
  }
  return total;
}

bool ElementItemList::IsEmpty() const {
  for (std::uint64_t i = 0; i < Count(); ++i) {
    if (!Item(i).HasNoText()) return false;
  }
  return true;
}

}  // namespace QV
