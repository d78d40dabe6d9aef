// House-number range lists: element values that hold numbers, written as
// items separated by ";", each a single number or a range. When two
// candidates merge, their lists are combined rather than one dropped.
//
//   n        the single number n
//   a-b      plain list: a to b.  Parity list: the odd numbers from a to b
//   a+b      parity list: the even numbers from a to b
//   a~b      parity list: every number from a to b
//   a- a+ a~ the same without an upper end
//
// An item is valid when it holds only digits, "+", "-" and "~", and every
// number in it lies below 0x0FFFFFFD (the special bound values below);
// invalid items are never rejected: they travel through as text. The parity
// of a number is that of its last digit.
//
// Merges run on one thread; everything lives on the output text's allocator.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

inline constexpr std::int32_t kRangeUnset = 0x0FFFFFFF;
inline constexpr std::int32_t kRangeOpenOdd = 0x0FFFFFFD;   // open end of an odd range
inline constexpr std::int32_t kRangeOpenEven = 0x0FFFFFFE;  // open end of an even or plain range

// Parses a plain item. An invalid item gives false with both bounds unset;
// an item not beginning with a digit leaves the bounds as they were (true).
bool ParsePlainRange(const UniString& item, std::int32_t* start, std::int32_t* end);

// Parses a parity item into its odd and even ranges; false (all unset) for
// an invalid item; an item not beginning with a digit leaves them (true).
bool ParseParityRange(const UniString& item, std::int32_t* oddStart, std::int32_t* oddEnd,
                      std::int32_t* evenStart, std::int32_t* evenEnd);

// Writers append one item and its ";" and reset the bounds they wrote to
// unset; nothing is written when a bound is unset.
void WritePlainRange(UniString& out, std::int32_t* start, std::int32_t* end);
void WriteOddRange(UniString& out, std::int32_t* start, std::int32_t* end);
void WriteEvenRange(UniString& out, std::int32_t* start, std::int32_t* end);
// The odd and even ranges, as one "~" item where they interleave.
void WriteParityRanges(UniString& out, std::int32_t* oddStart, std::int32_t* oddEnd,
                       std::int32_t* evenStart, std::int32_t* evenEnd);

// One item of a parity list: its text and its odd and even ranges.
class RangeItem {
 public:
  explicit RangeItem(ZBRL::Allocator* allocator);
  RangeItem(const RangeItem& other);
  RangeItem& operator=(const RangeItem&) = delete;
  virtual ~RangeItem() = default;

  // Parses the item's text into its bounds (as ParseParityRange).
  bool Parse();
  // Reads the item of `list` that starts at *position into the text; the
  // position moves past it and its ";".
  void ReadNext(const UniString& list, std::int32_t* position);
  void Clear();
  // Merges `other`'s ranges into this item when a range of one parity
  // touches (each starts at most 2 above the other's end) and the other
  // parity touches too or is missing on one side; false, nothing changed,
  // otherwise.
  bool MergeFrom(const RangeItem& other);
  // Appends the item's ranges and unsets them.
  void Write(UniString& out);

  UniString text;
  std::int32_t oddStart = kRangeUnset;
  std::int32_t oddEnd = kRangeUnset;
  std::int32_t evenStart = kRangeUnset;
  std::int32_t evenEnd = kRangeUnset;
};

// out = A and B merged as plain number lists; A is consumed.
void MergePlainRangeLists(UniString& out, UniString& a, const UniString& b);

// out = A and B merged as house-number lists (odd and even sides apart): the
// odd stretches in ascending order (joined with the even ones into "~" items
// where they interleave), then the even stretches, then the items that are
// not numbers, each once. B is appended to A.
void MergeParityRangeLists(UniString& out, UniString& a, const UniString& b);

}  // namespace QV
