// ElementBuilderContext (see ElementBuilderContext.h).
#include "format/context/ElementBuilderContext.h"

#include <string>

#include "format/masks/PostalCodeMaskTable.h"

namespace QV {

namespace {

// Widens Latin-1 bytes to a UniString on the given allocator, which is the form SetText takes. The
// length is narrowed to 32 bits, so the source must be a short text like the masks.
UniString TextOf(ZBRL::Allocator* allocator, std::string_view text) {
  UniString s(allocator);
  s.AssignLatin1(text.data(), static_cast<std::uint32_t>(text.size()));
  return s;
}

}  // namespace

ElementBuilderContext::ElementBuilderContext(Allocator* allocator, AddressRecord* address)
    : m_allocator(allocator),
      m_address(address),
      m_countryOfOrigin(allocator),
      m_postalCodeMask(allocator, TextOf(allocator, kUnsetPostalCodeMask)) {}

void ElementBuilderContext::SetCountry(std::int32_t country, const UniString& countryOfOrigin) {
  // Returning before the first write keeps country, origin and mask a matching set.
  if (country == 0) return;
  m_country = country;
  m_countryOfOrigin.AssignOrClear(countryOfOrigin);
  m_postalCodeMask.SetText(TextOf(m_allocator, PostalCodeMaskOf(country)));
}

}  // namespace QV
