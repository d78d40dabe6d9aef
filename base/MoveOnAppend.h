// kMoveOnAppend: the debug switch of the record arrays (RecordArray,
// EntryArrayCore, InPlaceArray).
//
// Built with QV_MOVE_ON_APPEND (the CMake option of that name, on in the
// sanitize preset), every append moves the array's records to a fresh block
// and frees the old one, as if the array had grown past its block; growth
// never resizes a block in place. The one exception is a RecordArray's
// explicit Reserve, whose contract keeps references valid up to the count
// reserved: appends within it stay in place. A
// reference or pointer into the array that a caller keeps across a call
// that may append then points at freed memory, and AddressSanitizer reports
// its first use (for blocks from the C heap: HeapManager). Off (the
// default), records move only when the array grows past its block, and such
// a reference works until the one append that moves them.
//
// The switch changes no result: a correct caller re-reads its records after
// an append and sees the same values either way.

#ifndef QV_ZBRL_BASE_MOVEONAPPEND_H
#define QV_ZBRL_BASE_MOVEONAPPEND_H

namespace QV::ZBRL {

#ifdef QV_MOVE_ON_APPEND
inline constexpr bool kMoveOnAppend = true;
#else
inline constexpr bool kMoveOnAppend = false;
#endif

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_MOVEONAPPEND_H
