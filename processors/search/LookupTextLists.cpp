// The entries and codes of a reference lookup text.

#include "processors/search/LookupTextLists.h"

namespace QV {

bool SplitLookupText(const UniString& text, StringList& entries, StringList& codes) {
  UniString before(text.GetAllocator());
  UniString after(text.GetAllocator());
  const UniString mark = UniString::ConstructFromUnitsCountedWithAllocator(
      text.GetAllocator(), u"\u00A4", 1);
  const UniString bar =
      UniString::ConstructFromUnitsCountedWithAllocator(text.GetAllocator(), u"|", 1);
  text.SplitAtString(mark, before, after);
  entries.SplitTrimmed(before, bar);
  codes.SplitTrimmed(after, bar);
  // Only the counts are compared: "A|B¤L1|P1" gives two and two, "A|B¤L1" fails with two and one.
  // Both lists stay filled on failure, so callers must check the result before pairing by
  // position.
  return entries.GetCount() == codes.GetCount();
}

}  // namespace QV
