// WordForm: one written form of a word, the common record of the word
// standardiser, the compare engines and the built-in street-word and
// number-word tables.
//
// A form owns nothing: its text and ending point into the standardiser's
// working text (valid until its next reset) or into constant table texts
// (valid for the life of the process). Copying a form copies the pointers.
// The text is upper case; the words of a form of several words are separated
// by single spaces. WordFormOf<Unit> exists for 8-bit (Latin-1), 16-bit and
// 32-bit units; the tables hold 8-bit forms.

#ifndef QV_MATCH_TABLES_WORDFORM_H
#define QV_MATCH_TABLES_WORDFORM_H

#include <cstdint>

#include "match/tables/NumberFormInfo.h"

namespace QV {

// Bits of m_ui8Flags.
inline constexpr std::uint8_t kWordFormRepeated = 2;  // repeats an earlier form of its set
inline constexpr std::uint8_t kWordFormStandard = 4;  // a lookup by its key yields its group

struct WordFormReference {
  std::int32_t group;
  std::int32_t position;  // 1-based
};

template <typename Unit>
struct WordFormOf {
  std::int32_t m_i32Length;        // units; 0 marks an empty record
  const Unit* m_psText;            // not owned
  std::int32_t m_i32WordClass;     // WordClassCode; 0 none
  std::int32_t m_i32FormKind;      // alternative 1, 3, 5; variants 2, 4, 6; 0 none
  std::uint8_t m_ui8Flags;         // kWordFormRepeated, kWordFormStandard, ...
  std::uint8_t m_ui8SameTextAs;    // earlier form with the same text; 255 none
  std::int32_t m_i32EndingLength;  // units of the detected ending; 0 none
  const Unit* m_psEnding;          // first unit of that ending; null none
  NumberFormInfo m_DictEntry;      // number-form entry, or the not-found record
  std::int32_t m_i32Group;         // street-word group 0..75; -1 none
  std::int32_t m_i32Position;      // 1-based position in the group; -1 none
  std::int32_t m_i32LongShort;     // 1 long, 2 short, 0 none
  WordFormReference m_aRelated[4]; // related forms, (-1, -1) none
  std::uint8_t m_ui8Span;          // following positions that the form covers
};

using WordForm = WordFormOf<std::uint8_t>;
using WordForm16 = WordFormOf<std::uint16_t>;
using WordForm32 = WordFormOf<std::uint32_t>;

// Every field at its none value (flags 4).
template <typename Unit>
inline constexpr WordFormOf<Unit> kEmptyWordFormOf = {
    0,  nullptr, 0,  0,  kWordFormStandard, 255, 0, nullptr, kNumberFormNotFound,
    -1, -1,      0,  {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}, 0};

inline constexpr const WordForm& EmptyWordForm = kEmptyWordFormOf<std::uint8_t>;

}  // namespace QV

#endif  // QV_MATCH_TABLES_WORDFORM_H
