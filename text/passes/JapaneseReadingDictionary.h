// JapaneseReadingDictionary: Japanese words (ideographs, kana or both) with
// their readings in full-width katakana, found through a minimal perfect
// hash and confirmed by three stored checks; no keys are stored. The lookup
// is a PerfectHashDictionary of the block form over the blob's tables, with
// a whole-key check32, behind a key filter (one bit per slot of a few key
// bytes) that turns most absent keys away unhashed.
//
//     const JapaneseReadingDictionary& d = JapaneseReadingDictionary::Builtin();
//     std::uint32_t e = d.FindReadingEntry(key, bytes);      // 0: absent
//     ReadingWindow w{&text, n, 0, n};
//     UniString reading(allocator);
//     LookupLongestReading(reading, text, w);              // w.count: the word's length
//
// A key is the word in UTF-16LE, 2 to 54 bytes. The built-in data is
// generated (tools/japanese/gen_japanese_readings.py); a dictionary may also
// be made over any blob of that layout (tests do), and a blob whose header
// or sizes do not hold gives an empty dictionary.
//
// Thread-safety: read-only data; lookups may run on any number of threads.

#ifndef QV_TEXT_PASSES_JAPANESEREADINGDICTIONARY_H
#define QV_TEXT_PASSES_JAPANESEREADINGDICTIONARY_H

#include <cstddef>
#include <cstdint>

#include "base/KeyFilter.h"
#include "text/PerfectHashDictionary.h"
#include "text/UniString.h"

namespace QV {

class JapaneseReadingDictionary {
 public:
  static constexpr std::uint32_t kMinKeyBytes = 2;
  static constexpr std::uint32_t kMaxKeyBytes = 54;

  JapaneseReadingDictionary(const unsigned char* data, std::size_t size);
  JapaneseReadingDictionary(const JapaneseReadingDictionary&) = delete;
  JapaneseReadingDictionary& operator=(const JapaneseReadingDictionary&) = delete;

  static const JapaneseReadingDictionary& Builtin();

  std::uint32_t EntryCount() const { return m_entryCount; }

  // The entry (1 to EntryCount()) of the key, 0 when it is absent or its
  // length is outside 2 to 54 bytes.
  std::uint32_t FindReadingEntry(const std::uint8_t* key, std::uint32_t length) const;
  // The reading of entry e (1 to EntryCount()) as UTF-16 units and their
  // count; null and 0 for an entry without a word.
  const unsigned char* ReadingOf(std::uint32_t e, std::uint32_t& units) const;
  // False when the key filter proves the key absent (true without one): a
  // test of a few key bytes, before any hashing.
  bool MayHoldKey(const std::uint8_t* key, std::uint32_t length) const {
    return KeyFilterAdmits(m_filter, m_filterBits, key, length);
  }
  // The hash and checks of the keys (no entries when the blob did not hold),
  // for lookups of several lengths of one key (PerfectHashPrefixes).
  const PerfectHashDictionary& KeyTable() const { return m_dictionary; }

 private:
  const unsigned char* m_data = nullptr;
  std::uint32_t m_entryCount = 0;
  std::uint32_t m_poolUnits = 0;
  std::size_t m_entries = 0, m_pool = 0;
  const std::uint64_t* m_filter = nullptr;  // 2^m_filterBits bits, or null
  std::uint32_t m_filterBits = 0;
  // The hash and its checks over the blob (every entry of the table is an
  // entry: spare ones match no key).
  PerfectHashDictionary m_dictionary{};
};

// A window over a text for the longest-word lookup: the source, its total
// characters, the first character and the number of characters the word may
// take.
struct ReadingWindow {
  const UniString* source;
  std::uint32_t total;
  std::uint32_t start;
  std::uint32_t count;
};

// `result` becomes the reading of the longest dictionary word that starts at
// the window's start and lies inside it (shrinking the window from its end),
// or, when only one character is left and it is no word, the upper-case
// romaji of that ideograph (KanjiReading; empty for other characters). The
// window's count becomes the word's length in characters (1 when nothing
// was found); an empty window leaves the result empty and the count as it
// was. The result is built on the source's allocator.
void LookupLongestReading(UniString& result, const UniString& source, ReadingWindow& window,
                          const JapaneseReadingDictionary& dictionary =
                              JapaneseReadingDictionary::Builtin());

}  // namespace QV

#endif  // QV_TEXT_PASSES_JAPANESEREADINGDICTIONARY_H
