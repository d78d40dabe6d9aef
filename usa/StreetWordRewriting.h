// StreetWordRewriting: rewriting the words of a street text before it is
// compared with the reference data: compass words shortened or spelled out,
// street types and name words expanded or abbreviated, number words to
// digits, state names to codes, and a few fixed words ("ST" at the start,
// "US", "ROAD") treated by their neighbours.
//
//     ParseString street(allocator, "C R 5");
//     StandardiseStreetWords(allocator, street, handle);   // "COUNTY ROAD 5"
//
// Words are separated by " /-.,". A word that no keyword set, class test or
// dictionary knows stays as it is; a text in which nothing is rewritten
// stays byte for byte the same. Working strings live on the allocator given
// (AbbreviateLeadingDirectional: the line's own) and are released before
// returning; a refused block throws OutOfMemoryException, and apart from
// AbbreviateLeadingDirectional the input is then unchanged.
//
// Thread-safety: constant tables only; any thread.

#ifndef QV_USA_STREETWORDREWRITING_H
#define QV_USA_STREETWORDREWRITING_H

#include "usa/ByteString.h"
#include "usa/ParseString.h"
#include "usa/UsLookupContext.h"

namespace QV {

// A first word that is a compass word or its truncation of at most four
// letters (NORT, SOU, EA) becomes its letter, followed by one blank and the
// rest of the line.
void AbbreviateLeadingDirectional(ByteString& line);

// The street with its leading place words ("N HAVEN" → "NEW HAVEN", "ST" →
// "SAINT") and every further abbreviation written out, apostrophes removed
// unless it begins with a compass word; a new ByteString on `allocator`.
// `unused` is not read.
ByteString ExpandStreetWords(ZBRL::Allocator* allocator, const ByteString& street,
                             const ByteString& unused, UsTableHandle tables);

// Street types, else name words, written in full are replaced by their
// abbreviation text; true when a word was replaced (the text is then the
// words joined by single blanks).
bool AbbreviateStreetWords(ZBRL::Allocator* allocator, ParseString& text, UsTableHandle tables);
bool AbbreviateStreetWordsInByteString(ZBRL::Allocator* allocator, ByteString& text,
                                       UsTableHandle tables);

// The standard spelling of a street text (upper case, single blanks): joined
// single letters, number words as digits, route words, full forms of street
// types and name words, state names as codes; true when it was rewritten.
bool StandardiseStreetWords(ZBRL::Allocator* allocator, ParseString& text, UsTableHandle tables);

}  // namespace QV

#endif  // QV_USA_STREETWORDREWRITING_H
