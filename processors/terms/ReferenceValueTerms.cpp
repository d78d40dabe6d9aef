// Search terms from the composed province values of the reference data, and
// the level of a locality named in a reference entry's lookup text.

#include "processors/base/CountryProcessor.h"
#include "processors/search/LookupTextLists.h"
#include "processors/terms/TermTextRoles.h"

namespace QV {

void CountryProcessor::SetTermFromReferenceValue(SearchTerm& term, const UniString& value) {
  term.Reset();
  FullText(term).AssignOrClear(value);
  ToUpperIfLower(FullText(term));
  StringList parts(m_pAllocator);
  const UniString underscore = UniString::ConstructFromUnitsCountedWithAllocator(
      m_pAllocator, u"_", 1);
  if (parts.SplitTrimmed(value, underscore) < 4) {
    SetStatus(kProcessorLimitReached);
    return;
  }
  const StringList::Node* part = parts.GetHead();
  const UniString& before = part->text;
  const UniString& name = part->next->text;
  const UniString& after = part->next->next->text;
  UniString tail(m_pAllocator, part->next->next->next->text);
  // The descriptor-word texts: before the name into the leading alternates,
  // after it into the trailing ones.
  if (!before.IsEmpty()) {
    PreDescriptor(term).Assign(before);
    SplitStreetDescriptorWords(term.m_usLeadingDescriptorAlt, term.m_usLeadingQualifierAlt,
                               PreDescriptor(term), term.m_i64Kind);
  }
  TermText(term).AssignOrClear(name);
  UniString normalised(m_pAllocator, name);  // the normaliser works on its input
  m_elementNormalizer.NormalizeField(NormalizedText(term), normalised,
                                     static_cast<std::int32_t>(term.m_i64Kind));
  if (!after.IsEmpty()) {
    PreDescriptor(term).Assign(after);
    SplitStreetDescriptorWords(term.m_usTrailingDescriptorAlt, term.m_usTrailingQualifierAlt,
                               PreDescriptor(term), term.m_i64Kind);
  }
  if (!tail.IsEmpty()) {
    tail.TrimIfSpaced();
    TailText(term).AssignOrClear(tail);
    if (!TailText(term).IsEmpty()) {
      ToUpperIfLower(TailText(term));
      VariantText(term).Assign(TailText(term));
    } else {
      EmptyText(VariantText(term));
    }
  }
  ComposeVariantTexts(term, VariantText(term));
  // The keys carry the name in their name part: its combined form with the
  // variant ("ONTARIO^ON|ONT^"), else the name itself. Without it the keys
  // held no name (only a descriptor, or nothing), and the scorer, which
  // Canada's province terms go through, had nothing to compare.
  if (term.m_usNamePart.IsEmpty()) {
    term.m_usNamePart.AssignOrClear(term.m_usNameVariant.IsEmpty() ? TermText(term)
                                                                   : term.m_usNameVariant);
  }
  term.ComposeKeys(kTermProvince, m_eCountry);
}

std::int32_t CountryProcessor::FindLocalityLevelInReference(UniString& text,
                                                            std::int64_t& levelIndex,
                                                            std::uint32_t lookupId) {
  levelIndex = 0;
  if (lookupId == 0 || !ReadLocalityText(lookupId, m_usLocalityLookupText) ||
      m_usLocalityLookupText.IsEmpty()) {
    EmptyText(m_usLocalityLookupText);
    return 0;
  }
  StringList entries(m_pAllocator);
  StringList codes(m_pAllocator);
  if (!SplitLookupText(m_usLocalityLookupText, entries, codes)) {
    SetStatus(kProcessorLimitReached);
    return 0;
  }
  ToUpperIfLower(text);
  StringList::Node* entry = entries.GetHead();
  for (StringList::Node* code = codes.GetHead(); code != nullptr && entry != nullptr;
       code = code->next, entry = entry->next) {
    ToUpperIfLower(entry->text);
    const std::uint32_t digit = CodeChar(code->text, 1);
    if (CodeChar(code->text, 0) != u'L' || digit < u'1' || digit > u'6') continue;
    if (code->text.GetCharLength() <= 5) {
      m_bErrorByte = 1;
      SetStatus(kProcessorLimitReached);
      return 0;
    }
    UniString prepared(m_pAllocator, entry->text);
    prepared.NormalizeForCompare(false);
    if (ScoreElementTexts(kTermLocality, kTermLocality, text, prepared, 0) > 0) {
      levelIndex = static_cast<std::int64_t>(digit - u'1');
    }
  }
  return 0;
}

}  // namespace QV
