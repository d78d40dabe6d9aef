// House-number tokens of address texts: recognising one, cutting a
// trailing one or a suite number off a text, compacting range lists, and
// merging the numbers of two texts that differ only in them.
//
// Rules (on whole words separated by blanks):
//   house-number token  starts with a digit 0-9; every character is a digit,
//                       an ASCII letter, "-" or "/"; at most 3 letters
//                       (12, 12A, 12-14, 3/5, 12BIS; not 1ST FLOOR, not A12)
//   suite number        the word after "SUITE", "Suite" or "suite": an
//                       ordinal numeral gives its digits (2ND -> 2), a
//                       house-number token itself (200, 12B)
//
// Everything lives on the allocator of the strings given. One thread per
// string.
#pragma once

#include <cstdint>

#include "text/UniString.h"

namespace QV {

bool IsHouseNumberToken(const UniString& word);

// When the text's last word is a house-number token and a word stands before
// it: `number` receives the token, the text keeps the words before it; true.
// Otherwise false, the text unchanged and `number` emptied.
bool SplitTrailingNumber(UniString& text, UniString& number);

// Cuts the first suite word and its number out of the text: `suiteWord`
// receives the word as written, `number` the number, the text keeps the
// other words (single blanks); true. False, all unchanged but the outputs
// emptied, when there is no suite word followed by a number.
bool SplitSuiteNumber(UniString& text, UniString& suiteWord, UniString& number);

// Runs of ";" cut to one, every item rewritten in order with each item
// joined to the one before it when their ranges touch (plain: overlapping
// or adjacent; parity: as RangeItem::MergeFrom). Items that are no number
// stay as they are.
void CompactPlainRangeList(UniString& list);
void CompactParityRangeList(UniString& list);

// When `a` and `b` are equal apart from their leading (`leading`) or
// trailing house-number tokens, `out` receives the numbers of both merged
// as plain range lists ("MAIN ST 12" and "MAIN ST 14" give "12;14"); true.
// Otherwise false and `out` emptied; also when neither has a number.
bool MergeStreetNumberTexts(const UniString& a, const UniString& b, UniString& out, bool leading);

}  // namespace QV
