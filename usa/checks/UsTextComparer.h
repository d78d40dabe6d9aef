// UsTextComparer: how close two short 8-bit texts of the US certified path
// are: one graded measure (SimilarityPercent, 0 to 100) and eight yes-or-no
// rules that each forgive one typical kind of difference between an input
// text and a reference text (vowels left out, blanks, a doubled letter, a
// plural ending, abbreviated words, two words swapped, letters typed for
// digits).
//
//     UsTextComparer::SimilarityPercent(a, b);        // "BROADWAY"/"BROADWAYS" 94.1
//     ByteString x(a), y(b);                           // the editing rules
//     UsTextComparer::EqualIgnoringDoubledLetter(x, y); // change their arguments
//
// Every rule treats empty texts alike: an empty first text is true exactly
// when the second is empty too; an empty second text alone is false.
//
// SimilarityPercent allocates nothing (its table lives on the stack, at most
// 49 x 49 cells, so only the first 49 bytes of a text take part while the
// full lengths count). The copying rules allocate their temporaries and
// release them on every path; a refused allocation throws
// OutOfMemoryException.
//
// Thread-safety: no state; any thread, on distinct texts.

#ifndef QV_USA_CHECKS_USTEXTCOMPARER_H
#define QV_USA_CHECKS_USTEXTCOMPARER_H

#include <cstdint>

#include "usa/ByteString.h"

namespace QV {

struct UsTextComparer {
  // Bytes of a text that the common-subsequence table takes.
  static constexpr std::uint32_t kWindow = 49;

  // part x 100 / whole; 100 when part equals whole (a whole of 0 gives
  // part x 100).
  static double Percent(std::int32_t part, std::int32_t whole);
  // The longest common subsequence of the first 49 bytes of each text
  // (bytes compared by value); 0 when either is empty.
  static std::uint16_t CommonSubsequenceLength(const ByteString& first, const ByteString& second);
  // With L the longer and S the shorter full length and c the common
  // subsequence: c = S, L - S = 1, S > 4: 2S / (L + S); c = S, L - S = 2,
  // S > 8: (S + 5) / (L + 5); S > 8, c + 1 = S, L = S: (c + S) / (L + S);
  // c = L: 100; otherwise c / L (all as percentages).
  static double SimilarityPercent(const ByteString& first, const ByteString& second);

  // The rules below that take non-const texts edit both in place and leave
  // them edited whatever they answer.

  // Same lengths before the call and equal after removing the vowels from
  // the second byte on.
  static bool EqualIgnoringVowels(ByteString& first, ByteString& second);
  // Equal lengths after removing the vowels (texts not compared).
  static bool SameLengthIgnoringVowels(ByteString& first, ByteString& second);
  // Equal after removing every blank.
  static bool EqualIgnoringBlanks(ByteString& first, ByteString& second);
  // Lengths differing by one, equal after the first of "LL", "TT", "RR",
  // "GG", "NN" that only one text holds is made single in both, or after
  // every "Y" is removed from both when only one text holds one.
  static bool EqualIgnoringDoubledLetter(ByteString& first, ByteString& second);
  // Lengths differing by one, equal after removing every "S", then every "E".
  static bool EqualIgnoringSAndE(ByteString& first, ByteString& second);
  // The same number of words, each word of the second beginning the word at
  // the same place of the first.
  static bool WordsAreLeadingParts(const ByteString& first, const ByteString& second);
  // At least two words each, and the first two words of one begin with the
  // second and the first word of the other.
  static bool FirstTwoWordsSwapped(const ByteString& first, const ByteString& second);
  // The number parts (the words that are not letters and blanks only, less
  // "-", "/", "\", "&" and "+") agree: equal when both are digits and blanks,
  // else position by position where either holds a digit, a "0" of the first
  // against an "O" of the second and a "1" against an "I" tolerated. False
  // when both texts are letters and blanks only.
  static bool NumbersAgree(const ByteString& first, const ByteString& second);
};

}  // namespace QV

#endif  // QV_USA_CHECKS_USTEXTCOMPARER_H
