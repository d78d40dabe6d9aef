// DictionaryEntryStore: the records of the word-class dictionary's entries.
//
// Every entry of the word-class dictionary (lexicon/WordClassDictionary.h)
// owns a 16-byte record that says how the word is written (standard, short
// and long form), its rank code, kind, value and two attribute bytes. An
// entry with several classes holds a redirect instead: its slot in 25
// per-class tables, one per class bit, where the record of each class lies.
// The caller names the class it asks about with one class bit, the selector.
//
// Record layout (big-endian, read byte by byte):
//   direct:     0 flags (bit 7 clear; bits 5-6 kind, bits 0-4 rank r)
//               1-4 text offset (1-based in the pool), 5 word length,
//               6/7 short-form position/length, 8/9 long-form position/length
//               (positions from the word's first byte), 10-13 value,
//               14 attribute 1, 15 attribute 2
//   redirected: 0 = 0x80, 1-4 slot (1-based), 5-8 class mask, 9-15 zero
// The per-class tables hold direct records; the table of bit k lies at
// (24 - k) x slots x 16 in the class block (bit 24 first); a slot whose
// entry lacks the class is 16 zero bytes.
//
//     DictionaryEntry e(allocator);
//     if (ReadDictionaryEntry(e, entry, WORD_STREET_TYPE) == 0) use(e.m_usShortForm);
//
// Entry numbers: 0 means no entry everywhere, -1 also for the getters that
// say so; any other number outside 1..n is refused like 0 (no read past a
// table). A selector read as signed below 1 is refused too.
//
// Thread-safety: the store is read-only; a DictionaryEntry belongs to one
// caller.

#ifndef QV_LEXICON_DICTIONARYENTRYSTORE_H
#define QV_LEXICON_DICTIONARYENTRYSTORE_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

inline constexpr int kDictionaryEntryNone = 252;
inline constexpr std::uint32_t kDictionaryRecordSize = 16;
inline constexpr std::uint32_t kDictionaryClassCount = 25;

// The store: the entry record table, the text pool and the class block.
struct DictionaryEntryStore {
  const std::uint8_t* records;      // entryCount records
  std::uint32_t entryCount;
  const std::uint8_t* pool;         // poolSize bytes of UTF-8 texts
  std::uint32_t poolSize;
  const std::uint8_t* classTables;  // 25 x slotCount records, bit 24 first
  std::uint32_t slotCount;
};

// The built-in store.
const DictionaryEntryStore& BuiltInDictionaryEntryStore();

// One 16-byte record, decoded.
struct DecodedDictionaryRecord {
  std::uint32_t textOffset;  // the slot for a redirected record
  std::uint32_t value;
  std::uint8_t wordLength;
  std::uint8_t flags;
  std::uint8_t shortPosition;
  std::uint8_t shortLength;
  std::uint8_t longPosition;
  std::uint8_t longLength;
  std::uint8_t attribute1;
  std::uint8_t attribute2;
};

// An entry read for one class. Construct it on the caller's allocator; every
// read overwrites every field; the destructor gives back the strings'
// buffers.
struct DictionaryEntry {
  explicit DictionaryEntry(ZBRL::Allocator* allocator);
  ~DictionaryEntry();
  DictionaryEntry(const DictionaryEntry&) = delete;
  DictionaryEntry& operator=(const DictionaryEntry&) = delete;

  std::uint8_t m_ui8Redirect = 0;  // 128 when read through a per-class table
  std::uint8_t m_ui8Code = 0;      // rank code 38 + 2 x r
  std::uint8_t m_ui8Kind = 0;      // 0..3
  UniString m_usWord;
  std::int32_t m_i32WordLength = 0;  // bytes of UTF-8
  UniString m_usShortForm;
  std::int32_t m_i32ShortFormLength = 0;
  UniString m_usLongForm;
  std::int32_t m_i32LongFormLength = 0;
  std::uint32_t m_ui32Value = 0;
  std::uint8_t m_ui8Attribute1 = 0;
  std::uint8_t m_ui8Attribute2 = 0;
};

// Decodes the record `number` (1-based) of the table starting at `table`.
bool DecodeDictionaryRecord(DecodedDictionaryRecord& out, std::uint32_t number,
                            const std::uint8_t* const& table);

// The rank code of a flags byte (38..100) and its kind (0..3).
std::uint8_t DictionaryRecordCode(std::uint8_t flags);
std::uint8_t DictionaryRecordKind(std::uint8_t flags);

// Fills `entry` from entry n for `selector`: 0; kDictionaryEntryNone (252)
// with the entry untouched when there is no such entry or the selector is
// below 1.
int ReadDictionaryEntry(DictionaryEntry& entry, std::int32_t n, const std::uint32_t& selector);
int ReadDictionaryEntry(const DictionaryEntryStore& store, DictionaryEntry& entry, std::int32_t n,
                        const std::uint32_t& selector);

// Field getters of the record resolved for `selector`; 0 (false) when there
// is no such entry. The ones marked so also take -1 as no entry.
std::uint8_t GetDictionaryEntryCode(std::int32_t n, const std::uint32_t& selector);
std::uint8_t GetDictionaryEntryAttribute1(std::int32_t n, const std::uint32_t& selector);
std::uint8_t GetDictionaryEntryAttribute2(std::int32_t n, const std::uint32_t& selector);  // -1
std::uint32_t GetDictionaryEntryValue(std::int32_t n, const std::uint32_t& selector);      // -1
std::uint32_t GetDictionaryEntryValueUnguarded(std::int32_t n, const std::uint32_t& selector);
bool HasDictionaryEntryValue(std::int32_t n, const std::uint32_t& selector);  // -1

std::uint8_t GetDictionaryEntryCode(const DictionaryEntryStore& s, std::int32_t n,
                                    const std::uint32_t& selector);
std::uint8_t GetDictionaryEntryAttribute1(const DictionaryEntryStore& s, std::int32_t n,
                                          const std::uint32_t& selector);
std::uint8_t GetDictionaryEntryAttribute2(const DictionaryEntryStore& s, std::int32_t n,
                                          const std::uint32_t& selector);
std::uint32_t GetDictionaryEntryValue(const DictionaryEntryStore& s, std::int32_t n,
                                      const std::uint32_t& selector);
std::uint32_t GetDictionaryEntryValueUnguarded(const DictionaryEntryStore& s, std::int32_t n,
                                               const std::uint32_t& selector);
bool HasDictionaryEntryValue(const DictionaryEntryStore& s, std::int32_t n,
                             const std::uint32_t& selector);

// The rank code of a word's entry for `selector`, the word found as
// LookupWordClass finds it with normalisation (and changed in place the same
// way); 0 when the word has no entry or the selector is below 1.
std::uint8_t LookupDictionaryEntryCode(UniString& word, std::int32_t country,
                                       const std::uint32_t& selector);

}  // namespace QV

#endif  // QV_LEXICON_DICTIONARYENTRYSTORE_H
