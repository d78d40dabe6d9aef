// LexiconEntry: record reading over the built-in lexicon tables.
#include "usa/LexiconEntry.h"

#include <cstring>

#include "usa/UsKeywordDictionaries.h"

namespace QV {

namespace {

// Finds a word's 16-byte record by its 1-based position and word class, and delivers its texts,
// kind and score. LocateRecord does the bounds-checked walk, going through a key search when the
// position leads to an index record. LoadRecord and CopyLexiconForms both build on it, one filling
// the entry's strings, the other caller buffers. LookupUsWord first asks the suffixed dictionary
// for the position and presets the texts to the word itself, so they are usable without a record.
constexpr std::uint32_t kRecordSize = 16;
constexpr int kStringPool = 5;
constexpr int kGeneralRecords = 6;
constexpr int kGeneralKeys = 7;
constexpr int kUsRecords = 8;
constexpr int kUsKeys = 9;
constexpr std::uint32_t kUsaKeyBase = 22400;  // CountryIndex of the USA x 100

// Assembles the number byte by byte, since the record fields lie at the unaligned offsets 1, 6 and
// 11.
std::uint32_t ReadU32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         p[3];
}

// A table and its length.
struct Table {
  const std::uint8_t* bytes;
  std::uint32_t length;
};

// A missing table gets length 0, so the range checks against it fail before its null pointer is
// read.
Table TableOf(const EmbeddedTables* tables, int index) {
  const std::uint8_t* bytes = tables->GetTable(index);
  return {bytes, bytes != nullptr ? tables->lengths[index] : 0};
}

// Binary search over the little-endian keys [start, start + count) of a key
// table.
std::int32_t FindKeyInTable(std::uint16_t key, const Table& keys, std::uint32_t start,
                            std::uint32_t count) {
  // Summed in 64 bits so that a large start and count cannot wrap past the length check; each key
  // takes two bytes, hence the doubling.
  const std::uint64_t end = std::uint64_t{start} + count;
  if (count == 0 || end * 2 > keys.length) return -1;
  std::uint32_t low = 0;
  std::uint32_t high = count;
  while (low < high) {
    const std::uint32_t mid = low + (high - low) / 2;
    const std::uint8_t* p = keys.bytes + (std::uint64_t{start} + mid) * 2;
    const std::uint16_t value = static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    // The result counts from the group's first key, not from the table's, because LocateRecord
    // uses it as the sub-record number within the group.
    if (value == key) return static_cast<std::int32_t>(mid);
    if (value < key) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return -1;
}

// String `n` (1-3) of a plain record from the pool, into `out`.
void AssignPoolString(ByteString& out, const std::uint8_t* record, int n, const Table& pool) {
  // The three fields take five bytes each and start at record bytes 1, 6 and 11.
  const std::uint8_t* field = record + 1 + 5 * (n - 1);
  const std::uint32_t offset = ReadU32(field);
  // A one-byte length is at most 255, so the text and its terminator fit the buffer below.
  const std::uint32_t length = field[4];
  if (std::uint64_t{offset} + length > pool.length) {
    out.Clear();
    return;
  }
  char buffer[2048];
  std::memcpy(buffer, pool.bytes + offset, length);
  // Pool texts have no terminator of their own, and AssignCString needs one.
  buffer[length] = '\0';
  out.AssignCString(buffer);
}

}  // namespace

std::uint32_t WordClassIndex(std::uint32_t wordClass) {
  const std::uint32_t v = wordClass & 0xFFFFu;
  // v & (v - 1) clears the lowest set bit, so a remainder means several classes: 0xC0 leaves 0x80
  // and gives 0.
  if (v == 0 || (v & (v - 1)) != 0) return 0;
  // Counts up to the set bit: for 0x80 the loop stops at 8, as 0x80 >> 7 is 1.
  std::uint32_t index = 1;
  while ((v >> (index - 1)) != 1) ++index;
  return index;
}

// Equals bits 5 and 6 read as a number. Flags 0x25 give kind 1 here and score 5 * 2 + 38 = 48 in
// LexiconScoreOfFlags.
std::uint8_t LexiconKindOfFlags(std::uint8_t flags) {
  const bool b5 = (flags & 0x20) != 0;
  const bool b6 = (flags & 0x40) != 0;
  if (b5 && b6) return 3;
  if (b5) return 1;
  if (b6) return 2;
  return 0;
}

std::uint8_t LexiconScoreOfFlags(std::uint8_t flags) {
  return static_cast<std::uint8_t>((flags & 0x1F) * 2 + 38);
}

std::int32_t FindKey16(std::uint16_t key, const std::uint16_t* keys, std::int32_t start,
                       std::int32_t end) {
  if (end < start) return -1;
  std::int32_t low = start;
  // An empty range is widened to one key, so keys[start] must be readable even when end equals
  // start.
  std::int32_t high = end == start ? start + 1 : end;
  while (low < high) {
    const std::int32_t mid = low + (high - low) / 2;
    if (keys[mid] == key) return mid - start;
    if (keys[mid] < key) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return -1;
}

LexiconEntry::LexiconEntry(ZBRL::Allocator* allocator)
    : dictionaryForm(allocator), abbreviations(allocator), fullForms(allocator) {}

int LexiconEntry::Load(std::uint32_t position, std::uint32_t wordClass, bool useUsSet,
                       UsTableHandle tables) {
  found = 0;
  score = 0;
  kind = 0;
  // The texts are not reset, so after a 252 they still hold what they held before the call.
  if (position == 0 || (wordClass & 0xFFFFu) == 0) return kLexiconNotFound;
  return LoadRecord(position, wordClass, useUsSet, tables);
}

namespace {

// The plain record that `position` (1-based) and the class select in
// UsWordSet (useUsSet) or GeneralWordSet, with the string pool; null record
// when the word has no sub-record for the class or the tables cannot be read.
struct LocatedRecord {
  // Points into the embedded table and is not owned.
  const std::uint8_t* record = nullptr;
  Table pool{nullptr, 0};
};

LocatedRecord LocateRecord(std::uint32_t position, std::uint32_t wordClass, bool useUsSet,
                           UsTableHandle tables) {
  const EmbeddedTables* usable = UsTablesOf(tables);
  // Position 0 has to be refused here, since the subtraction below would wrap.
  if (usable == nullptr || position == 0) return {};
  const Table records = TableOf(usable, useUsSet ? kUsRecords : kGeneralRecords);
  const Table keys = TableOf(usable, useUsSet ? kUsKeys : kGeneralKeys);
  const Table pool = TableOf(usable, kStringPool);
  if (records.bytes == nullptr || pool.bytes == nullptr) return {};
  // Position 3, for example, covers bytes 32 to 47.
  const std::uint64_t start = (std::uint64_t{position} - 1) * kRecordSize;
  if (start + kRecordSize > records.length) return {};
  const std::uint8_t* record = records.bytes + start;
  // A record without this bit is returned as it is, whatever class was asked for; the class
  // matters only for index records.
  if ((record[0] & 0x80) != 0) {
    if (keys.bytes == nullptr) return {};
    const std::uint32_t first = ReadU32(record + 1);
    const std::uint32_t count = ReadU32(record + 6);
    const std::uint32_t subOffset = ReadU32(record + 11);
    // A class of several bits yields index 0, so the search then looks for key 0, or 22400 first
    // in the general set.
    const std::uint32_t classIndex = WordClassIndex(wordClass);
    std::int32_t found16 = -1;
    if (useUsSet) {
      found16 = FindKeyInTable(static_cast<std::uint16_t>(classIndex), keys, first, count);
    } else {
      // The country's own key is tried before the general one: class 0x80 looks for 22408, then
      // for 8.
      found16 = FindKeyInTable(static_cast<std::uint16_t>(kUsaKeyBase + classIndex), keys, first,
                               count);
      if (found16 < 0) {
        found16 = FindKeyInTable(static_cast<std::uint16_t>(classIndex), keys, first, count);
      }
    }
    if (found16 < 0) return {};
    // Keys and sub-records run in parallel, and subOffset is in bytes: offset 4800 with the third
    // key (found16 2) gives 4832.
    const std::uint64_t sub = std::uint64_t{subOffset} + std::uint64_t(found16) * kRecordSize;
    if (sub + kRecordSize > records.length) return {};
    record = records.bytes + sub;
  }
  return {record, pool};
}

// String `n` (1-3) of a plain record into a caller buffer of `capacity`
// bytes, 0-terminated (cut to capacity - 1); its stored length to `length`.
void CopyPoolString(char* buffer, std::uint32_t capacity, std::uint32_t* length,
                    const std::uint8_t* record, int n, const Table& pool) {
  const std::uint8_t* field = record + 1 + 5 * (n - 1);
  const std::uint32_t offset = ReadU32(field);
  std::uint32_t stored = field[4];
  if (std::uint64_t{offset} + stored > pool.length) stored = 0;
  // Reports the length before any cut, so a caller can tell a shortened text by a length not below
  // its capacity. With a null buffer or zero capacity only the length is delivered.
  if (length != nullptr) *length = stored;
  if (buffer == nullptr || capacity == 0) return;
  // Keeps one byte for the terminator: 10 stored bytes in a buffer of 8 become 7 and a zero.
  const std::uint32_t copied = stored < capacity ? stored : capacity - 1;
  if (copied > 0) std::memcpy(buffer, pool.bytes + offset, copied);
  buffer[copied] = '\0';
}

}  // namespace

int LexiconEntry::LoadRecord(std::uint32_t position, std::uint32_t wordClass, bool useUsSet,
                             UsTableHandle tables) {
  // Located before any member is written, so a 252 leaves the entry as it was.
  const LocatedRecord located = LocateRecord(position, wordClass, useUsSet, tables);
  if (located.record == nullptr) return kLexiconNotFound;
  const std::uint8_t* record = located.record;
  found = 1;
  kind = LexiconKindOfFlags(record[0]);
  // Just one of the two scores is written, so loads for different classes can leave both in the
  // same entry.
  if ((wordClass & WordClass::kNameWordScored) != 0) {
    nameScore = LexiconScoreOfFlags(record[0]);
  } else {
    score = LexiconScoreOfFlags(record[0]);
  }
  AssignPoolString(dictionaryForm, record, 1, located.pool);
  AssignPoolString(abbreviations, record, 2, located.pool);
  AssignPoolString(fullForms, record, 3, located.pool);
  return 0;
}

int CopyLexiconForms(std::uint32_t position, std::uint32_t wordClass, bool useUsSet,
                     UsTableHandle tables, LexiconFormBuffer abbreviations,
                     LexiconFormBuffer fullForms) {
  if (position == 0 || (wordClass & 0xFFFFu) == 0) return kLexiconNotFound;
  const LocatedRecord located = LocateRecord(position, wordClass, useUsSet, tables);
  // On this answer the caller's buffers and lengths have not been touched.
  if (located.record == nullptr) return kLexiconNotFound;
  CopyPoolString(abbreviations.text, abbreviations.capacity, abbreviations.length,
                 located.record, 2, located.pool);
  CopyPoolString(fullForms.text, fullForms.capacity, fullForms.length, located.record, 3,
                 located.pool);
  return 0;
}

bool LexiconEntry::LookupUsWord(const ParseString& word, std::uint32_t wordClass,
                                UsTableHandle tables) {
  if (word.GetLength() == 0) return false;
  // Set before the dictionary is asked, so the texts are the word even when the answer is false.
  dictionaryForm.AssignCString(word.GetText());
  abbreviations.AssignCString(word.GetText());
  fullForms.AssignCString(word.GetText());
  // The suffix goes onto a copy, leaving the caller's word unchanged.
  const ParseString key = ParseString(word.GetAllocator(), word).AppendCString("USA");
  std::uint32_t position = 0;
  const std::uint16_t mask = LookupUsSuffixedWordClass(
      key.GetText(), static_cast<std::uint64_t>(key.GetLength()), &position);
  const std::uint16_t asked = static_cast<std::uint16_t>(wordClass);
  // All asked bits must be present: asking 0x80 of mask 0xC0 passes, asking 0xC0 of mask 0x80 does
  // not. A class of 0 passes too, without a record being read.
  if ((asked & mask) != asked) return false;
  found = 0;
  score = 0;
  kind = 0;
  // The load's result is not passed on; true means the class matched, and found tells whether a
  // record was read.
  if (position != 0 && asked != 0) LoadRecord(position, wordClass, true, tables);
  return true;
}

}  // namespace QV
