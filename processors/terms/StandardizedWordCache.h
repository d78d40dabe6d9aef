// StandardizedWordCache: the reference words a country processor has read
// into word positions for the matching library, kept by key text so that a
// word compared with many search terms is standardised once.
//
//     StandardizedWordCache<std::uint16_t> cache(allocator);
//     bool fresh = false;
//     WordStandardizerOf<std::uint16_t>& words = cache.FindOrAdd(key, fresh);
//     if (fresh) words.StandardizeWord(key, ...);
//
// FindOrAdd answers `fresh` for a new entry and for one whose standardiser
// holds no result yet (an earlier reading gave nothing), so that the caller
// reads it (again). Entries live as long as the cache; keys compare unit by
// unit.
//
// Errors: allocation failures throw OutOfMemoryException; the cache then
// holds what it held before.
//
// Thread-safety: one cache per processor, used by one thread.

#ifndef QV_PROCESSORS_STANDARDIZEDWORDCACHE_H
#define QV_PROCESSORS_STANDARDIZEDWORDCACHE_H

#include <cstdint>

#include "base/Allocator.h"
#include "match/standardise/WordStandardizer.h"
#include "processors/base/OwnedPointerList.h"
#include "processors/terms/TermBase.h"
#include "text/UniString.h"

namespace QV {

template <typename Unit>
class StandardizedWordCache {
 public:
  struct Entry {
    Entry(ZBRL::Allocator* allocator, const UniString& text)
        : key(allocator, text), words(allocator) {}
    UniString key;
    WordStandardizerOf<Unit> words;
    // The word kind of the entry's standardised key (0: none); read by the
    // word-kind fold of the input terms, set by no reading yet.
    std::int32_t wordKind = 0;
  };

  explicit StandardizedWordCache(ZBRL::Allocator* allocator) : m_entries(allocator, 1) {}
  StandardizedWordCache(const StandardizedWordCache&) = delete;
  StandardizedWordCache& operator=(const StandardizedWordCache&) = delete;

  WordStandardizerOf<Unit>& FindOrAdd(const UniString& key, bool& fresh) {
    return FindOrAddEntry(key, fresh).words;
  }
  Entry& FindOrAddEntry(const UniString& key, bool& fresh) {
    for (std::uint64_t i = 0; i < m_entries.Count(); ++i) {
      Entry& entry = m_entries[i];
      if (SameUnits(entry.key, key)) {
        fresh = entry.words.IsEmpty();
        return entry;
      }
    }
    fresh = true;
    return m_entries.AppendNew(key);
  }

  std::uint64_t Count() const { return m_entries.Count(); }
  void Clear() { m_entries.Clear(); }

 private:
  OwnedPointerList<Entry> m_entries;
};

}  // namespace QV

#endif  // QV_PROCESSORS_STANDARDIZEDWORDCACHE_H
