// RomanizationOutput: the result buffer of a script conversion pass.
//
// A romanisation pass reads the string's units and writes its result into a
// new block taken from the string's own allocator, sized once for the
// longest result the pass can give (`limit` units and the terminator). Every
// write is checked against that limit: a write past it is dropped, so no
// rule of a pass can overrun the block. Install() terminates the result and
// puts the block in place of the string's buffer (the old heap block goes
// back to the allocator, the character length moves by the change in units);
// a block that was never installed is given back by the destructor.
//
//     RomanizationOutput out(text, 4ull * text.GetUnitLength());
//     out.PutAscii("TH");
//     return out.Install();                 // 155 when the length changed
//
// Sizes are 64-bit; a limit beyond what a string may hold is refused with
// OutOfMemoryException before anything is changed, as is a refused
// allocation.

#ifndef QV_TEXT_ROMANIZATIONOUTPUT_H
#define QV_TEXT_ROMANIZATIONOUTPUT_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/Exceptions.h"
#include "text/CharClass.h"
#include "text/UniString.h"

namespace QV {

class RomanizationOutput {
 public:
  RomanizationOutput(UniString& text, std::uint64_t limit)
      : m_text(text), m_allocator(text.GetAllocator()), m_limit(limit) {
    const std::uint64_t bytes = limit * 2 + 2;
    if (limit > UniString::kMaxUnitLength) {
      throw ZBRL::Exception::OutOfMemoryException(m_allocator->GetName(), bytes);
    }
    m_capacity = static_cast<std::uint32_t>(bytes);
    m_units = static_cast<char16_t*>(ZBRL::Allocate(m_allocator, bytes));
  }
  ~RomanizationOutput() {
    if (m_units != nullptr) m_allocator->Free(m_units, m_capacity);
  }
  RomanizationOutput(const RomanizationOutput&) = delete;
  RomanizationOutput& operator=(const RomanizationOutput&) = delete;

  // Appends one unit; false (nothing written) when the limit is reached.
  bool Put(char16_t unit) {
    if (m_size >= m_limit) return false;
    m_units[m_size++] = unit;
    return true;
  }
  // Appends the letters of a terminated 8-bit text; returns how many were
  // written.
  std::uint32_t PutAscii(const char* letters) {
    std::uint32_t written = 0;
    for (; *letters != 0 && Put(static_cast<unsigned char>(*letters)); ++letters) ++written;
    return written;
  }
  // Appends the units of a terminated 16-bit text; returns how many were
  // written.
  std::uint32_t PutUnits(const char16_t* units) {
    std::uint32_t written = 0;
    for (; *units != 0 && Put(*units); ++units) ++written;
    return written;
  }

  std::uint32_t Size() const { return static_cast<std::uint32_t>(m_size); }
  bool IsFull() const { return m_size >= m_limit; }
  // The last unit written, 0 when nothing is.
  char16_t Back() const { return m_size == 0 ? 0 : m_units[m_size - 1]; }
  // The unit written at `index`, 0 when none is.
  char16_t At(std::uint32_t index) const { return index < m_size ? m_units[index] : 0; }
  // Replaces the last unit written; nothing when none is.
  void ReplaceLast(char16_t unit) {
    if (m_size != 0) m_units[m_size - 1] = unit;
  }
  // Removes the last n units (all of them when fewer were written).
  void DropLast(std::uint32_t n) { m_size = n >= m_size ? 0 : m_size - n; }

  // Terminates the result and installs it as the string's text. Returns 155
  // when the number of units changed, else 0.
  int Install() {
    const std::uint32_t before = m_text.GetUnitLength();
    const std::uint32_t size = Size();
    m_units[size] = 0;
    char16_t* units = m_units;
    m_units = nullptr;
    m_text.InstallPassBuffer(units, m_capacity, size);
    return size != before ? 155 : 0;
  }
  // Install(), then the closing step of the passes whose result is upper
  // case (RecomputeAndUpperCase, below). Returns Install's status.
  int InstallUpperCase();

 private:
  UniString& m_text;
  ZBRL::Allocator* m_allocator;
  std::uint64_t m_limit;
  std::uint64_t m_size = 0;
  std::uint32_t m_capacity = 0;
  char16_t* m_units = nullptr;
};

// A unit counts as lower-case when its class word has CC_LOWER; the 0 unit
// does not.
inline bool IsLowerCaseUnit(char16_t unit) {
  return unit != 0 && (CharClassTable[unit] & CC_LOWER) != 0;
}

// The lower-case form of an upper-case Latin letter that a romanisation
// writes: A-Z, the Latin-1 capitals, and the capitals with macron, caron,
// circumflex and diaeresis of the romanisation tables. Any other unit is
// returned as it is.
inline char16_t LowerRomanLetter(char16_t unit) {
  if ((unit >= u'A' && unit <= u'Z') || (unit >= 0x00C0 && unit <= 0x00DE && unit != 0x00D7)) {
    return static_cast<char16_t>(unit + 0x20);
  }
  switch (unit) {
    case 0x010C: case 0x012A: case 0x014C: case 0x015C: case 0x0160: case 0x017D: case 0x1E52:
      return static_cast<char16_t>(unit + 1);
    case 0x0178:
      return 0x00FF;
    default:
      return unit;
  }
}

// Writes the upper-case letters of a table entry: the first in lower case
// when `firstLower`, every further one in lower case when `restLower`.
// Returns the number of units written.
inline std::uint32_t PutCased(RomanizationOutput& out, const char16_t* letters, bool firstLower,
                              bool restLower) {
  std::uint32_t written = 0;
  for (bool first = true; *letters != 0; ++letters, first = false) {
    const bool lower = first ? firstLower : restLower;
    if (!out.Put(lower ? LowerRomanLetter(*letters) : *letters)) break;
    ++written;
  }
  return written;
}

// Upper-cases a romanised text by its class flags: only a non-empty text
// with lower-case letters, as a whole (ToUpperRange when a unit from U+0100
// on is present, else ToUpper).
inline void UpperCaseRomanized(UniString& text) {
  if (text.IsEmpty() || (text.GetClassFlags() & CC_LOWER) == 0) return;
  if ((text.GetClassFlags() & CC_NON_LATIN1) != 0) {
    text.ToUpperRange(0, -1);
  } else {
    text.ToUpper();
  }
}

// The closing step of the passes whose result is upper case: the class
// flags and the character length are recomputed from the units, then the
// text is upper-cased (UpperCaseRomanized).
inline void RecomputeAndUpperCase(UniString& text) {
  text.RecomputeLengthsAndFlags();
  UpperCaseRomanized(text);
}

inline int RomanizationOutput::InstallUpperCase() {
  const int status = Install();
  RecomputeAndUpperCase(m_text);
  return status;
}

}  // namespace QV

#endif  // QV_TEXT_ROMANIZATIONOUTPUT_H
