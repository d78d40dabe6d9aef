// StringList: nodes, cursor moves, splits and joins.

#include "text/StringList.h"

#include <new>
#include <utility>

#include "text/CharClass.h"
#include "text/constants/ConstStringTable.h"
#include "text/passes/ConversionPasses.h"
#include "text/constants/GlobalConstants.h"

namespace QV {

// Shortest piece that SplitEx cuts into digit groups.
static constexpr std::uint32_t kMinMixedWordChars = 5;

StringList::StringList(Allocator* allocator)
    : m_allocator(allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator()),
      m_head(nullptr),
      m_tail(nullptr),
      m_cursor(nullptr),
      m_count(0) {}

StringList::~StringList() { Clear(true); }

void StringList::Clear(bool keepFields) {
  for (Node* list : {m_head, m_spare}) {
    while (list != nullptr) {
      Node* next = list->next;
      ReleaseNode(list);
      list = next;
    }
  }
  m_spare = nullptr;
  m_spareCount = 0;
  if (keepFields) return;
  m_head = nullptr;
  m_tail = nullptr;
  m_cursor = nullptr;
  m_count = 0;
}

void StringList::ClearKeepingNodes() {
  Node* node = m_head;
  while (node != nullptr) {
    Node* next = node->next;
    if (m_spareCount < kSpareNodes) {
      node->next = m_spare;
      m_spare = node;
      ++m_spareCount;
    } else {
      ReleaseNode(node);
    }
    node = next;
  }
  m_head = nullptr;
  m_tail = nullptr;
  m_cursor = nullptr;
  m_count = 0;
}

StringList::Node* StringList::CreateNode(const UniString& text) {
  void* block = ZBRL::Allocate(m_allocator, sizeof(Node));
  try {
    return new (block) Node{nullptr, nullptr, UniString(m_allocator, text)};
  } catch (...) {
    m_allocator->Free(block, sizeof(Node));
    throw;
  }
}

StringList::Node* StringList::CreateNodeFromUnits(const char16_t* units) {
  void* block = ZBRL::Allocate(m_allocator, sizeof(Node));
  try {
    return new (block) Node{nullptr, nullptr,
                            UniString::ConstructFromUnitsWithAllocator(m_allocator, units,
                                                                       kCharsetUtf16, -1)};
  } catch (...) {
    m_allocator->Free(block, sizeof(Node));
    throw;
  }
}

StringList::Node* StringList::TakeSpareOrCreateNode() {
  if (m_spare == nullptr) return CreateNode(EmptyUniString);
  Node* node = m_spare;
  m_spare = node->next;
  --m_spareCount;
  return node;
}

void StringList::ReleaseNode(Node* node) {
  node->~Node();
  m_allocator->Free(node, sizeof(Node));
}

void StringList::LinkAfterCursor(Node* node) {
  if (m_cursor != nullptr) {
    node->previous = m_cursor;
    node->next = m_cursor->next;
    if (m_cursor->next != nullptr) {
      m_cursor->next->previous = node;
    } else {
      m_tail = node;
    }
    m_cursor->next = node;
  } else {
    node->previous = nullptr;
    node->next = m_head;
    if (m_head != nullptr) {
      m_head->previous = node;
    } else {
      m_tail = node;
    }
    m_head = node;
  }
  ++m_count;
  m_cursor = node;
}

void StringList::LinkAtTail(Node* node) {
  node->next = nullptr;
  node->previous = m_tail;
  if (m_tail != nullptr) {
    m_tail->next = node;
  } else {
    m_head = node;
    m_cursor = node;
  }
  m_tail = node;
  ++m_count;
}

void StringList::Unlink(Node* node) {
  if (node->previous != nullptr) {
    node->previous->next = node->next;
  } else {
    m_head = node->next;
  }
  if (node->next != nullptr) {
    node->next->previous = node->previous;
  } else {
    m_tail = node->previous;
  }
  --m_count;
}

void StringList::InsertAfterCursor(const UniString& text) { LinkAfterCursor(CreateNode(text)); }

void StringList::InsertUnitsAfterCursor(const char16_t* units) {
  LinkAfterCursor(CreateNodeFromUnits(units));
}

void StringList::AppendUnits(const char16_t* units) { LinkAtTail(CreateNodeFromUnits(units)); }

void StringList::AppendUnique(const UniString& text, bool unique) {
  if (unique) {
    for (const Node* node = m_head; node != nullptr; node = node->next) {
      if (node->text.HasSameUnits(text)) return;
    }
  }
  LinkAtTail(CreateNode(text));
}

void StringList::RemoveCurrent() {
  Node* node = m_cursor;
  if (node == nullptr) return;
  m_cursor = node->next;
  Unlink(node);
  ReleaseNode(node);
}

StringList::Node* StringList::SeekIndex(std::uint32_t index) {
  Node* node = m_head;
  for (std::uint32_t i = 0; i < index && node != nullptr; ++i) node = node->next;
  m_cursor = node;
  return node;
}

void StringList::RemoveRange(std::uint32_t first, std::uint32_t last) {
  // A first index at or past the end names no node: nothing is removed
  // (walking on from the head would remove nodes the caller never named).
  if (last < first || first >= m_count) return;
  if (last >= m_count) last = m_count - 1;
  SeekIndex(first);
  for (std::uint32_t steps = last - first + 1; steps > 0 && m_cursor != nullptr; --steps) {
    RemoveCurrent();
  }
}

void StringList::SetAt(std::uint32_t index, const UniString& text) {
  if (index >= m_count) return;
  Node* node = SeekIndex(index);
  if (&node->text != &text) node->text.AssignOrClear(text);
}

UniString* StringList::SeekRelative(std::uint32_t n) {
  for (std::uint32_t i = 0; i < n && m_cursor != nullptr; ++i) m_cursor = m_cursor->next;
  return GetCurrent();
}

UniString StringList::Join(std::uint32_t first, std::uint32_t last,
                           const UniString& separator) {
  if (m_count == 0) return UniString();
  const std::uint32_t cutLast = last < m_count ? last : m_count - 1;
  UniString result(m_allocator);
  if (cutLast < first) return result;
  Node* node = SeekIndex(first);
  for (std::uint32_t i = first;; ++i) {
    if (!node->text.IsEmpty()) result.Append(node->text);
    // The requested last, not the cut one: a last past the end leaves the
    // separator after the final string.
    if (!separator.IsEmpty() && i < last) result.Append(separator);
    if (i == cutLast) break;
    node = node->next;
  }
  m_cursor = node;
  return result;
}

std::uint32_t StringList::SplitPieces(const UniString& text, const UniString& separator,
                                      bool trim) {
  ClearKeepingNodes();
  if (text.IsEmpty() || separator.IsEmpty()) return 0;
  const std::int64_t end = std::int64_t{text.GetCharLength()} + 1;
  const std::int64_t step = separator.GetCharLength();
  std::int64_t start = 0;
  for (;;) {
    std::int64_t p = text.Find(separator, static_cast<std::int32_t>(start));
    if (p < 0) p = end;
    // A piece starting at the end of the text (after a trailing separator)
    // is empty; the last piece's count passes the end and takes the rest.
    Node* node = TakeSpareOrCreateNode();
    try {
      node->text.AssignSubstring(text, static_cast<std::int32_t>(start),
                                 static_cast<std::int32_t>(p - start));
      if (trim) node->text.TrimIfSpaced();
    } catch (...) {
      ReleaseNode(node);
      throw;
    }
    LinkAfterCursor(node);
    if (p == end) break;
    start = p + step;
  }
  return m_count;
}

std::uint32_t StringList::Split(const UniString& text, const UniString& separator) {
  return SplitPieces(text, separator, false);
}

std::uint32_t StringList::SplitTrimmed(const UniString& text, const UniString& separator) {
  return SplitPieces(text, separator, true);
}

void StringList::SpliceAfterCursor(StringList& other) {
  Node* node = other.m_head;
  other.m_head = nullptr;
  other.m_tail = nullptr;
  other.m_cursor = nullptr;
  other.m_count = 0;
  while (node != nullptr) {
    Node* next = node->next;
    LinkAfterCursor(node);
    node = next;
  }
}

std::uint32_t StringList::InsertMixedWordPieces(const UniString& piece, bool convertPieces,
                                                std::int32_t argument) {
  UniString spaced(m_allocator);
  piece.SpaceOutDigitGroups(spaced, static_cast<char16_t>(argument));
  // Ideographs are set apart in the words that the Japanese pass would read.
  if ((spaced.GetClassFlags() & ConversionPassTriggers[kJapanesePass]) != 0) {
    spaced.SpaceOutIdeographs(spaced);
  }
  StringList words(m_allocator);
  const std::uint32_t count =
      words.SplitEx(spaced, ConstString(ConstStringPos::usSPACE), false, true, true, false, true,
                    false, convertPieces, 0);
  SpliceAfterCursor(words);
  return count;
}

std::uint32_t StringList::SplitEx(UniString& text, const UniString& separator,
                                  bool insertSeparator, bool keepDuplicates,
                                  bool collapseSeparators, bool separatePunctuation,
                                  bool trimPieces, bool splitMixedWords, bool convertPieces,
                                  std::int32_t argument) {
  Clear();
  if (text.IsEmpty() || separator.IsEmpty()) return 0;
  UniString piece(m_allocator);
  // The pieces added so far, each between separators, for the duplicate test.
  UniString record(m_allocator);
  if (!keepDuplicates) record.Assign(separator);

  if (collapseSeparators) {
    const UniString doubled =
        UniString::ConstructConcatWithAllocator(m_allocator, separator, separator);
    for (;;) {
      const std::uint32_t before = text.GetUnitLength();
      text.ReplaceAllFast(doubled, separator);
      if (text.GetUnitLength() >= before) break;
    }
  }
  if (separatePunctuation) text.SeparatePunctuation();
  if (text.IsEmpty()) return 0;

  const std::int64_t length = text.GetCharLength();
  const std::int64_t end = length + 1;
  const std::int64_t step = separator.GetCharLength();
  std::uint32_t added = 0;
  std::int64_t start = 0;
  for (;;) {
    std::int64_t p = text.Find(separator, static_cast<std::int32_t>(start));
    if (p < 0) p = end;
    piece.AssignSubstring(text, static_cast<std::int32_t>(start),
                          static_cast<std::int32_t>(p - start));
    bool duplicate = false;
    if (!keepDuplicates) {
      const UniString framed =
          UniString::ConstructConcat3WithAllocator(m_allocator, separator, piece, separator);
      duplicate = record.Find(framed, 0) >= 0;
    }
    if (!duplicate) {
      const bool isSeparator = piece.HasSameUnits(separator);
      ++added;
      if (trimPieces) piece.TrimIfSpaced();
      // The dictionary lookup normalises the piece in place, so it comes last.
      if (splitMixedWords && piece.GetCharLength() >= kMinMixedWordChars &&
          piece.HasLettersAndDigits() && piece.LookupUnsplitWord(true) == 0) {
        added = added - 1 + InsertMixedWordPieces(piece, convertPieces, argument);
      } else {
        if (convertPieces) piece.ApplyConversionPass(kTransliterateToLatinPass, argument);
        InsertAfterCursor(piece);
      }
      if (insertSeparator && !isSeparator && start != length - step) {
        InsertAfterCursor(separator);
        ++added;
      }
      if (!keepDuplicates) {
        record.Append(piece);
        record.Append(separator);
      }
    }
    if (p == end) break;
    start = p + step;
  }
  return added;
}

namespace {

// The lists a thread lends out; built on the first lease, released when the
// thread ends.
struct KeptLists {
  static constexpr int kCount = 4;
  StringList lists[kCount] = {StringList(nullptr), StringList(nullptr), StringList(nullptr),
                              StringList(nullptr)};
  bool lent[kCount] = {};
};

}  // namespace

StringListLease::StringListLease(ZBRL::Allocator* allocator) : m_list(nullptr) {
  ZBRL::Allocator* const fallback = ZBRL::GetDefaultAllocator();
  if (allocator == nullptr || allocator == fallback) {
    thread_local KeptLists kept;
    for (int i = 0; i < KeptLists::kCount; ++i) {
      if (kept.lent[i]) continue;
      kept.lent[i] = true;
      m_lent = &kept.lent[i];
      m_list = &kept.lists[i];
      return;
    }
  }
  m_list = new (m_own) StringList(allocator);
}

StringListLease::~StringListLease() {
  if (m_lent != nullptr) {
    m_list->ClearKeepingNodes();
    *m_lent = false;
  } else {
    m_list->~StringList();
  }
}

StringListWords::StringListWords(const StringList& list) {
  for (const StringList::Node* n = list.GetHead(); n != nullptr; n = n->next) {
    if (m_count < kStackWords) {
      m_stack[m_count] = &n->text;
    } else {
      if (m_heap.empty()) m_heap.assign(m_stack, m_stack + kStackWords);
      m_heap.push_back(&n->text);
    }
    ++m_count;
  }
}

std::uint32_t SplitIntoStringList(const UniString& text, const UniString& separator,
                                  StringList& list) {
  return list.Split(text, separator);
}

UniString JoinStrings(ZBRL::Allocator* allocator,
                      const ZBRL::PointerList<const UniString*>& strings,
                      const UniString& separator) {
  UniString result(allocator);
  const std::uint64_t count = strings.Count();
  for (std::uint64_t i = 0; i < count; ++i) {
    const UniString* element = strings[i];
    if (element != nullptr && !element->IsEmpty()) result.Append(*element);
    if (i + 1 < count && !separator.IsEmpty()) result.Append(separator);
  }
  return result;
}

}  // namespace QV
