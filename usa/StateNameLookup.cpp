// StateNameLookup: the lookup, its probing and the state-table readers.
#include "usa/StateNameLookup.h"

#include <cstring>

#include "usa/checks/UsTextComparer.h"
#include "usa/UsKeywordDictionaries.h"

namespace QV {

namespace {

// Decides whether a text names a US state and reads the data of the matching entry. The text is
// reduced to a key, looked up whole, and then, if that fails, in ever shorter pieces. The spelling
// dictionary yields a 1-based entry number, which leads to a 16-byte index entry; its offsets lead
// into the pools of names, codes and forms. Offsets are checked against the table lengths before
// use, and a failed check gives an empty string or leaves the match unread. The readers at the end
// need only the entry number or the match.
constexpr int kIndexTable = 1;
constexpr int kNamePool = 2;
constexpr int kCodePool = 3;
constexpr int kFormPool = 4;
constexpr std::uint32_t kEntrySize = 16;
constexpr std::uint32_t kMaxName = 28;
constexpr std::uint32_t kMaxForm = 45;
constexpr std::uint32_t kMaxCanonicalName = 46;

// Reads byte by byte because the offsets in an entry are not aligned. Each byte is widened before
// its shift, as shifting a promoted int by 24 could reach the sign bit.
std::uint32_t ReadU32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         p[3];
}

// The index entry `entry` (1-based), or null.
const std::uint8_t* IndexEntry(const EmbeddedTables* tables, std::int32_t entry) {
  // Entry 0 stands for no entry, as in a match accepted without a dictionary hit.
  if (tables == nullptr || entry <= 0) return nullptr;
  const std::uint8_t* index = tables->GetTable(kIndexTable);
  if (index == nullptr) return nullptr;
  const std::uint64_t start = (std::uint64_t(entry) - 1) * kEntrySize;
  // The whole entry has to fit: entry 3 starts at byte 32 and needs a table of at least 48 bytes.
  if (start + kEntrySize > tables->lengths[kIndexTable]) return nullptr;
  return index + start;
}

// `count` bytes at `offset` of table `table` as a ByteString on the default
// allocator (empty when they lie outside the table).
ByteString ReadPool(const EmbeddedTables* tables, int table, std::uint32_t offset,
                    std::uint32_t count) {
  const std::uint8_t* pool = tables->GetTable(table);
  // The sum is taken in 64 bits so that a large offset cannot wrap round and pass the check.
  if (pool == nullptr || std::uint64_t{offset} + count > tables->lengths[table]) {
    return ByteString(nullptr);
  }
  return ByteString(nullptr, reinterpret_cast<const char*>(pool + offset), count);
}

// A state key: `length` characters of `name` from `start`, then "USA".
std::uint32_t FindKeyPiece(const char* name, std::uint32_t start, std::uint32_t length) {
  // Holds the longest piece, 28 characters, plus the 3 of "USA". No terminator is written, because
  // the length goes with the key.
  char key[kMaxName + 4];
  std::memcpy(key, name + start, length);
  std::memcpy(key + length, "USA", 3);
  return FindUsStateSpelling(key, length + 3);
}

bool IsExcluded(const char* key, std::uint32_t length) {
  return FindUsStateExtra(key, length) != 0;
}

// Words of the spaced text before and after the piece found at `start`.
void CountWordsAround(const ByteString& spaced, std::uint32_t start, std::uint32_t pieceLength,
                      StateMatch& match) {
  const char* s = spaced.GetBuffer();
  const std::uint32_t n = spaced.GetLength();
  std::uint32_t i = 1;
  for (; i < n; ++i) {
    if (s[i] != ' ') continue;
    // `start` counts in the text without blanks, so each blank already passed shifts the piece by
    // one. For OHIO in "STATE OF OHIO", start is 7: the blank at 5 is within 7 and the one at 8 is
    // within 7 + 1, which gives two words before.
    if (i > start + static_cast<std::uint32_t>(match.wordsBefore)) break;
    ++match.wordsBefore;
  }
  const std::uint64_t end =
      std::uint64_t{start} + static_cast<std::uint32_t>(match.wordsBefore) + pieceLength - 1;
  // Blanks from the last character of the piece onwards count as words after it. For OHIO in "OHIO
  // STATE", end is 3 and the blank at 4 gives one word.
  for (std::uint32_t j = 1; j < n; ++j) {
    if (s[j] == ' ' && j >= end) ++match.wordsAfter;
  }
}

// Step 14: the entry's data and the similarity of the text to its form.
void ReadEntry(const ByteString& text, const ByteString& work, const EmbeddedTables* tables,
               StateMatch& match) {
  const std::uint8_t* e = IndexEntry(tables, match.entry);
  // With no readable entry the match stays accepted, with type 0 and similarity 0.
  if (e == nullptr) return;
  match.type = e[0];
  match.nameOffset = ReadU32(e + 1);
  match.nameLength = e[6];
  match.formOffset = ReadU32(e + 8);
  match.formLength = e[13];
  // A two-letter code is not compared with its form. It scores 100 when the whole text was the
  // key, and stays at 0 when it was found by probing.
  if (match.type == 21) {
    if (match.probes == 1) match.similarity = 100;
    return;
  }
  ByteString form = ReadStateForm(match, tables->GetTable(kFormPool), tables->lengths[kFormPool]);
  ByteString a(nullptr, text);
  a.ToUpper();
  a.StripPunctuation();
  ByteString b(nullptr, form);
  b.ToUpper();
  b.RemoveChar(' ');
  b.SquashForCompare();
  match.similarity = static_cast<std::uint8_t>(UsTextComparer::SimilarityPercent(a, b));
  // A misspelling entry whose form begins with the text is treated as an abbreviation and becomes
  // type 21, which callers can accept without the similarity test that type 6 needs.
  if (match.type == 6 && a.GetLength() > 0) {
    form.ToUpper();
    if (form.GetLength() >= a.GetLength() &&
        std::memcmp(form.GetBuffer(), a.GetBuffer(), a.GetLength()) == 0) {
      match.type = 21;
    }
  }
  // Runs last so that it overrides the score and type set above for any text beginning with PUERTO
  // RICO.
  if (work.GetLength() >= 10 && std::memcmp(work.GetBuffer(), "PUERTORICO", 10) == 0) {
    match.similarity = 100;
    match.type = 2;
  }
}

}  // namespace

