// WordFormSet: the written forms of one word position of a word
// standardiser, at most 12, slots 0..count-1 in use. Slot j of consecutive
// positions belongs to one reading of the text.

#ifndef QV_MATCH_STANDARDISE_WORDFORMSET_H
#define QV_MATCH_STANDARDISE_WORDFORMSET_H

#include <cstdint>

#include "match/tables/WordForm.h"

namespace QV {

template <typename Unit>
struct WordFormSetOf {
  static constexpr std::uint64_t kCapacity = 12;

  WordFormOf<Unit> m_aForms[kCapacity];
  std::uint64_t m_ui64Count;

  std::uint64_t Room() const { return m_ui64Count < kCapacity ? kCapacity - m_ui64Count : 0; }

  // Appends a copy of `form`; false (nothing written) when the set is full.
  bool Append(const WordFormOf<Unit>& form) {
    if (m_ui64Count >= kCapacity) return false;
    m_aForms[m_ui64Count++] = form;
    return true;
  }
};

using WordFormSet = WordFormSetOf<std::uint8_t>;
using WordFormSet16 = WordFormSetOf<std::uint16_t>;
using WordFormSet32 = WordFormSetOf<std::uint32_t>;

}  // namespace QV

#endif  // QV_MATCH_STANDARDISE_WORDFORMSET_H
