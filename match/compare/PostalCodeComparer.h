// Postal code similarity.
//
// ComparePostalCodes scores how well two postal codes agree, from 0 to
// 1,000,000; the first and the second code play different parts. Blanks and
// hyphens do not count; a code found whole inside the other scores high;
// otherwise the pieces of the shorter code are looked for in the longer one,
// pieces in their own place and two neighbouring digits that changed places
// are rewarded, and differences near the start cost more than near the end.
// Countries whose codes mix letters and digits (BMU, CAN, FLK, GBR, MLT) get
// a floor of 100,000 when the first characters agree.
//
//     PostalCodeComparer comparer(allocator);
//     comparer.country = Country::kDEU;
//     ComparePostalCodes(comparer, first, second);   // '10115'/'10117': 852,142
//
// Codes of more than 64 units (after blanks and hyphens are removed) are
// still compared for equality and containment, but their piece matching,
// which grows with the cube of the length, is not run: such a pair scores 0
// unless it was decided before.
//
// Thread-safety: a comparer belongs to one matching library and one thread.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "match/compare/UnitText.h"

namespace QV {

class UniString;

struct PostalCodeComparer {
  // Construct: allocator given, country 0, mode 2.
  explicit PostalCodeComparer(ZBRL::Allocator* a) : allocator(a) {}

  ZBRL::Allocator* allocator;
  std::uint32_t country = 0;  // CountryIndex
  std::uint32_t mode = 2;     // set by the facade before each call; not read here
};

// Longest prepared code that the piece matching accepts.
inline constexpr std::uint32_t kMaxPieceMatchedCode = 64;

std::int32_t ComparePostalCodes(const PostalCodeComparer& comparer, const UniString& first,
                                const UniString& second);

// Latin-1 units of `code` ("_" above U+00FF) without blanks and hyphens, in a
// unit string on the comparer's allocator. False when the code has no
// characters, the encoder failed otherwise than by replacing characters, or
// nothing is left.
bool EncodePostalCode(const PostalCodeComparer& comparer, const UniString& code,
                      UnitString8& out);

// Overwrites `count` units from `start` with blanks (clipped to the text).
void BlankRange(UnitString8& text, std::uint64_t start, std::uint64_t count);

}  // namespace QV
