// WordEntryCache: per-word working data kept while texts are compared, so
// that a word that comes up again is not prepared twice.
//
// The cache is a list of WordEntry records in insertion order, each keyed by
// a word and a mode byte; the payload's meaning belongs to the cache's user
// (street-name scoring, term coverage of search terms, CJK lookups). Entries
// are never removed one by one: the cache frees them all when it goes.
//
// Owned by one processing call and thread.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"
#include "text/UniString.h"

namespace QV {

// The working data of one word. Its arrays start empty (growth mode 1); the
// fields start as the users expect them: counters and flags 0, the four
// bounds -1, `enabled` 1 and `width` 36.
struct WordEntryPayload {
  explicit WordEntryPayload(ZBRL::Allocator* allocator);

  static constexpr int kArrayCount = 9;

  ZBRL::Allocator* allocator;
  ZBRL::GrowableBuffer<std::int32_t> arrays[kArrayCount];
  std::uint8_t flags[4] = {};
  std::int32_t counters[6] = {};
  std::int32_t bounds[4] = {-1, -1, -1, -1};
  std::uint8_t enabled = 1;
  std::uint8_t width = 36;
  std::int32_t results[4] = {};
};

struct WordEntry {
  // An entry with an empty key and mode 0.
  explicit WordEntry(ZBRL::Allocator* allocator);
  // The same with the key copied from `word`.
  WordEntry(ZBRL::Allocator* allocator, const UniString& word);

  WordEntry(const WordEntry&) = delete;
  WordEntry& operator=(const WordEntry&) = delete;

  UniString key;
  WordEntryPayload payload;
  std::uint8_t mode = 0;
};

// The cache's storage: pointers to entries, grown by the growth rule of its
// mode (mode 1 holds 2, 4, 6, 8, 11, ... pointers as entries are added).
class WordEntryList {
 public:
  WordEntryList(ZBRL::Allocator* allocator, std::int32_t growthMode = 1)
      : m_allocator(allocator), m_entries(allocator, growthMode) {}
  ~WordEntryList();

  WordEntryList(const WordEntryList&) = delete;
  WordEntryList& operator=(const WordEntryList&) = delete;

  // Grows the pointer array to at least n by the growth rule.
  void Reserve(std::uint64_t n) { m_entries.Reserve(n); }

  // Appends a newly constructed entry (empty key, or a copy of `word`) and
  // returns its index. On an allocation failure nothing is appended.
  std::uint64_t AppendNew();
  std::uint64_t AppendNew(const UniString& word);

  std::uint64_t Count() const { return m_entries.Count(); }
  std::uint64_t Capacity() const { return m_entries.Capacity(); }
  WordEntry* At(std::uint64_t index) { return index < Count() ? m_entries[index] : nullptr; }

 private:
  template <typename... KeyArgs>
  std::uint64_t Append(const KeyArgs&... key);

  ZBRL::Allocator* m_allocator;
  ZBRL::GrowableBuffer<WordEntry*> m_entries;
};

class WordEntryCache {
 public:
  explicit WordEntryCache(ZBRL::Allocator* allocator) : m_list(allocator) {}

  // The payload of the entry with key `word` and mode 0, appended when there
  // is none (*isNew true). For an existing entry *isNew tells whether the
  // payload's first array still has no storage (its user has not filled it).
  WordEntryPayload* FindOrAdd(const UniString& word, bool* isNew);

  // The same, keyed by the key of `entry` and `mode`; a new entry takes both.
  WordEntryPayload* FindOrAddWithMode(const WordEntry& entry, std::uint8_t mode, bool* isNew);

  WordEntryList& List() { return m_list; }

 private:
  WordEntryPayload* FindOrAddKeyed(const UniString& word, std::uint8_t mode, bool* isNew);

  WordEntryList m_list;
};

}  // namespace QV
