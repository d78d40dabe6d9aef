// Binary searches over ascending arrays of 8-, 16- and 32-bit values.
//
// Every search returns the position of an element equal to the value, or -1
// when no element equals it. Where equal values stand in the array, the first
// probe that hits decides which of them is returned.
//
// Thread-safety: pure functions; safe from any thread.

#ifndef QV_ZBRL_BASE_SEARCH_H
#define QV_ZBRL_BASE_SEARCH_H

#include <cstdint>

namespace QV::ZBRL {

// Searches the count ascending values of array. The first probe is at
// count / 2; a smaller value moves the upper bound to the probe, a greater one
// the lower bound past it. A count of 0 gives -1 without reading the array.
// Positions are signed 32-bit: a count above INT32_MAX is searched only in its
// first INT32_MAX elements.
int32_t BinarySearchU16(uint16_t value, const uint16_t* array, uint32_t count);
int32_t BinarySearchU32(uint32_t value, const uint32_t* array, uint32_t count);

// Searches the ascending elements at positions start to end - 1 of array and
// returns the position of a match relative to start. A range with end not
// above start, or a negative start, is empty: -1, and no element is read.
int32_t BinarySearchRange(uint16_t value, const uint16_t* array, int32_t start, int32_t end);
int32_t BinarySearchBytesRange(uint8_t value, const uint8_t* array, int32_t start, int32_t end);

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_SEARCH_H
