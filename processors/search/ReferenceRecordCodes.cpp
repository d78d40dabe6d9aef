// The split of a coded text into its word and code lists.

#include "processors/search/ReferenceRecordCodes.h"

namespace QV {

void SplitCodedText(const UniString& text, StringList& words, StringList& codes) {
  static const char16_t kCurrency[] = {0x00A4};
  static const char16_t kBar[] = {u'|'};
  ZBRL::Allocator* allocator = words.GetAllocator();
  const UniString currency = UniString::ConstructFromUnitsCountedWithAllocator(allocator, kCurrency, 1);
  const UniString bar = UniString::ConstructFromUnitsCountedWithAllocator(allocator, kBar, 1);
  UniString wordPart(allocator);
  UniString codePart(allocator);
  if (!text.SplitAtString(currency, wordPart, codePart)) {
    wordPart.AssignOrClear(text);
    EmptyText(codePart);
  }
  words.SplitTrimmed(wordPart, bar);
  codes.SplitTrimmed(codePart, bar);
}

}  // namespace QV
