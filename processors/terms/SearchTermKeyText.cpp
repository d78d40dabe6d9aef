// The key text of a search term taken from a record of '_'-separated fields.

#include "processors/terms/SearchTerm.h"
#include "text/constants/CountryIndex.h"

namespace QV {

// Cuts a search term's entry text out of an upper-cased '_'-separated record, or takes plain text
// whole, and derives the key, normalized and trailing texts from it. SetText hands text holding
// '_' to SetFromRecord, which runs SetFromRecordRange without a trailing part; both paths reset
// the term, fill m_usWorkingText and m_usEntryText and end in BuildKeyText, which reads those two.
// TakeField takes the position of the separator before a field, -1 for the first, and returns that
// of the next separator, negative after the last field; an empty field leaves the destination as
// it was.
std::int32_t SearchTerm::TakeField(std::int32_t start, const UniString& text,
                                   UniString& destination) {
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  const std::int32_t found = start + 1 < length ? text.FindChar(u'_', start + 1) : -1;
  if (found < 0) {
    // The last field runs to the end of the text: for "A_BC" and start 1, 4 - 1 - 1 = 2 characters
    // are taken.
    if (length - start != 1) {
      destination = UniString::ConstructRight(text, length - start - 1);
      if (length - start - 1 <= 0) destination.AssignUnits(nullptr, 0);
    }
  } else if (found - start > 1) {
    destination.AssignSubstring(text, start + 1, found - start - 1);
  }
  return found;
}

void SearchTerm::SetFromRecord(const UniString& record, std::int32_t n) {
  SetFromRecordRange(record, n, -1);
}

void SearchTerm::SetText(const UniString& text, std::int32_t n) {
  if (text.FindChar(u'_', 0) >= 0) {
    SetFromRecord(text, n);
    return;
  }
  Reset();
  if (&text != &m_usWorkingText) m_usWorkingText.AssignOrClear(text);
  ToUpperIfLower(m_usWorkingText);
  m_usEntryText.AssignOrClear(m_usWorkingText);
  m_usEntryText.TrimIfSpaced();
  BuildKeyText();
}

void SearchTerm::SetFromRecordRange(const UniString& record, std::int32_t n, std::int32_t m) {
  Reset();
  if (&record != &m_usWorkingText) m_usWorkingText.AssignOrClear(record);
  ToUpperIfLower(m_usWorkingText);
  // Starting at -1 makes field 0 begin at character 0. For "A_B_C" and n = 1 the loop stops at
  // position 1, and TakeField yields "B" and returns 3.
  std::int32_t p = -1;
  bool present = true;
  for (std::int32_t i = 0; i < n && present; ++i) {
    p = m_usWorkingText.FindChar(u'_', p + 1);
    // A record with fewer fields has no field n.
    present = p >= 0;
  }
  if (present) {
    p = TakeField(p, m_usWorkingText, m_usEntryText);
    if (m >= 0 && !m_usWorkingText.EndsWithAscii("_")) {
      for (std::int32_t k = n + 1; k < m && p >= 0; ++k) p = m_usWorkingText.FindChar(u'_', p + 1);
      // The position is compared with the field number, as the records
      // of the matching steps are laid out.
      if (p >= 0 && p >= m) {
        m_usTrailingText.AssignSubstring(m_usWorkingText, p + 1, -1);
        m_usWorkingText.Truncate(p);
      }
    }
  }
  m_usEntryText.TrimIfSpaced();
  BuildKeyText();
}

void SearchTerm::BuildKeyText() {
  ToUpperIfLower(m_usEntryText);
  m_usKeyText.AssignOrClear(m_usWorkingText);
  // Street and locality keys lose the separators, so "A_B" becomes "AB"; for other kinds it
  // becomes "A B" with surplus blanks removed.
  if (m_i64Kind == kTermStreet || m_i64Kind == kTermLocality) {
    if (m_usKeyText.FindChar(u'_', 0) >= 0) m_usKeyText.RemoveCodePoint(u'_');
  } else {
    if (m_usKeyText.FindChar(u'_', 0) >= 0) m_usKeyText.ReplaceCodePoint(u'_', u' ');
    m_usKeyText.TrimIfSpaced();
    CollapseBlanks(m_usKeyText);
  }
  ToUpperIfLower(m_usKeyText);

  // The number is separated in a copy because the unseparated entry text is still needed to find
  // and replace the same passage in the key text.
  UniString separated(m_pAllocator, m_usEntryText);
  if (separated.SeparateTrailingNumber()) {
    if (!m_usKeyText.IsEmpty() && !m_usEntryText.IsEmpty() &&
        (m_usKeyText.GetClassFlags() & CharClassOf(m_usEntryText.FirstCodePoint())) ==
            CharClassOf(m_usEntryText.FirstCodePoint())) {
      m_usKeyText.ReplaceAll(m_usEntryText, separated);
    }
    m_usEntryText = separated;
  }

  // A Canadian street with two qualifiers whose key text ends with the first is rebuilt as entry
  // text, first qualifier, second qualifier. This has to precede the normalizing below, which
  // reads the key text.
  if (m_i32Country == Country::kCAN && m_i64Kind == kTermStreet && !m_usQualifierText.IsEmpty() &&
      !m_usQualifierText2.IsEmpty() && !m_usEntryText.IsEmpty() &&
      m_usKeyText.EndsWith(m_usQualifierText)) {
    m_usKeyText = m_usEntryText;
    m_usKeyText.AppendWithSeparator(m_usQualifierText, u' ');
    m_usKeyText.AppendWithSeparator(m_usQualifierText2, u' ');
  }

  const std::int32_t field = static_cast<std::int32_t>(m_i64Kind);
  m_Normalizer.NormalizeField(m_usNormalizedText, m_usKeyText, field);
  m_Normalizer.NormalizeField(m_usCleanText, m_usEntryText, field);

  if (!m_usTrailingText.IsEmpty()) {
    m_usTrailingText.TrimIfSpaced();
    ToUpperIfLower(m_usTrailingText);
    BlankForComparison(m_usTrailingText);
  }
}

}  // namespace QV
