/*
 * Finds the working data of a word by scanning a list of separately allocated entries from the
 * front, comparing mode and then key, and appends an entry when none matches. Lookup cost
 * therefore grows with the number of entries. Growing the list moves only pointers, so a returned
 * payload stays valid until the list is destroyed.
 */
#include "words/WordEntryCache.h"

#include <cstring>
#include <new>

namespace QV {
namespace {

bool SameKey(const UniString& a, const UniString& b) {
  const std::uint32_t n = a.GetUnitLength();
  if (n != b.GetUnitLength()) return false;
  // Equal empty keys match without memcmp, which needs valid pointers even for size 0.
  return n == 0 || std::memcmp(a.GetUnits(), b.GetUnits(), n * sizeof(char16_t)) == 0;
}

}  // namespace

WordEntryPayload::WordEntryPayload(ZBRL::Allocator* a)
    : allocator(a),
      arrays{{a, 1}, {a, 1}, {a, 1}, {a, 1}, {a, 1}, {a, 1}, {a, 1}, {a, 1}, {a, 1}} {}

WordEntry::WordEntry(ZBRL::Allocator* allocator) : key(allocator), payload(allocator) {}

WordEntry::WordEntry(ZBRL::Allocator* allocator, const UniString& word)
    : key(allocator, word), payload(allocator) {}

WordEntryList::~WordEntryList() {
  for (std::uint64_t i = 0; i < m_entries.Count(); ++i) {
    // Placement new built the entry, so its destructor must run explicitly before the memory goes
    // back.
    m_entries[i]->~WordEntry();
    m_allocator->Free(m_entries[i], sizeof(WordEntry));
  }
}

template <typename... KeyArgs>
std::uint64_t WordEntryList::Append(const KeyArgs&... key) {
  // Room for the pointer first, so that the count grows only once the entry
  // exists and a failure anywhere leaves the list as it was.
  m_entries.Reserve(m_entries.Count() + 1);
  void* memory = ZBRL::Allocate(m_allocator, sizeof(WordEntry));
  WordEntry* entry;
  try {
    entry = new (memory) WordEntry(m_allocator, key...);
  } catch (...) {
    // The constructor threw, so there is no entry to destroy, only memory to return.
    m_allocator->Free(memory, sizeof(WordEntry));
    throw;
  }
  m_entries.Append(&entry);
  return m_entries.Count() - 1;
}

std::uint64_t WordEntryList::AppendNew() { return Append(); }

std::uint64_t WordEntryList::AppendNew(const UniString& word) { return Append(word); }

WordEntryPayload* WordEntryCache::FindOrAddKeyed(const UniString& word, std::uint8_t mode,
                                                 bool* isNew) {
  for (std::uint64_t i = 0; i < m_list.Count(); ++i) {
    WordEntry* entry = m_list.At(i);
    // One word under modes 0 and 2 has two separate entries.
    if (entry->mode == mode && SameKey(entry->key, word)) {
      *isNew = entry->payload.arrays[0].Items() == nullptr;
      return &entry->payload;
    }
  }
  WordEntry* entry = m_list.At(m_list.AppendNew(word));
  // The constructor leaves mode 0; without this, a lookup with mode 2 would miss and append again
  // each time.
  entry->mode = mode;
  *isNew = true;
  return &entry->payload;
}

WordEntryPayload* WordEntryCache::FindOrAdd(const UniString& word, bool* isNew) {
  return FindOrAddKeyed(word, 0, isNew);
}

WordEntryPayload* WordEntryCache::FindOrAddWithMode(const WordEntry& entry, std::uint8_t mode,
                                                    bool* isNew) {
  // Only the key of `entry` is used; its own mode is ignored.
  return FindOrAddKeyed(entry.key, mode, isNew);
}

}  // namespace QV
