// TermBase: what every term of a country processor has, the input terms of
// the term rows and the search terms alike: its texts, the five parts of its
// composed key (A leading qualifier, B leading descriptor, C name, D trailing
// descriptor, E trailing qualifier) with their alternates and overrides, the
// composed keys, eight part codes and three letter and digit counts.
//
//     InputTerm& term = row.AppendNew();       // all texts empty
//     term.m_usEntryText.Assign(value);
//     term.Reset();                            // empty again; codes 9
//
// Every text lives on the term's allocator. Reset empties every text but the
// working text and keeps their buffers, so a reused term allocates only when
// a text outgrows its buffer.
//
// Thread-safety: a term belongs to one processor.

#ifndef QV_PROCESSORS_TERMBASE_H
#define QV_PROCESSORS_TERMBASE_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

// The kind of an input or search term and of the element its words belong
// to; IsElementKeyword takes the kind + 1.
enum TermKind : std::int32_t {
  kTermStreet = 0,
  kTermDeliveryService = 1,
  kTermBuilding = 2,
  kTermSubBuilding = 3,
  kTermOrganization = 4,
  kTermLocality = 5,
  kTermProvince = 6,
  kTermPostalCode = 7,
};

class TermBase {
 public:
  using Allocator = ZBRL::Allocator;

  // All texts empty on `allocator`; part codes, values and counts 0.
  explicit TermBase(Allocator* allocator);
  virtual ~TermBase() = default;
  TermBase(const TermBase&) = delete;
  TermBase& operator=(const TermBase&) = delete;

  // Empties every text but the working text; part codes 9; extra values and
  // counts 0.
  virtual void Reset();

  // Copies the texts (nothing for the term itself), the part codes, the
  // extra values and the counts.
  void Assign(const TermBase& other);

  Allocator* GetAllocator() const { return m_pAllocator; }

  // ---- Keys (TermKeys.cpp) ---------------------------------------------------

  // Composes m_usKey ("A_B_C_D_E"), m_usVariantKey, m_usVariantKey2,
  // m_usSecondaryKey and m_usAltKey from the five parts, sets the part
  // codes and, in row 0, the letter and digit counts. `row` is the term row
  // (0 street ... 6 province, 8 second locality form).
  void ComposeKeys(std::int64_t row, std::int32_t country);

  // The readings of prefix + pattern + suffix: with `firstOnly` the first
  // reading assigned to `output` (closed by "^^", see the key rules), else
  // every reading appended with U+00AC between them. The first three groups
  // of a pattern give all their alternatives, later ones only their first;
  // with `skipMarked` an alternative ended by a group's second '^' is left
  // out. A group without its ')' gives nothing.
  void ExpandPattern(UniString& output, const UniString& prefix, const UniString& pattern,
                     const UniString& suffix, int depth, bool firstOnly, bool skipMarked) const;

  // Every reading of a composed key whose name field holds a pattern, each a
  // whole key, separated by U+00AC; a first reading that still holds '('
  // is dropped.
  void ExpandKeyPattern(UniString& output, const UniString& key) const;

  // Adds the digit and letter counts of one part text (per group of
  // alternatives: the most digits, the fewest and the most letters).
  void AddPartCounts(const UniString& part);

  // The counts of one text, or of two: the larger digit count, the smaller
  // and the larger letter count.
  void SetCountsFromTexts(const UniString& text, const UniString& second);

  // When an override (a text starting with '@') is active, rebuilds m_usKey
  // from the overrides and parts and empties the secondary and second
  // variant keys.
  void BuildOverrideKey();

  Allocator* m_pAllocator;
  UniString m_usEntryText;
  UniString m_usExtraText1;
  UniString m_usWorkingText;
  UniString m_usCleanText;
  UniString m_usNormalizedText;
  UniString m_usExtraText2;
  UniString m_usExtraText3;
  UniString m_usLeadingDescriptor;   // key part B
  UniString m_usTrailingDescriptor;  // key part D
  UniString m_usLeadingQualifier;    // key part A
  UniString m_usTrailingQualifier;   // key part E
  UniString m_usNamePart;            // key part C
  UniString m_usNameVariant;
  UniString m_usNameVariant2;
  UniString m_usKey;
  UniString m_usSecondaryKey;
  UniString m_usVariantKey;
  UniString m_usVariantKey2;
  UniString m_usLeadingDescriptorAlt;
  UniString m_usTrailingDescriptorAlt;
  UniString m_usLeadingQualifierAlt;
  UniString m_usTrailingQualifierAlt;
  UniString m_usNamePartAlt;
  UniString m_usAltKey;
  UniString m_usLeadingDescriptorOverride;
  UniString m_usTrailingDescriptorOverride;
  UniString m_usLeadingQualifierOverride;
  UniString m_usTrailingQualifierOverride;
  // Entries 0 to 4 belong to key parts A to E; 9 means the part is absent.
  std::int32_t m_ai32PartKinds[8];
  UniString m_usQualifierText;
  UniString m_usQualifierText2;
  UniString m_usExtraText4;
  UniString m_usExtraText5;
  std::int64_t m_i64ExtraValue1 = 0;
  std::int64_t m_i64ExtraValue2 = 0;
  std::int32_t m_i32DigitCount = 0;
  std::int32_t m_i32MinLetterCount = 0;
  std::int32_t m_i32MaxLetterCount = 0;
  // The section range of a Taiwanese street term (lower and upper section
  // number; 0 when absent).
  std::int64_t m_i64SectionLow = 0;
  std::int64_t m_i64SectionHigh = 0;
  // A kilometre range read from the term's text: its start and end in
  // metres (0 when absent) and the code its comparison with another term's
  // range gave (0 none, 4 outside, 7 outside in an interactive mode, 13
  // inside).
  std::uint32_t m_ui32RangeStart = 0;
  std::uint32_t m_ui32RangeEnd = 0;
  std::int32_t m_i32RangeCode = 0;
  // The extra of the term's house number (what follows the number itself);
  // no step fills it yet.
  UniString m_usNumberExtra{m_pAllocator};

 private:
  // The texts in declaration order, the working text among them.
  static UniString TermBase::* const kTexts[];
};

// True when both texts have the same length and the same UTF-16 units.
inline bool SameUnits(const UniString& a, const UniString& b) {
  if (a.GetUnitLength() != b.GetUnitLength()) return false;
  for (std::uint32_t i = 0; i < a.GetUnitLength(); ++i) {
    if (a.GetUnits()[i] != b.GetUnits()[i]) return false;
  }
  return true;
}

// Collapses every run of blanks into one blank.
inline void CollapseBlanks(UniString& text) {
  if (text.FindChar(u' ', 0) >= 0) text.CollapseRuns(u' ');
}

// The comparison blanking of element values: ',', ';', '-', '_' and the
// apostrophe become blanks, blank runs collapse, the ends are trimmed.
void BlankForComparison(UniString& text);

// Empties a text in place, keeping its buffer.
inline void EmptyText(UniString& text) { text.AssignUnits(nullptr, 0); }

// Upper-cases a text that holds lower-case letters: the full mapping when it
// holds a character above U+00FF, else the Latin one. Returns 1 when it
// changed something, 0 when the text had no lower-case letter.
int ToUpperIfLower(UniString& text);

}  // namespace QV

#endif  // QV_PROCESSORS_TERMBASE_H
