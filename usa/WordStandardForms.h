// WordStandardForms: the short ("BLDG") and long ("APARTMENT") standard
// forms of unit designators, directionals and street types, from small pair
// sets of the commonest designators and from the word-class dictionary with
// the standard forms of the US word tables.
//
//     ParseString a(allocator), b(allocator), c(allocator), d(allocator);
//     StandardiseWordLong(allocator, word, 0x2, &a, &b, &c, &d, handle);   // APT → APARTMENT
//
// A standard form may hold up to four parts separated by "#": the first part
// goes to the first output, each later one to the first of the second to
// fourth outputs that is empty at that moment (a null output counts as
// taken); when none is empty the rest is dropped. Outputs written before a
// failure are not rolled back. The word is never changed.
//
// Working copies live on `allocator`; a refused block throws
// OutOfMemoryException. Thread-safety: constant tables only; any thread.

#ifndef QV_USA_WORDSTANDARDFORMS_H
#define QV_USA_WORDSTANDARDFORMS_H

#include <cstdint>

#include "usa/ParseString.h"
#include "usa/UsLookupContext.h"

namespace QV {

// Whether byte `c` is kept by the delimiter filter of the dictionary
// lookups (30 punctuation bytes are dropped).
bool IsKeptByDelimiterTable(std::uint8_t c);

// Pair sets first (long-to-short units with mask bit 0x2, "SUTH" with
// 0x40), then the dictionary's short form. False for an empty word.
bool StandardiseWordShort(ZBRL::Allocator* allocator, const ParseString& word,
                          std::uint32_t mask, ParseString* first, ParseString* second,
                          ParseString* third, ParseString* fourth, UsTableHandle tables);
// The dictionary's long form (never for "MSC"), then with mask bit 0x2 the
// short-to-long unit pairs. False for an empty word.
bool StandardiseWordLong(ZBRL::Allocator* allocator, const ParseString& word,
                         std::uint32_t mask, ParseString* first, ParseString* second,
                         ParseString* third, ParseString* fourth, UsTableHandle tables);
// The standardisation succeeded and one output equals the upper-cased word.
bool IsStandardLongWord(ZBRL::Allocator* allocator, const ParseString& word, std::uint32_t mask,
                        ParseString* first, ParseString* second, ParseString* third,
                        ParseString* fourth, UsTableHandle tables);
bool IsStandardShortWord(ZBRL::Allocator* allocator, const ParseString& word,
                         std::uint32_t mask, ParseString* first, ParseString* second,
                         ParseString* third, ParseString* fourth, UsTableHandle tables);

}  // namespace QV

#endif  // QV_USA_WORDSTANDARDFORMS_H
