// Postal-code builders (see PostalCodeBuilders.h).
#include "format/builders/PostalCodeBuilders.h"

#include "format/builders/BuilderConventions.h"
#include "format/builders/CompoundNameBuilders.h"
#include "format/builders/HouseNumberBuilders.h"
#include "model/RecordConstants.h"

namespace QV {

// Tries list 1 first and falls back to the halves in lists 3 and 4. Although the context is const,
// the fallback writes to the address record, so a call can change the data that later builders
// read.
UniString ComputePostalCode(const ElementBuilderContext& context, std::uint64_t entry) {
  UniString code(context.GetAllocator());
  AddressRecord* r = context.Address();
  if (r == nullptr || entry >= r->GetPostalCodeCount()) return code;
  code.Assign(r->GetPostalCodeElementList(entry, 1).JoinText());
  if (!code.IsEmpty()) return code;

  // The halves are joined with nothing between them: "12" and "345" reach the mask as "12345", and
  // any punctuation has to come from the mask.
  UniString halves = r->GetPostalCodeElementList(entry, 3).JoinText();
  halves.Append(r->GetPostalCodeElementList(entry, 4).JoinText());
  // A result other than 0 means the mask failed. Clearing the code keeps whatever was written so
  // far from being returned or stored below.
  if (context.PostalCodeMask().Apply(halves, code) != 0) code.AssignOrClear(EmptyUniString);
  // An empty result is not stored, so the next call for this entry computes again.
  if (!code.IsEmpty()) {
    const ElementItemList words(r->GetAllocator(), code, kItemPostalCode, 0, DefaultSeparatorSet());
    r->SetPostalCodeElementList(entry, 1, words);
  }
  return code;
}

void BuildPostalCode(const ElementBuilderContext& context, std::uint64_t entry,
                     ElementItemList& out) {
  SetSingleItem(ComputePostalCode(context, entry), kItemPostalCode, out);
}

void BuildPostalCodeAndList4(const ElementBuilderContext& context, std::uint64_t entry,
                             const UniString& separator, ElementItemList& out) {
  BuildPostalCode(context, entry, out);
  // The entry is checked again because BuildPostalCode reports a bad index only by an empty list,
  // and the list access below needs a valid one.
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry >= r->GetPostalCodeCount()) return;
  const UniString second = r->GetPostalCodeElementList(entry, 4).JoinText();
  if (second.IsEmpty()) return;
  // Without a complete code, list 4 stands alone and gets no separator. With code "12345",
  // separator " " and list 4 "678", the list is "12345", " ", "678".
  if (out.Count() != 0) out.AppendValue(separator, kItemSeparator, 0);
  out.AppendValue(second, kItemPostalCode, 0);
}

void BuildPostalCodeByVariant(const ElementBuilderContext& context, std::uint64_t entry,
                              std::uint64_t variant, ElementItemList& out) {
  switch (variant) {
    case 1:
      return BuildPostalCode(context, entry, out);
    case 2:
      return BuildPostalCodeWithParts(context, entry, out);
    case 3:
      return BuildPostalCodeAndList4(context, entry, SeparatorSpace(), out);
    case 4:
    case 5: {
      out.Clear();
      const AddressRecord* r = context.Address();
      if (r == nullptr) return;
      // The delivery service found at the level is the one whose parts are
      // written.
      const std::uint64_t service = r->FindDeliveryServiceEntryByLevel(variant == 4 ? 1 : 2, false);
      // Returning here drops the postal code too, even if the entry has one. The not-found value
      // must be tested before it is used as an index for the part count.
      if (service == AddressRecord::kNotFound || r->GetDeliveryServicePartCount(service) == 0) {
        return;
      }
      BuildDeliveryServiceParts(context, service, out);
      // The code is built in a list of its own because a builder empties the list it is given,
      // which would lose the delivery-service parts already in `out`.
      ElementItemList code(out.GetAllocator());
      BuildPostalCodeWithParts(context, entry, code);
      out.AppendItems(code, EmptyUniString);
      return;
    }
    default:
      out.Clear();
  }
}

}  // namespace QV
