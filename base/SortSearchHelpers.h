// Small numeric helpers of the base library's algorithm family: the integer
// square root used for distances between points of integer coordinates, the
// byte-order stores, and NoOp.
//
// Thread-safety: pure functions (the stores write only their destination);
// safe from any thread.

#ifndef QV_ZBRL_BASE_SORTSEARCHHELPERS_H
#define QV_ZBRL_BASE_SORTSEARCHHELPERS_H

#include <cstdint>

namespace QV::ZBRL {

// Square root of a by Newton steps from 1024: perfect squares give their exact
// root (16 gives 4); other values end on one of the two integers around the
// root. 0 gives 0. Exact for every 64-bit input: the steps are computed in
// 128 bits, so large inputs cannot wrap.
uint32_t IntegerSqrt(uint64_t a);

// Store value at destination (any alignment) with its most significant byte
// first.
void StoreBigEndian16(void* destination, uint16_t value);
void StoreBigEndian32(void* destination, uint32_t value);
void StoreBigEndian64(void* destination, uint64_t value);

// Store value at destination (any alignment) in host byte order.
void Store16(void* destination, uint16_t value);
void Store32(void* destination, uint32_t value);
void StorePointer(void* destination, const void* value);

// Does nothing. The reference-table readers call it while they set up a view
// of a table; it must stay without effect.
void NoOp();

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_SORTSEARCHHELPERS_H
