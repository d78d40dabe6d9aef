// StreetSignatureVariants: base-36 digits of the street signature.

#include "processors/countries/australia_dedicated/StreetSignatureVariants.h"

#include "processors/countries/australia_dedicated/AusSignatureTables.h"

namespace QV {

std::int32_t StreetSignatureVariants::DecodeBase36Digit(std::uint32_t character) {
  if (character >= '1' && character <= '9') return static_cast<std::int32_t>(character - '0');
  if (character >= 'A' && character <= 'Z') return static_cast<std::int32_t>(character - 'A') + 10;
  return 0;
}

UniString StreetSignatureVariants::EncodeBase36Digit(std::int32_t value) const {
  UniString digit(m_usKey.GetAllocator());
  const std::uint32_t v = static_cast<std::uint32_t>(value);
  if (v <= 9) {
    digit.AppendCodePoint('0' + v);
  } else if (v <= 35) {
    digit.AppendAscii(s_akusBase36Letters[v - 10]);
  }
  return digit;
}

}  // namespace QV
