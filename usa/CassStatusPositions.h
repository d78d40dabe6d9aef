// CassStatusPositions: the texts that the two US element status strings
// compare at each of their 20 positions: A as parsed, B in standard form
// and C as the candidate gives it.
//
//     VisitStatusPositions(allocator, processor, candidate, true,
//                          [&](const ByteString& a, const ByteString& b, ByteString& c, int pos) {...});
//
// Positions 11 and 12 are the box and the general delivery; when the
// candidate has no box and the input a general delivery, the general
// delivery is compared at position 11 and position 12 is empty.
// `resultSide`: position 6 compares the candidate's second province, and a
// route-box number that the visitor wrote into C at position 10 goes back
// to the candidate. Thread-safety: one request's processor.

#ifndef QV_USA_CASSSTATUSPOSITIONS_H
#define QV_USA_CASSSTATUSPOSITIONS_H

#include <functional>

#include "usa/CassProcessor.h"

namespace QV {

namespace StatusPositions {
// The run flags that the status digits read.
inline constexpr int kHasPoBox = 5;
inline constexpr int kLetterMoved = 43;
inline constexpr int kUnitHash = 56;
inline constexpr int kMailStopUnit = 58;

// upper(X): a copy upper-cased.
inline ByteString Upper(const ByteString& s) {
  ByteString u(s.GetAllocator(), s);
  u.ToUpper();
  return u;
}
// A letter (Latin-1 letters included) or a blank.
inline bool IsLetterOrBlank(std::uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0 || c == ' ';
}
}  // namespace StatusPositions

using StatusPositionVisitor =
    std::function<void(const ByteString& a, const ByteString& b, ByteString& c, int position)>;

void VisitStatusPositions(ZBRL::Allocator* allocator, CassProcessor& processor,
                          CassCandidate& candidate, bool resultSide,
                          const StatusPositionVisitor& visit);

}  // namespace QV

#endif  // QV_USA_CASSSTATUSPOSITIONS_H
