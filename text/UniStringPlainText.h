// Plain routines on 16-bit and 8-bit texts that the string code and the token
// lists use: lengths, copies, comparisons and searches over zero-terminated or
// counted texts. None of them allocates, and none writes into its inputs.
//
//     const char16_t* at = QV::SearchUnits(text, starts, u"ST");
//     int order = QV::CompareCountedUnits(a, na, b, nb);    // -1, 0 or 1
//
// Pointers named "text" or "pattern" may be null only where a routine says
// so. Pure functions: safe from any thread.

#ifndef QV_TEXT_UNISTRINGPLAINTEXT_H
#define QV_TEXT_UNISTRINGPLAINTEXT_H

#include <cstdint>

namespace QV {

// Units before the terminating 0; 0 for a null pointer.
std::uint32_t UnitStringLength(const char16_t* text);
// 32-bit units before the terminating 0; 0 for a null pointer.
std::uint32_t CodePointStringLength(const char32_t* text);

// First position of `unit` among the first n units; null when n = 0 or
// absent.
const char16_t* FindUnitN(const char16_t* text, char16_t unit, std::uint32_t n);
// First position of `unit` before the terminator (0 finds the terminator);
// null when absent.
const char16_t* FindUnitInString(const char16_t* text, char16_t unit);

// Copies the terminated `source` with its terminator; returns `destination`.
char16_t* CopyUnitString(char16_t* destination, const char16_t* source);
// Copies n units; returns `destination`.
char16_t* CopyUnits(char16_t* destination, const char16_t* source, std::uint32_t n);
// Copies the terminated `source`, terminator included, to the end of the
// terminated `destination`; returns where the appended text starts.
char16_t* AppendUnitString(char16_t* destination, const char16_t* source);

// -1, 0 or 1 by the first differing unit (unsigned); equal when both end
// together.
int CompareUnitStrings(const char16_t* a, const char16_t* b);
// 0 when both lengths are 0; -1 when only a is empty; 1 when only b is
// empty; otherwise by the first differing unit, the shorter text first when
// one is a prefix of the other.
int CompareCountedUnits(const char16_t* a, std::uint32_t lengthA, const char16_t* b,
                        std::uint32_t lengthB);
// 0 when both are empty or equal; an empty side orders first; otherwise the
// first differing unit within the shorter length decides, and a prefix
// orders before the longer text. Results -1, 0, 1.
int CompareUnitsBounded(const char16_t* a, std::uint32_t lengthA, const char16_t* b,
                        std::uint32_t lengthB);

// First of the `starts` start positions of `text` at which the whole
// terminated pattern matches, or null (also for an empty pattern). The text
// must hold starts - 1 + pattern length units.
const char16_t* SearchUnits(const char16_t* text, std::uint32_t starts, const char16_t* pattern);
const char* SearchBytes(const char* text, std::uint32_t starts, const char* pattern);

// First occurrence in the terminated text of the first n units of the
// terminated pattern; null when n = 0, the pattern is null, or it is shorter
// than n.
const char16_t* FindUnitPrefix(const char16_t* text, const char16_t* pattern, std::uint32_t n);
const char* FindBytePrefix(const char* text, const char* pattern, std::uint32_t n);

// n = 1: the first pattern unit searched over the whole terminated text;
// otherwise the first n pattern units searched at start positions 0 to
// textLength - n. Null when n = 0, n exceeds patternLength or textLength.
const char16_t* FindUnitPrefixBounded(const char16_t* text, const char16_t* pattern,
                                      std::uint32_t textLength, std::uint32_t patternLength,
                                      std::uint32_t n);
// The first c pattern bytes searched at start positions 0 to textLength - c;
// null when c is 0 or exceeds patternLength or textLength.
const char* SearchBytesCounted(const char* text, const char* pattern, std::uint32_t textLength,
                               std::uint32_t patternLength, std::uint32_t c);

}  // namespace QV

#endif  // QV_TEXT_UNISTRINGPLAINTEXT_H
