// ElementBuilderContext: the state every element builder receives: the
// result record being formatted, the owning result-format context (whose
// rule selectors the builders ask), the country, the caller's
// CountryOfOriginISO3 setting and the country's postal-code mask.
//
// One lives inside each result-format context for the context's whole life.
// Its country follows the context's: SetCountry with a non-zero country
// stores it, copies the country of origin and parses the country's mask
// (again on every call); country 0 changes nothing. Until a country is set
// the mask is the malformed kUnsetPostalCodeMask, so applying it shapes
// nothing (FormatMask::Apply returns 1).
//
//     ElementBuilderContext builders(allocator, &record);
//     builders.SetFormatContext(&context);
//     builders.SetCountry(Country::kDEU, originText);
//     builders.PostalCodeMask().Apply(value, out);
//
// Thread-safety: none; it belongs to its context.

#ifndef QV_FORMAT_CONTEXT_ELEMENTBUILDERCONTEXT_H
#define QV_FORMAT_CONTEXT_ELEMENTBUILDERCONTEXT_H

#include <cstdint>

#include "base/Allocator.h"
#include "format/masks/FormatMask.h"
#include "model/AddressRecord.h"
#include "text/UniString.h"

namespace QV {

class ResultFormatContext;

// The format variant the rules choose for an element entry: `group` is an
// ItemRuleGroupKind, `entry` the entry index (255 = none). Builders that
// write an entry "by its variant" ask it; without a source every variant is
// 0, which builds an empty list.
class ElementVariantSource {
 public:
  virtual std::uint64_t SelectVariant(int group, std::uint64_t entry) const = 0;

 protected:
  ~ElementVariantSource() = default;
};

class ElementBuilderContext {
 public:
  using Allocator = ZBRL::Allocator;

  ElementBuilderContext(Allocator* allocator, AddressRecord* address);
  ~ElementBuilderContext() = default;

  ElementBuilderContext(const ElementBuilderContext&) = delete;
  ElementBuilderContext& operator=(const ElementBuilderContext&) = delete;

  void SetFormatContext(ResultFormatContext* context) { m_formatContext = context; }
  void SetAddress(AddressRecord* address) { m_address = address; }
  void SetVariantSource(const ElementVariantSource* source) { m_variantSource = source; }
  // Nothing for country 0; otherwise stores the country, copies
  // `countryOfOrigin` (an empty text empties the copy) and parses the
  // country's postal-code mask.
  void SetCountry(std::int32_t country, const UniString& countryOfOrigin);

  Allocator* GetAllocator() const { return m_allocator; }
  AddressRecord* Address() const { return m_address; }
  ResultFormatContext* FormatContext() const { return m_formatContext; }
  std::int32_t Country() const { return m_country; }
  const UniString& CountryOfOrigin() const { return m_countryOfOrigin; }
  const FormatMask& PostalCodeMask() const { return m_postalCodeMask; }
  std::uint64_t SelectVariant(int group, std::uint64_t entry) const {
    return m_variantSource == nullptr ? 0 : m_variantSource->SelectVariant(group, entry);
  }

 private:
  Allocator* m_allocator;
  AddressRecord* m_address;
  ResultFormatContext* m_formatContext = nullptr;
  const ElementVariantSource* m_variantSource = nullptr;
  std::int32_t m_country = 0;
  UniString m_countryOfOrigin;
  FormatMask m_postalCodeMask;
};

}  // namespace QV

#endif  // QV_FORMAT_CONTEXT_ELEMENTBUILDERCONTEXT_H
