// LexiconEntry: reading a word's record of the built-in word lexicon.
//
// The lexicon's class masks and record positions come from the two word
// dictionaries (usa/UsKeywordDictionaries.h: the plain dictionary keyed by
// the word, the suffixed one by the word followed by "USA"); its records and
// texts are tables 5 to 9 of EmbeddedTables:
//   5 the string pool (texts back to back, addressed by offset and length);
//   6, 7 the records and sub-record keys of GeneralWordSet (positions from
//        the plain dictionary);
//   8, 9 the records and sub-record keys of UsWordSet (positions from the
//        suffixed dictionary).
// A record is 16 bytes, numbers big-endian:
//   plain record: flags (bit 7 clear; bits 5-6 kind; bits 0-4 score code),
//     then (offset u32, length u8) of string 1 (dictionary form), string 2
//     (abbreviations) and string 3 (full forms); strings 2 and 3 may hold
//     alternatives separated by "#".
//   index record (flags 0x80): G (u32 at 1) the group's first key in the key
//     table, C (u32 at 6) its number of sub-records, and (u32 at 11) the byte
//     offset of its first sub-record in the record table. The group's keys
//     (little-endian u16 each, ascending) select the sub-record: in UsWordSet the
//     class index, in GeneralWordSet CountryIndex x 100 + class index (22,4xx
//     for the USA) or the class index alone.
//
//     LexiconEntry entry(allocator);
//     if (entry.Load(position, kStreetType, true, handle) == 0)
//       ... entry.fullForms ...
//
// Absent tables (a negative status or a missing table) are never read: the
// load answers 252. So does a position, offset or length outside its table.
//
// Thread-safety: the tables are read-only; an entry belongs to its caller.

#ifndef QV_USA_LEXICONENTRY_H
#define QV_USA_LEXICONENTRY_H

#include <cstdint>

#include "usa/ByteString.h"
#include "usa/ParseString.h"
#include "usa/UsLookupContext.h"

namespace QV {

// Word classes (16-bit masks) that the US word layer asks for.
namespace WordClass {
inline constexpr std::uint16_t kUnitDesignator = 0x2;
inline constexpr std::uint16_t kNameWordScored = 0x8;
inline constexpr std::uint16_t kNameWord = 0x10;
inline constexpr std::uint16_t kDirectional = 0x40;
inline constexpr std::uint16_t kStreetType = 0x80;
inline constexpr std::uint16_t kFirmWord = 0x400;
// The classes only the suffixed (country) dictionary answers for.
inline constexpr std::uint16_t kUsOnly = 0x20D0;
}  // namespace WordClass

// The not-found answer of the lexicon reads.
inline constexpr int kLexiconNotFound = 252;

// The class index of a single-bit class (bit number + 1), else 0.
std::uint32_t WordClassIndex(std::uint32_t wordClass);
// Kind 0..3 and score 38..100 of a plain record's flags.
std::uint8_t LexiconKindOfFlags(std::uint8_t flags);
std::uint8_t LexiconScoreOfFlags(std::uint8_t flags);
// Binary search of `key` among keys[start, end) (ascending); the index
// relative to start, or -1. end < start gives -1; end == start compares the
// single key at start.
std::int32_t FindKey16(std::uint16_t key, const std::uint16_t* keys, std::int32_t start,
                       std::int32_t end);

// A caller buffer of `capacity` bytes for one form text; `length` (may be
// null) receives the stored length.
struct LexiconFormBuffer {
  char* text = nullptr;
  std::uint32_t capacity = 0;
  std::uint32_t* length = nullptr;
};

// The record walk of LexiconEntry::LoadRecord writing the abbreviations and
// the full forms into caller buffers, each 0-terminated and cut to fit its
// capacity (the lengths report the stored lengths). 252 for a zero position
// or class, a missing sub-record or unreadable tables, else 0.
int CopyLexiconForms(std::uint32_t position, std::uint32_t wordClass, bool useUsSet,
                     UsTableHandle tables, LexiconFormBuffer abbreviations,
                     LexiconFormBuffer fullForms);

class LexiconEntry {
 public:
  // An empty entry whose three strings live on `allocator`.
  explicit LexiconEntry(ZBRL::Allocator* allocator);

  // Resets found, score and kind (the name score stays); for a non-zero
  // position and class reads the record (LoadRecord), else 252.
  int Load(std::uint32_t position, std::uint32_t wordClass, bool useUsSet, UsTableHandle tables);
  // 0 when the entry was filled from record `position` (1-based) of UsWordSet
  // (useUsSet) or GeneralWordSet; 252 when the word has no sub-record for the
  // class or the tables cannot be read.
  int LoadRecord(std::uint32_t position, std::uint32_t wordClass, bool useUsSet,
                 UsTableHandle tables);
  // False for an empty word. Otherwise all three strings become the word;
  // when the suffixed dictionary gives the word every bit of `wordClass`, the
  // record is read (when it has a position and the class is not 0) and the
  // answer is true.
  bool LookupUsWord(const ParseString& word, std::uint32_t wordClass, UsTableHandle tables);

  std::uint8_t found = 0;
  std::uint8_t score = 0;
  std::uint8_t kind = 0;
  std::uint8_t nameScore = 0;
  ByteString dictionaryForm;
  ByteString abbreviations;
  ByteString fullForms;
};

}  // namespace QV

#endif  // QV_USA_LEXICONENTRY_H
