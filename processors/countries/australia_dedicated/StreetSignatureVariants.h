// StreetSignatureVariants: the street-signature key of the dedicated
// Australian processor and the helpers that read and write its base-36
// digits. A street key holds, after the postcode, the street name's length,
// its first letter and the counts of its letters in three letter groups, one
// base-36 digit each ("0"-"9", then "A"-"Z" for 10-35).
//
// Thread-safety: none; one object belongs to one processor call.

#ifndef QV_PROCESSORS_COUNTRIES_AUSTRALIA_DEDICATED_STREETSIGNATUREVARIANTS_H
#define QV_PROCESSORS_COUNTRIES_AUSTRALIA_DEDICATED_STREETSIGNATUREVARIANTS_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

class StreetSignatureVariants {
 public:
  // An empty key on `allocator`, zero counts.
  explicit StreetSignatureVariants(ZBRL::Allocator* allocator) : m_usKey(allocator) {}

  StreetSignatureVariants(const StreetSignatureVariants&) = delete;
  StreetSignatureVariants& operator=(const StreetSignatureVariants&) = delete;

  // '1'-'9' give 1-9, 'A'-'Z' 10-35; every other character (also '0') 0.
  static std::int32_t DecodeBase36Digit(std::uint32_t character);
  // 0-9 the decimal digit, 10-35 "A"-"Z", anything else (a negative value
  // taken as a large unsigned one) the empty string; on the key's allocator.
  UniString EncodeBase36Digit(std::int32_t value) const;

  const UniString& GetKey() const { return m_usKey; }

 private:
  UniString m_usKey;
};

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRIES_AUSTRALIA_DEDICATED_STREETSIGNATUREVARIANTS_H
