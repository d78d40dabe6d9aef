// The unit-entry test of the follow-up walks.

#include "processors/search/UnitEntryLookup.h"

#include "refdata/LookupString.h"

namespace QV {

// Reads the lookup text of one id, splits it at U+00A4 into address and codes, and accepts it only
// when the codes hold U or B and the address holds each non-empty part.
bool IsUnitEntryOfStreet(const DatabaseTables& tables, const AddressDatabaseFile* file,
                         std::uint32_t id, UniString& lookupText,
                         const UniString* const (&parts)[3]) {
  ZBRL::Allocator* allocator = lookupText.GetAllocator();
  if (id == 0 || file == nullptr) {
    lookupText.AssignUnits(nullptr, 0);
    return false;
  }
  lookupText.AssignOrClear(ReadLookupString(allocator, tables.cache, file->View<LookupSlot>(13),
                                            file->View<std::uint8_t>(10), id,
                                            file->GetTextEncoding()));
  if (lookupText.IsEmpty()) return false;
  UniString separator(allocator);
  separator.AssignUnits(u"\u00A4", 1);
  UniString address(allocator);
  UniString codes(allocator);
  // Without a separator the codes are emptied, so the next test rejects the text.
  if (!lookupText.SplitAtString(separator, address, codes)) codes.AssignUnits(nullptr, 0);
  if (codes.FindChar(u'U', 0) < 0 && codes.FindChar(u'B', 0) < 0) return false;
  // Empty parts ask for nothing: with all three empty, the codes alone decide.
  for (const UniString* part : parts) {
    if (!part->IsEmpty() && address.Find(*part, 0) < 0) return false;
  }
  return true;
}

}  // namespace QV
