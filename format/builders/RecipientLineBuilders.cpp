// Recipient-line builder (see RecipientLineBuilders.h).
#include "format/builders/RecipientLineBuilders.h"

#include "format/builders/BuilderConventions.h"
#include "format/builders/CompoundNameBuilders.h"
#include "format/builders/ContactBuilders.h"
#include "format/builders/LevelEntries.h"

namespace QV {

using namespace LevelEntries;

// The list is emptied before the lookup, so an absent contact leaves no items from an earlier
// call.
void BuildContactList8ByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                              ElementItemList& out) {
  out.Clear();
  const std::uint64_t entry = ContactAt(context, mask);
  if (entry == kAbsent) return;
  out.AppendValue(context.Address()->GetContactElementList(entry, 8).JoinText(), kItemContact, 0);
}

// Forwards to the builder that codes 3, 8 and 13 use, so both ways give the same items.
void BuildOrganizationList4ForResult(const ElementBuilderContext& context, std::uint64_t entry,
                                     ElementItemList& out) {
  BuildOrganizationList4(context, entry, out);
}

// Codes 1 to 15 form a table of three levels by five forms and are all answered in the first
// switch; the second switch sees only 0 and codes from 16 up. Entries are passed on without a
// check for kAbsent, so the called builders must accept it.
void BuildRecipientItems(const ElementBuilderContext& context, std::uint32_t code,
                         ElementItemList& out) {
  out.Clear();
  if (code >= 1 && code <= 15) {
    static constexpr std::uint32_t kLevelOfRow[3] = {1, 2, 4};
    // The quotient picks the level and the remainder the form. Code 12 gives 11 / 5 = 2, mask 4,
    // and 11 % 5 = 1, the organisation name.
    const std::uint32_t mask = kLevelOfRow[(code - 1) / 5];
    switch ((code - 1) % 5) {
      case 0:
        return BuildContactByLevel(context, mask, out);
      case 1:
        return BuildOrganizationName(context, OrganizationAt(context, mask), out);
      case 2:
        return BuildOrganizationList4(context, OrganizationAt(context, mask), out);
      case 3:
        return BuildContactList8ByLevel(context, mask, out);
      default:
        return BuildContactList9(context, ContactAt(context, mask), out);
    }
  }
  switch (code) {
    case 16:
      return BuildContactList9AndNameByLevel(context, 1, out);
    case 17:
      return BuildContactList9AndNameByLevel(context, 2, out);
    case 18:
      return BuildOrganizationNameAndList4ByLevel(context, 1, out);
    case 20:
      return BuildOrganizationsByType(context, 0, out);
    case 21:
      return BuildContactsByType(context, 0, out);
    // `out` was emptied at the top, so a code without a case, such as 19, gives an empty list.
    default:
      return;
  }
}

}  // namespace QV
