// StreetNameKeys: the keys with which the CASS stages look a street name up
// in the street-name index of the US reference database.
//
// The key format is a stored-data format: every step of the builder is part
// of what the indexes hold. The output is a "|"-separated list of parts in
// the caller's buffer, without a leading or trailing "|":
//   two normalised forms of the name without blanks (A: number and compound
//   words kept; B: compass and name words abbreviated, number words as
//   digits), their consonant skeletons, "L_" + the first three letters from
//   every word on, "R_" + the last three letters, "B_" + the initials (for a
//   name of more than one word). Each part is cut to 27 characters (markers
//   "$" and 0xA7 kept) and left out when it occurs in the list already.
//
//     char keys[512];
//     BuildStreetNameKeys(allocator, keys, sizeof keys, "MAIN ST", handle);
//     // "MAINST|MNST|L_MAI|L_ST|R_AIN|B_MS"
//
// The text is expected in upper case. Working strings live on the allocator;
// a refused block throws OutOfMemoryException (the buffer then holds only
// the zeros of the first step).
//
// Thread-safety: constant tables only; any thread.

#ifndef QV_USA_STREETNAMEKEYS_H
#define QV_USA_STREETNAMEKEYS_H

#include <cstdint>

#include "usa/UsLookupContext.h"

namespace QV {

// A null buffer does nothing; otherwise its `bufferSize` bytes are zeroed
// and, for a non-null text whose cleaned form is not empty, at most
// bufferSize - 1 characters of the key list are written.
void BuildStreetNameKeys(ZBRL::Allocator* allocator, char* buffer, std::uint64_t bufferSize,
                         const char* text, UsTableHandle tables);

// The keys of the standardised street name: the name is standardised (glued
// compass words split, number words as digits, plural endings, street types
// and name words written out, compass words and street types at either end
// set apart), then the list holds its consonant skeleton, "L_" and "R_" +
// three letters and "N_" + the skeleton of the form in which compass words
// stand as 0xA7 and street types as "$", and "C_" + the skeleton of the core
// when the front and back letters agree. Parts are cut to 20 characters.
// The buffer is written only when a list was built and bufferSize is not 0.
void BuildStandardizedStreetKeys(ZBRL::Allocator* allocator, char* buffer,
                                 std::uint64_t bufferSize, const char* text,
                                 UsTableHandle tables);

}  // namespace QV

#endif  // QV_USA_STREETNAMEKEYS_H
