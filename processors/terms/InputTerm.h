// InputTerm: a term of the input filed in one of the processor's term rows:
// one element value of the candidates, with its level within its element
// kind, the set of candidates that hold it (bit i for candidate i across the
// processor's two candidate lists), a representative index, a bracket-free
// text, a number text and the number record of the processor's number
// parser. A term shared by several candidates is stored once.
//
//     InputTerm& term = rows[kTermLocality].AppendNew();
//     term.m_i64Level = 3;
//     term.AddNameAlternative(text);            // "a^^", then "a|b^^"
//
// Thread-safety: a term belongs to one processor.

#ifndef QV_PROCESSORS_INPUTTERM_H
#define QV_PROCESSORS_INPUTTERM_H

#include <cstdint>

#include "base/BitSet.h"
#include "processors/terms/NumberRecord.h"
#include "processors/terms/TermBase.h"

namespace QV {

class InputTerm : public TermBase {
 public:
  // An empty term on `allocator`: level 0, 128 clear candidate bits, flags
  // 0, representative index 0, texts empty, the number record fresh, source
  // row 0.
  explicit InputTerm(Allocator* allocator);
  // A copy of `source` on `allocator`.
  InputTerm(Allocator* allocator, const InputTerm& source);
  ~InputTerm() override = default;

  // The TermBase reset; level 0, candidate bits cleared (words kept), flags
  // 0, representative index 0, bracket-free, number and pattern texts emptied (the
  // sixth further text kept), number record reset, source row 0, range
  // texts emptied and their values 0.
  void Reset() override;

  // TermBase::Assign, then level, candidate bits, flags, representative
  // index, the three texts and the two patterns (not for the term itself), number record and
  // source row.
  void Assign(const InputTerm& other);

  // Adds `text` to the name alternatives in m_usNamePartAlt, the list
  // "a|b|c^^": the closing "^^" is moved behind the new alternative. An
  // empty text adds only the separator and the closing mark.
  void AddNameAlternative(const UniString& text);

  // For a locality term of level 3 (source row 5) whose entry text holds a
  // numeral before the chome mark U+4E01 U+76EE: adds the text with the
  // numeral in half-width digits, then (when that replaced something) with
  // full-width digits, as name alternatives.
  void AddChomeDigitForms();

  std::int64_t m_i64Level = 0;
  ZBRL::BitSet m_bsCandidates;
  std::uint8_t m_abFlags[4] = {};
  std::int64_t m_i64RepresentativeIndex = 0;
  UniString m_usBracketFreeText;
  UniString m_usNumberText;
  UniString m_usExtraText6;
  // The two variant patterns of the term's text (the first and second
  // output of the processor's variant-pattern builder).
  UniString m_usPattern1;
  UniString m_usPattern2;
  NumberRecord m_recNumber;
  std::int64_t m_i64SourceRow = 0;
  // 1 while the term may still give its leading words to another element.
  std::uint8_t m_bUnclaimed = 1;
  // Read by the search-term links: a weak term's pair scores lose 50; a
  // term with the re-scoring mark is scored again under a near-exact link.
  std::uint8_t m_bWeak = 0;
  std::uint8_t m_bRescore = 0;
  // Set when a rule-made candidate of the term supports a "%" search token.
  std::uint8_t m_bWildcardSupported = 0;
  // The two number texts of a range term (12 and 14 of "12-14") and their
  // values; empty and 0 for other terms.
  UniString m_usRangeLowText;
  UniString m_usRangeHighText;
  std::uint64_t m_ui64RangeLow = 0;
  std::uint64_t m_ui64RangeHigh = 0;
  // The quality code the section-range comparison gives the term (13: its
  // section lies in the reference's range).
  std::int32_t m_i32QualityCode = 0;
  // How firmly the input names this place: a locality or postal-code term
  // above 2 makes the completion search keep weaker candidates. No step
  // rates a term yet, so every term stays at 0.
  std::uint8_t m_ui8Strength = 0;
  // A unit term: the flag that its attached text is a unit number, and the
  // table code of its designator (1 level, 2 suite) as the input gives it.
  // No step sets them yet.
  std::uint8_t m_bUnitFlag = 0;
  std::int32_t m_i32UnitCode = 0;
  // Set when the term's delivery word was corrected by similarity.
  std::uint8_t m_bCorrected = 0;
  // Set on a Turkish term whose text equals a text of the processor's text
  // groups (CountryProcessor::MarkReferenceTerms); nothing reads it yet.
  std::uint8_t m_bTextGroupMark = 0;
  // The term's flag word (0x4: the term stands for a longer street than
  // its text shows) and its length value, which the complete-locality test
  // compares with a fair street's text. No step sets them yet.
  std::uint32_t m_ui32TermFlags = 0;
  std::int32_t m_i32LengthValue = 0;
};

}  // namespace QV

#endif  // QV_PROCESSORS_INPUTTERM_H
