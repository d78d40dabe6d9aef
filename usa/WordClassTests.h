// WordClassTests: whether a word of the US path belongs to a word class, and
// the abbreviation or full form of a dictionary word.
//
// A word's classes are the suffixed (country) dictionary's class bits for
// the word followed by "USA", XORed with the plain dictionary's bits for the
// word alone; the plain dictionary is not asked when the mask holds a
// US-only class (0x10, 0x40, 0x80, 0x2000). A few keyword sets answer first
// for particular words (the "CMN"/"CMNS" pairs, unit words, street-type
// misspellings). Dictionary keys are 1-28 bytes; a longer word is in no
// class of the dictionaries. Preparing a word removes the byte 0x01.
//
//     if (TestWordClasses(&word, WordClass::kStreetType) != 0) ...
//     ByteString abbreviation(allocator);
//     FindAbbreviationOfFullForm(allocator, word, &abbreviation, nullptr,
//                                WordClass::kStreetType, handle);   // "STREET" → "ST"
//
// The converting routines read the word's lexicon record (usa/LexiconEntry.h)
// through the table handle; with absent tables they find nothing. Outputs are
// written only on success and only when given (null is skipped); the word is
// never changed. Working strings live on the word's allocator (the
// classifiers) or the allocator given (the converters); the classifiers
// allocate nothing for words under 50 characters.
//
// Thread-safety: constant tables only; any thread.

#ifndef QV_USA_WORDCLASSTESTS_H
#define QV_USA_WORDCLASSTESTS_H

#include <cstdint>

#include "usa/ByteString.h"
#include "usa/LexiconEntry.h"
#include "usa/ParseString.h"
#include "usa/UsLookupContext.h"

namespace QV {

// 0 for a null word or no asked class; 1 for "CMN" with 0x10; 2 for a unit
// word with 0x2; 0x80 for a listed street-type spelling with 0x80; the whole
// mask when the dictionaries give the word an asked class.
std::uint32_t TestWordClasses(const ParseString* word, std::uint32_t mask);

// True when the word is the first full-form variant of a dictionary word of
// an asked class: `abbreviation` gets the word's whole abbreviation text
// (every variant), `fullForm` the first full-form variant.
bool FindAbbreviationOfFullForm(ZBRL::Allocator* allocator, const ParseString& word,
                                ByteString* abbreviation, ByteString* fullForm,
                                std::uint32_t mask, UsTableHandle tables);
// True when the word equals the whole full-form text of such a word; the
// outputs get the whole texts. False for a null word.
bool FindAbbreviationOfFullFormText(ZBRL::Allocator* allocator, const ByteString* word,
                                    ByteString* abbreviation, ByteString* fullForm,
                                    std::uint32_t mask, UsTableHandle tables);
// True when the word, without its full stops, is the first abbreviation
// variant of such a word: `abbreviation` gets that variant, `fullForm` the
// first full-form variant.
bool FindFullFormOfAbbreviation(ZBRL::Allocator* allocator, const ParseString& word,
                                ByteString* abbreviation, ByteString* fullForm,
                                std::uint32_t mask, UsTableHandle tables);

}  // namespace QV

#endif  // QV_USA_WORDCLASSTESTS_H
