// The common part of input and search terms.

#include "processors/terms/TermBase.h"

#include <iterator>

namespace QV {

// Gives input and search terms their common storage and the operations that treat it as a whole.
// The texts are reached through one table of member pointers, which Reset walks to empty them and
// Assign walks to copy them, so a new text needs an entry here or both will pass over it. Codes,
// counts and ranges are outside the table and are handled one by one in both methods. The two free
// functions at the end prepare single texts for comparison.
UniString TermBase::* const TermBase::kTexts[] = {
    &TermBase::m_usEntryText,
    &TermBase::m_usExtraText1,
    &TermBase::m_usWorkingText,
    &TermBase::m_usCleanText,
    &TermBase::m_usNormalizedText,
    &TermBase::m_usExtraText2,
    &TermBase::m_usExtraText3,
    &TermBase::m_usLeadingDescriptor,
    &TermBase::m_usTrailingDescriptor,
    &TermBase::m_usLeadingQualifier,
    &TermBase::m_usTrailingQualifier,
    &TermBase::m_usNamePart,
    &TermBase::m_usNameVariant,
    &TermBase::m_usNameVariant2,
    &TermBase::m_usKey,
    &TermBase::m_usSecondaryKey,
    &TermBase::m_usVariantKey,
    &TermBase::m_usVariantKey2,
    &TermBase::m_usLeadingDescriptorAlt,
    &TermBase::m_usTrailingDescriptorAlt,
    &TermBase::m_usLeadingQualifierAlt,
    &TermBase::m_usTrailingQualifierAlt,
    &TermBase::m_usNamePartAlt,
    &TermBase::m_usAltKey,
    &TermBase::m_usLeadingDescriptorOverride,
    &TermBase::m_usTrailingDescriptorOverride,
    &TermBase::m_usLeadingQualifierOverride,
    &TermBase::m_usTrailingQualifierOverride,
    &TermBase::m_usQualifierText,
    &TermBase::m_usQualifierText2,
    &TermBase::m_usExtraText4,
    &TermBase::m_usExtraText5,
    &TermBase::m_usNumberExtra,
};

// The number extra is missing from the list because its default initialiser builds it from
// m_pAllocator, which is declared first and therefore already set. Part codes start at 0 here but
// become 9 in Reset, so a new term and a reset one differ until keys are composed.
TermBase::TermBase(Allocator* allocator)
    : m_pAllocator(allocator),
      m_usEntryText(allocator),
      m_usExtraText1(allocator),
      m_usWorkingText(allocator),
      m_usCleanText(allocator),
      m_usNormalizedText(allocator),
      m_usExtraText2(allocator),
      m_usExtraText3(allocator),
      m_usLeadingDescriptor(allocator),
      m_usTrailingDescriptor(allocator),
      m_usLeadingQualifier(allocator),
      m_usTrailingQualifier(allocator),
      m_usNamePart(allocator),
      m_usNameVariant(allocator),
      m_usNameVariant2(allocator),
      m_usKey(allocator),
      m_usSecondaryKey(allocator),
      m_usVariantKey(allocator),
      m_usVariantKey2(allocator),
      m_usLeadingDescriptorAlt(allocator),
      m_usTrailingDescriptorAlt(allocator),
      m_usLeadingQualifierAlt(allocator),
      m_usTrailingQualifierAlt(allocator),
      m_usNamePartAlt(allocator),
      m_usAltKey(allocator),
      m_usLeadingDescriptorOverride(allocator),
      m_usTrailingDescriptorOverride(allocator),
      m_usLeadingQualifierOverride(allocator),
      m_usTrailingQualifierOverride(allocator),
      m_ai32PartKinds{},
      m_usQualifierText(allocator),
      m_usQualifierText2(allocator),
      m_usExtraText4(allocator),
      m_usExtraText5(allocator) {}

void TermBase::Reset() {
  for (UniString TermBase::* text : kTexts) {
    if (text != &TermBase::m_usWorkingText) EmptyText(this->*text);
  }
  // With the part texts emptied, each code has to say that its part is absent, and that is 9, not
  // 0.
  for (std::int32_t& code : m_ai32PartKinds) code = 9;
  m_i64ExtraValue1 = 0;
  m_i64ExtraValue2 = 0;
  m_i32DigitCount = 0;
  m_i32MinLetterCount = 0;
  m_i32MaxLetterCount = 0;
  m_i64SectionLow = 0;
  m_i64SectionHigh = 0;
  m_ui32RangeStart = 0;
  m_ui32RangeEnd = 0;
  m_i32RangeCode = 0;
}

void TermBase::Assign(const TermBase& other) {
  // Only the texts need the guard against self-assignment; copying the numbers onto themselves
  // changes nothing. The allocator is not copied, so each term keeps its own.
  if (&other != this) {
    for (UniString TermBase::* text : kTexts) (this->*text).AssignOrClear(other.*text);
  }
  for (std::size_t i = 0; i < std::size(m_ai32PartKinds); ++i) {
    m_ai32PartKinds[i] = other.m_ai32PartKinds[i];
  }
  m_i64ExtraValue1 = other.m_i64ExtraValue1;
  m_i64ExtraValue2 = other.m_i64ExtraValue2;
  m_i32DigitCount = other.m_i32DigitCount;
  m_i32MinLetterCount = other.m_i32MinLetterCount;
  m_i32MaxLetterCount = other.m_i32MaxLetterCount;
  m_i64SectionLow = other.m_i64SectionLow;
  m_i64SectionHigh = other.m_i64SectionHigh;
  m_ui32RangeStart = other.m_ui32RangeStart;
  m_ui32RangeEnd = other.m_ui32RangeEnd;
  m_i32RangeCode = other.m_i32RangeCode;
}

// The order matters: signs turned into blanks can form runs or stand at the ends, so collapsing
// and trimming come last. "SMITH-, JONES" first gets three blanks in a row and ends as "SMITH
// JONES".
void BlankForComparison(UniString& text) {
  for (char16_t unit : {u',', u';', u'-', u'_', u'\''}) {
    if (text.FindChar(unit, 0) >= 0) text.ReplaceCodePoint(unit, u' ');
  }
  CollapseBlanks(text);
  text.TrimIfSpaced();
}

int ToUpperIfLower(UniString& text) {
  if (text.IsEmpty() || (text.GetClassFlags() & CC_LOWER) == 0) return 0;
  // The flags describe the whole text, so a single character above U+00FF sends all of it through
  // the full mapping, its Latin letters included.
  if ((text.GetClassFlags() & CC_NON_LATIN1) != 0) {
    text.ToUpperRange(0, -1);
  } else {
    text.ToUpper();
  }
  return 1;
}

}  // namespace QV
