// UsAddressParts: the parts of one US street (the whole street, directionals,
// name, suffix, fourteen further texts, two integers and nine marks), used
// three times in the CassProcessor (Input, Parsed, Standard) and once in
// every CassCandidate. All texts are LazyByteString fields on the owner's
// allocator, unset until first written.
//
//     UsAddressParts parts(allocator);
//     parts.StreetName.SetCString("MAIN");
//     parts.StreetSuffix.SetCString("ST");
//     parts.JoinStreet();                    // WholeStreet "MAIN ST"
//
// Thread-safety: none; a parts record belongs to one request.

#ifndef QV_USA_USADDRESSPARTS_H
#define QV_USA_USADDRESSPARTS_H

#include <cstddef>
#include <cstdint>

#include "base/Allocator.h"
#include "usa/FieldArray.h"
#include "usa/LazyByteString.h"

namespace QV {

template <std::size_t N>
using LazyFieldArray = FieldArray<LazyByteString, N>;

// Empties a set field, keeping its buffer; an unset field stays unset.
inline void ClearLazy(LazyByteString& field) {
  if (field.IsSet()) field.Materialise().Clear();
}

struct UsAddressParts {
  static constexpr int kExtraTextCount = 14;
  static constexpr int kMarkCount = 9;

  // Every text unset, both integers 0, every mark false but Marks[3].
  explicit UsAddressParts(ZBRL::Allocator* allocator);
  // UsAddressParts::Destruct: releases the 19 text fields, the last first.
  ~UsAddressParts() = default;

  UsAddressParts(const UsAddressParts&) = delete;
  UsAddressParts& operator=(const UsAddressParts&) = delete;

  // WholeStreet = PreDirectional, StreetName, StreetSuffix and
  // PostDirectional joined by single blanks, empty parts left out.
  void JoinStreet();
  // Empties WholeStreet to PostDirectional and ExtraTexts 1 to 4, and sets
  // Codes[0] to 0 (the reset before a re-run).
  void ClearWorkingTexts();

  // Field numbering of the matcher: further text k is ExtraTexts[k - 1],
  // flag k is Marks[k - 1]; Codes[0] is the street's match score (0 to
  // 10,000) and Codes[1] the word class of its surplus words.

  // The four street parts, score and word class, further texts 2 to 5, 13
  // and 14 and flags 1 to 8 from `source`; then JoinStreet. The primary
  // number (further text 1) stays. Empty source texts empty a set target
  // field and leave an unset one unset.
  void CopyStreetParts(const UsAddressParts& source);
  // The whole street, the four parts, score and word class, further texts
  // 1 to 5, 13 and 14 and flags 1 to 8 from `source`, as they are.
  void CopyFrom(const UsAddressParts& source);

  LazyByteString WholeStreet;
  LazyByteString PreDirectional;
  LazyByteString StreetName;
  LazyByteString StreetSuffix;
  LazyByteString PostDirectional;
  std::int32_t Codes[2];
  LazyFieldArray<kExtraTextCount> ExtraTexts;
  std::uint8_t Marks[kMarkCount];
};

}  // namespace QV

#endif  // QV_USA_USADDRESSPARTS_H
