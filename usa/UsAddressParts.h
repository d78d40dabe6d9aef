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
