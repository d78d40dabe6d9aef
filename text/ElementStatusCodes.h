// ElementStatusCodes: the two strings of status digits of a result address,
// and the status-digit character tables.
//
// Each string holds twenty characters and a terminating 0 byte, one
// hexadecimal status digit per address element position (positions 0-19,
// chosen by the processors and the result writer). The first string is read
// out as the result field "AddressResolutionCode", the second as
// "ExtElementStatus". Both start as twenty '0'.
//
//     ElementStatusCodes codes(allocator);
//     codes.SetDigit1(3, 12);                 // "000C0000000000000000"
//     int v = codes.GetDigit1(3);             // 12
//     UniString text = codes.GetDigits1();    // on `allocator`
//
// The record writes hexadecimal digits 'A'-'F' for 10-15; the tables
// StatusCodeChar and StatusCodeUnit have no 'A' or 'B' (10 and 11 are 'C'
// and 'D' there). Both forms are read by hosts and are kept as they are.
//
// A position outside 0-19 is never written: the setters then change nothing
// and answer false, the getters answer 0.
//
// Thread-safety: no lock; a record belongs to its owner's address record.

#ifndef QV_TEXT_ELEMENTSTATUSCODES_H
#define QV_TEXT_ELEMENTSTATUSCODES_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

class ElementStatusCodes {
 public:
  static constexpr std::uint32_t kDigitCount = 20;

  // Both strings twenty '0'; `allocator` (the default allocator when null)
  // builds the strings GetDigits1 and GetDigits2 hand out.
  explicit ElementStatusCodes(ZBRL::Allocator* allocator);
  // A copy of both strings of `source` with `allocator` (CopyConstruct).
  ElementStatusCodes(ZBRL::Allocator* allocator, const ElementStatusCodes& source);
  // A copy with the source's allocator.
  ElementStatusCodes(const ElementStatusCodes& source);
  // Assign: copies both strings; the allocator stays.
  ElementStatusCodes& operator=(const ElementStatusCodes& source);

  // Copies both strings of `source` (nothing on self-assignment); the
  // allocator stays.
  void Assign(const ElementStatusCodes& source);

  // Writes the digit of `value` at `position`: 0-9 as '0'-'9', 10-15 as
  // 'A'-'F', any other value as '0'. True when written (position 0-19).
  bool SetDigit1(std::uint32_t position, std::uint16_t value);
  bool SetDigit2(std::uint32_t position, std::uint16_t value);
  // The value of the digit at `position`: '0'-'9' give 0-9, 'A'-'F' and
  // 'a'-'f' give 10-15, anything else (and a position outside 0-19) 0.
  int GetDigit1(std::uint32_t position) const;
  int GetDigit2(std::uint32_t position) const;
  // The string becomes twenty '0' again.
  void ResetDigits1();
  void ResetDigits2();
  // The string as a UniString (ISO-8859-1, charset code 9) on the record's
  // allocator.
  UniString GetDigits1() const;
  UniString GetDigits2() const;
  // True when any of the 21 bytes is not 0 (so for every built record).
  bool HasText1() const;
  bool HasText2() const;
  // True when any of the twenty characters of the first string is not '0'.
  bool HasNonZeroDigit1() const;

  // The zero-terminated strings themselves.
  const char* GetText1() const { return m_digits1; }
  const char* GetText2() const { return m_digits2; }
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }

 private:
  ZBRL::Allocator* m_allocator;
  char m_digits1[kDigitCount + 1];
  char m_digits2[kDigitCount + 1];
};

// The status-digit characters "0123456789CDEF" (no 'A' or 'B') and the
// digits "0123456".
inline constexpr char kStatusCodeChars[] = "0123456789CDEF";
inline constexpr char kDigitCharsUpTo6[] = "0123456";

// '0'-'9', 'C', 'D', 'E', 'F' for 0-13; 0 for anything else.
char StatusCodeChar(std::uint32_t value);
// StatusCodeChar as a 16-bit unit.
char16_t StatusCodeUnit(std::uint32_t value);
// '0'-'6' for 0-6; 0 for anything else.
char DigitCharUpTo6(std::uint32_t value);

}  // namespace QV

#endif  // QV_TEXT_ELEMENTSTATUSCODES_H