bool StartsWithCarolinaOrDakota(const char* text) {
  return text != nullptr &&
         (std::strncmp(text, "CAROLINA", 8) == 0 || std::strncmp(text, "DAKOTA", 6) == 0);
}

int LookupStateName(const ByteString& text, StateMatch& match, UsTableHandle handle) {
  match = StateMatch{};
  const std::uint32_t n = text.GetLength() & 0xFFFFu;
  if (n == 0) return kStateNotRecognised;
  const EmbeddedTables* tables = UsTablesOf(handle);
  ByteString work(text.GetAllocator(), text);
  work.ToUpper();
  if (work.IsDigitsOrDashes()) return kStateNotRecognised;
  ByteString spaced(nullptr);
  if (n > 3) {
    work.StripPunctuation();
    // `spaced` keeps the blanks for counting words, while `work` loses them to form the key. For a
    // text of at most 3 characters it stays empty, which does no harm since such a text is never
    // probed.
    spaced.Assign(work);
    work.RemoveChar(' ');
  }
  const std::uint32_t length = work.GetLength();
  // This limit also keeps the copies into `name` and `key` below within their arrays.
  if (length == 0 || length > kMaxName) {
    match.probes = 1;
    return kStateNotRecognised;
  }
  char name[kMaxName + 1];
  std::memcpy(name, work.GetBuffer(), length);
  name[length] = '\0';
  char key[kMaxName + 4];
  std::memcpy(key, name, length);
  std::memcpy(key + length, "USA", 3);
  const std::uint32_t keyLength = length + 3;
  // Accepted before the dictionary is asked: type 3 tells the caller that the preceding word is
  // needed. The entry stays 0, so the readers of code and name return empty strings for it.
  if (StartsWithCarolinaOrDakota(name)) {
    match.type = 3;
    return 0;
  }
  std::uint32_t hit = FindUsStateSpelling(key, keyLength);
  std::uint32_t probes = 1;
  // A hit on the whole key, or a text too short to be cut further, settles the matter without
  // probing.
  if (hit != 0 || length <= 3) {
    match.probes = 1;
    if (hit == 0 || (length >= 3 && IsExcluded(key, keyLength))) return kStateNotRecognised;
    match.entry = static_cast<std::int32_t>(hit);
  } else {
    // Probing: the longest piece that is a key wins; in one pass a prefix
    // beats a suffix and a suffix an inner piece.
    const std::int32_t limit = static_cast<std::int16_t>(2 * n - n / 2);
    std::uint32_t pieceStart = 0;
    std::uint32_t pieceLength = 0;
    // Pass i drops i characters from the back, then from the front, then from both ends. At least
    // 4 characters arrive here and the loop stops once rest is down to 3, so the subtraction
    // cannot wrap. In "CITYOFOHIO" the suffix OHIO comes up in pass 6, where rest is 4.
    for (std::uint32_t i = 1;; ++i) {
      const std::uint32_t rest = length - i;
      if ((hit = FindKeyPiece(name, 0, rest)) != 0) {
        pieceLength = rest;
        probes += 1;
        break;
      }
      // Covers the failed prefix and the suffix about to be tried; inner pieces are not counted.
      probes += 2;
      if ((hit = FindKeyPiece(name, i, rest)) != 0) {
        pieceStart = i;
        pieceLength = rest;
        break;
      }
      // The inner piece exists only while it is not empty.
      if (rest >= 6 && rest > i && (hit = FindKeyPiece(name, i, rest - i)) != 0) {
        pieceStart = i;
        pieceLength = rest - i;
        break;
      }
      // For 20 letters the limit is 30. Counting starts at 1 and each failed pass adds 2, so pass
      // 15 reaches 31 and ends the search with rest at 5. Shorter texts usually end on rest
      // instead.
      if (static_cast<std::int32_t>(probes) > limit || rest <= 3) {
        match.probes = static_cast<std::uint8_t>(probes);
        return kStateNotRecognised;
      }
    }
    // ReadEntry looks at this count, so it has to be set before the entry is read. With at most 28
    // characters it stays at 51 or below and fits the byte.
    match.probes = static_cast<std::uint8_t>(probes);
    // `key` still holds the whole text, so the exclusion is tested on the full name and not on the
    // piece that was found.
    if (IsExcluded(key, keyLength)) return kStateNotRecognised;
    match.entry = static_cast<std::int32_t>(hit);
    // The first occurrence of the piece in the work text.
    const char* at = nullptr;
    // The piece may also occur before the place where it was probed. The loop is bound to find
    // one, at pieceStart at the latest, so `at` is set afterwards.
    for (std::uint32_t s = 0; s + pieceLength <= length && at == nullptr; ++s) {
      if (std::memcmp(name + s, name + pieceStart, pieceLength) == 0) at = name + s;
    }
    CountWordsAround(spaced, static_cast<std::uint32_t>(at - name), pieceLength, match);
  }
  if (tables != nullptr) ReadEntry(text, work, tables, match);
  match.probes = static_cast<std::uint8_t>(probes);
  return 0;
}

