// Unit texts of the matching library's three copies.
//
// Every similarity routine exists for 8-bit units (Latin-1 bytes, characters
// above U+00FF written as "_"), 16-bit units (UTF-16 code units) and 32-bit
// units (code points). A unit string is a growable buffer of such units; the
// routines read texts as a pointer and a length in units.
//
//     UnitString8 text(allocator, 1);
//     EncodeUnits8(name, text);                  // Latin-1 bytes of `name`
//     LcsLength(text.Items(), Length(text), ...);
//
// Forms (the written forms of a word list's positions) are read through the
// form helpers below, which only need the members m_i32Length, m_psText and
// m_ui8Flags, so that every routine works on the forms of each width.
//
// Thread-safety: plain functions without state.
#pragma once

#include <cstdint>

#include "base/GrowableBuffer.h"

namespace QV {

using Unit8 = std::uint8_t;
using Unit16 = std::uint16_t;
using Unit32 = std::uint32_t;

using UnitString8 = ZBRL::GrowableBuffer<Unit8>;
using UnitString16 = ZBRL::GrowableBuffer<Unit16>;
using UnitString32 = ZBRL::GrowableBuffer<Unit32>;

// Number of units in use; unit strings of the matching library stay far below
// 2^32 units (callers cut texts long before).
template <typename U>
std::uint32_t Length(const ZBRL::GrowableBuffer<U>& text) {
  return static_cast<std::uint32_t>(text.Count());
}

// Unit i of a text of n units, 0 beyond its end (the terminator of a form).
template <typename U>
std::uint32_t UnitOrZero(const U* units, std::uint32_t n, std::int64_t i) {
  return (i >= 0 && i < static_cast<std::int64_t>(n)) ? static_cast<std::uint32_t>(units[i]) : 0u;
}

// A form is empty when its length is not positive, it has no units or its
// first unit is 0; comparisons of forms refuse such forms with status 11.
template <typename Form>
bool FormIsEmpty(const Form& form) {
  return form.m_i32Length <= 0 || form.m_psText == nullptr || form.m_psText[0] == 0;
}

template <typename Form>
std::uint32_t FormLength(const Form& form) {
  return form.m_i32Length <= 0 ? 0u : static_cast<std::uint32_t>(form.m_i32Length);
}

// A form built for one comparison (a stem, a suffix, two forms joined): its
// length and units, the standard-form flag, no word class and no ending.
template <typename U>
struct BuiltForm {
  std::int32_t m_i32Length = 0;
  const U* m_psText = nullptr;
  std::int32_t m_i32WordClass = 0;
  std::int32_t m_i32FormKind = 0;
  std::uint8_t m_ui8Flags = 0x04;
  std::int32_t m_i32EndingLength = 0;
  const U* m_psEnding = nullptr;
};

}  // namespace QV
