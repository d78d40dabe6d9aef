// Postal-code builders: the complete postal code in the country's written
// form.
//
// A PostalCode entry holds its complete code in list 1, or only its two
// halves in lists 3 and 4. Without a complete code the halves are joined
// and shaped by the country's postal-code mask (ElementBuilderContext); a
// code so computed is stored in list 1 of the entry (cut into word items)
// so that it is computed once: a mask the country changes later does not
// reshape it. Items are of kind 10.
//
// Every builder empties `out` and fills it; an absent entry (255, or an
// index past the PostalCode count) gives an empty list and is never written.

#ifndef QV_FORMAT_BUILDERS_POSTALCODEBUILDERS_H
#define QV_FORMAT_BUILDERS_POSTALCODEBUILDERS_H

#include <cstdint>

#include "format/context/ElementBuilderContext.h"
#include "model/ElementItemList.h"
#include "text/UniString.h"

namespace QV {

// The complete code of the entry (list 1, or the shaped halves, stored back
// in list 1); the empty text when there is none or the mask is malformed.
UniString ComputePostalCode(const ElementBuilderContext& context, std::uint64_t entry);

// The complete code as one item.
void BuildPostalCode(const ElementBuilderContext& context, std::uint64_t entry,
                     ElementItemList& out);
// The complete code, then (only after a non-empty code) `separator` and
// list 4 of the entry as one item, when list 4 is not empty.
void BuildPostalCodeAndList4(const ElementBuilderContext& context, std::uint64_t entry,
                             const UniString& separator, ElementItemList& out);
// Variant 1 BuildPostalCode, 2 BuildPostalCodeWithParts, 3 the code and
// list 4 with " ", 4 and 5 the parts of the level-1 (level-2) delivery
// service followed by the code with its parts (empty without such a
// delivery service or when it has no parts); any other value an empty list.
void BuildPostalCodeByVariant(const ElementBuilderContext& context, std::uint64_t entry,
                              std::uint64_t variant, ElementItemList& out);

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_POSTALCODEBUILDERS_H
