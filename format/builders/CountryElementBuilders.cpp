// The country text of a result entry (see CountryElementBuilders.h).
#include "format/builders/CountryElementBuilders.h"

#include "format/builders/BuilderConventions.h"

namespace QV {

UniString BuildCountryText(const ElementBuilderContext& context, std::uint64_t entry,
                           std::int32_t kind) {
  UniString text(context.GetAllocator());
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == AddressRecord::kNotFound || kind != 1) return text;
  text.Assign(r->GetCountryElementList(entry, 0).JoinText());
  return text;
}

}  // namespace QV
