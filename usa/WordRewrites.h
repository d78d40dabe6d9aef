// WordRewrites: alternative forms of street names and unit words that the
// US line parser and the CASS stages compare with the reference data.
//
// The word-by-word rewrites take the words of a text (separated by
// " /-.,") and join their results with single blanks, so every other
// separator is lost in their output:
//
//     ParseString street(allocator, "TWENTY FIRST ST");
//     RewriteOrdinalWordsAsDigits(allocator, street);   // "21ST ST", true
//
// The two ordinal rewrites write back only when a run of number words was
// converted; otherwise the text keeps its separators. Working strings live
// on the allocator given; a refused block throws OutOfMemoryException.
//
// Thread-safety: constant tables only; any thread.

#ifndef QV_USA_WORDREWRITES_H
#define QV_USA_WORDREWRITES_H

#include "usa/ByteString.h"
#include "usa/ParseString.h"
#include "usa/UsLookupContext.h"

namespace QV {

// Runs of ordinal number words to digits with a suffix ("TWENTY FIRST" →
// "21ST"); true when a run was converted.
bool RewriteOrdinalWordsAsDigits(ZBRL::Allocator* allocator, ParseString& text);
// Runs of digit ordinals to words ("21ST" → "TWENTY FIRST").
bool RewriteOrdinalDigitsAsWords(ZBRL::Allocator* allocator, ParseString& text);
// Organisation words (0x400), else name words (0x10), to their first full
// form; the text is always rebuilt. An empty text is left alone.
ByteString& ExpandDictionaryWords(ZBRL::Allocator* allocator, ByteString& text,
                                  UsTableHandle tables);
// Spanish abbreviations to their words ("CLL" → "CALLE"), else "AVENIDA",
// "BOULEVARD", "CAMINO" to "AVE", "BLVD", "CAM".
ParseString& NormaliseSpanishStreetWords(ZBRL::Allocator* allocator, ParseString& destination,
                                         const ParseString& source);
// Spanish abbreviations to their words only.
ParseString& ExpandSpanishStreetWords(ZBRL::Allocator* allocator, ParseString& destination,
                                      const ParseString& source);
// Upper-cases, then NORTH, SOUTH, WEST, EAST to N, S, W, E wherever they
// stand ("NORTHFIELD" → "NFIELD"), then removes every ".".
ByteString& AbbreviateCompassWords(ByteString& text);
// Drops ". , / \" (and "-" when the first one stands at an end), then a unit
// designator's full form becomes its abbreviation text.
ByteString& AbbreviateUnitWord(ZBRL::Allocator* allocator, ByteString& text,
                               UsTableHandle tables);
// AbbreviateUnitWord on a ParseString; false for an empty text.
bool AbbreviateUnitWordInPlace(ZBRL::Allocator* allocator, ParseString& text,
                               UsTableHandle tables);

}  // namespace QV

#endif  // QV_USA_WORDREWRITES_H
