// Small operations on the processor's shared types.

#include "processors/base/ProcessorUtilities.h"

#include "text/CharClass.h"

namespace QV {

bool HasOnlyDigitClass(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    const std::uint32_t cp = text.CodePointAt(static_cast<std::int32_t>(i));
    // The range test comes first, so CharClassOf is called only with values up to 0xFFFF. For
    // "12A" the loop ends at the third character.
    if (cp > 0xFFFF || (CharClassOf(cp) & CC_DIGIT) == 0) return false;
  }
  return true;
}


void ErasePostalCodeEntry(AddressRecord& record, std::uint64_t i) {
  if (i < record.postalCodeEntries.Count()) record.postalCodeEntries.RemoveAt(i);
}

void AssignTokenCore(ProcessorToken& destination, const ProcessorToken& source) {
  // The check keeps a text from being assigned to itself; for one and the same token the index and
  // flag copies below change nothing.
  if (&destination != &source) destination.m_usText.AssignOrClear(source.m_usText);
  destination.m_ulSourceIndex = source.m_ulSourceIndex;
  destination.m_bWholeTextKey = source.m_bWholeTextKey;
  destination.m_bMarked = source.m_bMarked;
  destination.m_bsCandidates.Assign(source.m_bsCandidates);
}

}  // namespace QV
