// Loose keys of US street names: with compass words abbreviated and the
// other words reduced to consonants, without compass words, and a short
// consonant key. "NORTH MAIN" gives the compass key "N MN", the plain key
// "MN§" and the short key "MAIN".
//
// Pure functions over the caller's strings and constant tables.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"
#include "words/ElementSplitter.h"

namespace QV {

// Fills the three keys of `street` (each cleared first).
void BuildUsStreetNameKeys(ZBRL::Allocator* allocator, const UniString& street,
                           UniString& compassKey, UniString& plainKey, UniString& shortKey);

// The standard form of a street-type word with distinct forms (marker "$")
// or the short form of a compass word (marker "§"): true and the form in
// `standard`; otherwise false and `standard` cleared. Each marker is added
// to `markers` at most once; `second` receives the splitter's other form.
bool StandardizeUsStreetWord(const ElementSplitter& splitter, const UniString& word,
                             UniString& standard, UniString& second, UniString& markers);

// `out` receives the ASCII digits of a word that starts with one; true when
// at most two other characters were met. A word not starting with a digit
// gives false and an empty `out`.
bool AssignDigitsIfNumeric(const UniString& word, UniString& out);

}  // namespace QV
