// Hash functions over the characters of a UniString.
//
// The text-key members of the hash family of base/Hash.h: they hash a
// string's characters exactly as the byte-key functions hash the bytes that
// the stored dictionaries were generated from. A character is a unit, or for
// a string holding surrogate pairs (CC_SURROGATE in its flags) a pair
// decoded to its code point; the byte-wise functions take the low 8 bits of
// each character.
//
//     UniString s = UniString::ConstructFromUnitsCounted(u"abc", 3);
//     PearsonHash16OfText(s);                  // 0xB7B3, as PearsonHash16 of "abc"
//     JenkinsLookup2HashOfRange(s, 0, 3, 0);   // lookup2 of the 6 UTF-16LE bytes
//
// Pure functions: nothing is allocated or kept. Thread-safety: safe from any
// number of threads on strings that nobody changes meanwhile.

#ifndef QV_TEXT_TEXTHASH_H
#define QV_TEXT_TEXTHASH_H

#include <cstdint>

namespace QV {

class UniString;

// PearsonHash16 of the low 8 bits of every character; 0 for an empty string.
std::uint32_t PearsonHash16OfText(const UniString& text);

// JenkinsLookup2Hash (full length) of the low 8 bits of the characters, with
// the character count taken in 16 bits as the length: strings of at most
// 65,535 characters (a longer one is hashed over that count modulo 65,536).
std::uint32_t JenkinsLookup2HashOfText(const UniString& text, std::uint32_t seed);

// BlockHash256 of the low 8 bits of every character; `state` (eight words) is
// read and rewritten in place.
void BlockHash256OfText(const UniString& text, std::uint32_t state[8]);

// lookup2 over `count` characters from character index `first`, each
// character a 16-bit half of a 32-bit word (the first plus the second shifted
// left 16): for a string without surrogate pairs exactly lookup2 of the
// range's UTF-16 little-endian bytes. The key length 2 x count is taken in 16
// bits (count at most 32,767). Characters past the end of the string are read
// as 0, so a range that leaves the string never reads outside it.
std::uint32_t JenkinsLookup2HashOfRange(const UniString& text, std::uint64_t first,
                                        std::uint16_t count, std::uint32_t seed);

}  // namespace QV

#endif  // QV_TEXT_TEXTHASH_H
