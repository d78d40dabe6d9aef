// The word list of the reference word scoring.

#include "altengine/FreeformWordList.h"

#include <new>

#include "altengine/FreeformText.h"

namespace QV {

FreeformWordList::FreeformWordList(ZBRL::Allocator* allocator)
    : m_pAllocator(allocator), m_items(allocator, 1) {}

FreeformWordList::~FreeformWordList() {
  for (std::uint64_t i = m_items.Count(); i > 0; --i) {
    FreeformWord* item = m_items[i - 1];
    item->~FreeformWord();
    m_pAllocator->Free(item, sizeof(FreeformWord));
  }
}

void FreeformWordList::Append(const UniString& word, std::int32_t code) {
  // Items past the count keep their storage and are reused.
  if (m_count == m_items.Count()) {
    void* memory = ZBRL::Allocate(m_pAllocator, sizeof(FreeformWord));
    FreeformWord* item = new (memory) FreeformWord(m_pAllocator);
    try {
      m_items.Append(&item);
    } catch (...) {
      item->~FreeformWord();
      m_pAllocator->Free(memory, sizeof(FreeformWord));
      throw;
    }
  }
  FreeformWord& item = *m_items[m_count++];
  item.m_usWord.AssignOrClear(word);
  UpperIfLower(item.m_usWord);
  if (item.m_usWord.GetCharLength() > 28) item.m_usWord.Truncate(28);
  item.m_i32ElementCode = code;
  item.m_i32WordNumber = 0;
  item.m_bHasRecords = 0;
}

void FreeformWordList::RemoveLast() {
  if (m_count != 0) --m_count;
}

void FreeformWordList::Clear() { m_count = 0; }

bool FreeformWordList::AddText(UniString& text, std::int32_t code) {
  if (text.IsEmpty() || m_count == kWordCap) return false;
  for (const char* separator : {"-", "(", ")", ".", ",", ";"}) {
    if (text.IsEmpty()) break;
    ReplaceAscii(text, separator, " ");
  }
  text.ApplyFilterPass(0);
  text.CollapseRuns(0x20);
  UpperIfLower(text);
  // The element-code rewrite keeps the words as they are: no replacement
  // list is known for it.
  text.TrimIfSpaced();

  UniString acronym(m_pAllocator);
  std::uint32_t words = 0;
  // Every round takes one word off the text; the empty word at its end, or
  // the sixty-fourth word, stops the cutting and is removed again.
  for (;;) {
    const UniString word = UniString::TakeHeadAt(0x20, text);
    Append(word, code);
    if (word.IsEmpty() || m_count > kWordCap - 1) break;
    ++words;
    acronym.AppendCodePoint(word.FirstCodePoint());
  }
  RemoveLast();
  if (words >= 3 && (code < 78 || code > 80)) {
    if (acronym.GetCharLength() > 2) Append(acronym, kAcronymCode);
    if (acronym.GetCharLength() > 3) {
      acronym.KeepRight(static_cast<std::int32_t>(acronym.GetCharLength()) - 1);
      Append(acronym, kAcronymCode);
    }
  }
  return true;
}

}  // namespace QV
