// KeywordRegistry: the catalogue of the fixed CJK vocabulary a grammar or a
// keyword unit reports: constants (g_kus…) with a copy of their text, and
// word lists (s_akus…) by the address of their first word, each with its
// identifier and a description. Entries keep the order of the reports;
// there is no index and no uniqueness (a unit reported by eight grammars
// gives eight entries).
//
//     KeywordRegistry registry(allocator);
//     registry.AddConstant(g_kusMACAU, Text("\"MACAU\" Hanzi"), Text("g_kusMACAU"));
//     registry.AddWordList(s_akusJoSortL, Text("JO variants sorted"), Text("s_akusJoSortL"));
//
// KeywordEntry and KeywordEntryArray also serve the property writer.
//
// Word-list entries point at static lists that live until the library is
// unloaded: a registry must not outlive them.
//
// Thread-safety: none; one thread fills and reads a registry.

#ifndef QV_CJK_FRAMEWORK_KEYWORDREGISTRY_H
#define QV_CJK_FRAMEWORK_KEYWORDREGISTRY_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

struct KeywordEntry {
  // Flag false, strings empty on the default allocator, no list.
  KeywordEntry() = default;
  // A constant entry: copies of the three strings (each on its source's
  // allocator). Note the order: name before description.
  KeywordEntry(const UniString& value, const UniString& name, const UniString& description)
      : value(value), description(description), name(name) {}
  // A word-list entry: the list's first word, copies of name and
  // description; an empty value on the default allocator.
  KeywordEntry(const UniString* list, const UniString& name, const UniString& description)
      : list(list), description(description), name(name) {}
  KeywordEntry(const KeywordEntry& other) = default;
  KeywordEntry& operator=(const KeywordEntry&) = delete;

  bool flag = false;
  UniString value;
  const UniString* list = nullptr;
  UniString description;
  UniString name;
};

// A growable array of entries held in place; the block is capacity entries
// from the array's allocator, entries 0 to count - 1 constructed.
class KeywordEntryArray {
 public:
  KeywordEntryArray(ZBRL::Allocator* allocator, std::int32_t growthMode)
      : m_allocator(allocator), m_growthMode(growthMode) {}
  // A copy on other's allocator with other's growth mode and a capacity of
  // exactly other's count.
  KeywordEntryArray(const KeywordEntryArray& other);
  KeywordEntryArray& operator=(const KeywordEntryArray&) = delete;
  // Destroys the entries from the last to the first and frees the block.
  ~KeywordEntryArray();

  // Capacity at least n, by the growth rule. Throws OutOfMemoryException
  // (also when a copy fails), the array unchanged.
  void Reserve(std::uint64_t n);
  // Appends a copy of `entry`, which may lie inside the array.
  void Append(const KeywordEntry& entry);

  std::uint64_t Count() const { return m_count; }
  std::uint64_t Capacity() const { return m_capacity; }
  const KeywordEntry* Items() const { return m_items; }
  const KeywordEntry& operator[](std::uint64_t i) const { return m_items[i]; }
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  std::int32_t GrowthMode() const { return m_growthMode; }

 private:
  // Moves to a new block of exactly `capacity` entries.
  void Reallocate(std::uint64_t capacity);

  ZBRL::Allocator* m_allocator;
  std::int32_t m_growthMode;
  KeywordEntry* m_items = nullptr;
  std::uint64_t m_capacity = 0;
  std::uint64_t m_count = 0;
};

class KeywordRegistry {
 public:
  // Empty: nothing allocated until the first addition.
  explicit KeywordRegistry(ZBRL::Allocator* allocator)
      : m_allocator(allocator), m_entries(allocator, 1) {}
  // A copy of `other` (its allocator, exactly its count of entries).
  KeywordRegistry(const KeywordRegistry& other)
      : m_allocator(other.m_allocator), m_entries(other.m_entries) {}
  KeywordRegistry& operator=(const KeywordRegistry&) = delete;

  const KeywordEntryArray& GetEntries() const { return m_entries; }
  void Add(const KeywordEntry& entry) { m_entries.Append(entry); }
  // Entries of a constant (a copy of its text) and of a word list. On a
  // failed allocation the registry keeps what it had.
  void AddConstant(const UniString& constant, const UniString& description,
                   const UniString& name) {
    Add(KeywordEntry(constant, name, description));
  }
  void AddWordList(const UniString* list, const UniString& description, const UniString& name) {
    Add(KeywordEntry(list, name, description));
  }
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }

 private:
  ZBRL::Allocator* m_allocator;
  KeywordEntryArray m_entries;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_KEYWORDREGISTRY_H
