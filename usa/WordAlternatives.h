// WordAlternatives: fixed-size lists of word alternatives, from which every
// combination of alternatives can be spelled out.
//
// A WordEntry holds at most 63 characters; a list holds at most 255 entries.
// The caller passes the list, its count (updated in place) and an overflow
// flag that the routines set to 1 when an entry or a text does not fit; what
// does not fit is skipped.
//
//     WordEntry list[kWordEntryListCapacity];
//     std::uint32_t count = 0;
//     std::uint8_t overflow = 0;
//     SplitAlternatives(list, &count, abbreviations, &overflow);   // "PT#P T"
//
// Thread-safety: works on the caller's data only.

#ifndef QV_USA_WORDALTERNATIVES_H
#define QV_USA_WORDALTERNATIVES_H

#include <cstdint>

#include "usa/ParseString.h"

namespace QV {

inline constexpr std::uint32_t kWordEntryMaxText = 63;
inline constexpr std::uint32_t kWordEntryListCapacity = 255;

// The entry has a namespace of its own: the word cache of the matching
// steps has a WordEntry of another layout (words/WordEntryCache.h), and one
// program must not hold two types of one name.
namespace UsWords {
struct WordEntry {
  char text[kWordEntryMaxText + 1];
  std::uint32_t length;

  // The entry's text becomes `source`'s first character and every later
  // character that is no vowel (A E I O U, either case).
  void AssignWithoutVowels(const ParseString& source, std::uint8_t* overflow);
  // Sets the text (at most 63 characters; a longer one sets the overflow).
  void Assign(const char* chars, std::uint32_t count, std::uint8_t* overflow);
};
}  // namespace UsWords
using UsWords::WordEntry;

// -1 when a is shorter, 1 when longer, else the byte comparison of the texts.
int CompareWordEntries(const WordEntry& a, const WordEntry& b);

// Appends each "#"-separated alternative of `entry`, blanks removed, to the
// list (an empty one between two "#" too).
void SplitAlternatives(WordEntry* list, std::uint32_t* count, const WordEntry& entry,
                       std::uint8_t* overflow);

// `words` is sorted, equal neighbours being duplicates. An empty list gets
// every distinct word once; otherwise the list's n entries are repeated for
// every further distinct word and each copy is extended by its word, block by
// block in word order.
void CombineAlternatives(const WordEntry* words, std::uint32_t wordCount, WordEntry* list,
                         std::uint32_t* count, std::uint8_t* overflow);

}  // namespace QV

#endif  // QV_USA_WORDALTERNATIVES_H