ByteString ReadStateForm(const StateMatch& match, const std::uint8_t* pool,
                         std::uint32_t poolLength) {
  const std::uint32_t count = match.formLength < kMaxForm ? match.formLength : kMaxForm;
  // The length was cut to 45 before this check, so only the bytes actually read have to lie inside
  // the pool.
  if (pool == nullptr || std::uint64_t{match.formOffset} + count > poolLength) {
    return ByteString(nullptr);
  }
  ByteString form(nullptr, reinterpret_cast<const char*>(pool + match.formOffset), count);
  // The test covers the first 8 characters, but the whole form is replaced, so anything after them
  // is dropped.
  if (form.GetLength() >= 8 && std::memcmp(form.GetBuffer(), "LOUSIANA", 8) == 0) {
    form.AssignCString("LOUISIANA");
  }
  return form;
}

ByteString ReadStateAbbreviation(std::int32_t entry, const EmbeddedTables* tables) {
  const std::uint8_t* e = IndexEntry(tables, entry);
  if (e == nullptr) return ByteString(nullptr);
  // Codes lie at the same offset in their pool as the names do in theirs, so the name offset
  // serves both.
  return ReadPool(tables, kCodePool, ReadU32(e + 1), 2);
}

ByteString ReadStateName(std::int32_t entry, const EmbeddedTables* tables) {
  const std::uint8_t* e = IndexEntry(tables, entry);
  if (e == nullptr) return ByteString(nullptr);
  // A longer stored name is cut to 46 characters, and the range check in ReadPool uses the
  // shortened length.
  const std::uint32_t length = e[6] < kMaxCanonicalName ? e[6] : kMaxCanonicalName;
  return ReadPool(tables, kNamePool, ReadU32(e + 1), length);
}

}  // namespace QV
