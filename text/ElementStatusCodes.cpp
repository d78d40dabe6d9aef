// ElementStatusCodes: digit strings of the result fields
// "AddressResolutionCode" and "ExtElementStatus".

#include "text/ElementStatusCodes.h"

#include <cstring>

#include "text/CodePointPredicates.h"

namespace QV {

// Keeps two fixed-length strings of hexadecimal digits that are written and read one position at a
// time and handed out whole as UniStrings. Both strings share the same file-local helpers, which
// do the range checks and the conversion between values and characters, so the member functions
// only choose the string. Every write stores a printable digit below the terminator, so the
// strings remain zero-terminated through any sequence of calls. The character lookups at the end
// use tables of their own and do not touch a record.
static constexpr char kAllZero[] = "00000000000000000000";
// The constructors and resets copy this array whole, terminator included, so its size must equal
// that of the members.
static_assert(sizeof kAllZero == ElementStatusCodes::kDigitCount + 1);

// The hexadecimal digit the record writes: 'A'-'F' for 10-15, unlike the
// status-code table.
static char HexDigitOf(std::uint16_t value) {
  if (value <= 9) return static_cast<char>('0' + value);
  if (value <= 15) return static_cast<char>('A' + (value - 10));
  return '0';
}

// Any byte that is no hexadecimal digit reads as 0.
static int ValueOfHexDigit(char c) {
  const int value = HexDigitValue(static_cast<unsigned char>(c));
  return value < 0 ? 0 : value;
}

static bool SetDigit(char* digits, std::uint32_t position, std::uint16_t value) {
  // Position 20 holds the terminator and nothing lies beyond the string.
  if (position >= ElementStatusCodes::kDigitCount) return false;
  // The result reports only whether the position was valid: a value of 300 at position 3 stores
  // '0' and still answers true.
  digits[position] = HexDigitOf(value);
  return true;
}

static int GetDigit(const char* digits, std::uint32_t position) {
  if (position >= ElementStatusCodes::kDigitCount) return 0;
  return ValueOfHexDigit(digits[position]);
}

static bool AnyByteSet(const char* digits) {
  // The loop includes the terminator, so it looks at 21 bytes. A '0' character is a nonzero byte,
  // so a string of zeros counts as set.
  for (std::uint32_t i = 0; i <= ElementStatusCodes::kDigitCount; ++i) {
    if (digits[i] != 0) return true;
  }
  return false;
}

ElementStatusCodes::ElementStatusCodes(ZBRL::Allocator* allocator)
    : m_allocator(allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator()) {
  std::memcpy(m_digits1, kAllZero, sizeof kAllZero);
  std::memcpy(m_digits2, kAllZero, sizeof kAllZero);
}

ElementStatusCodes::ElementStatusCodes(ZBRL::Allocator* allocator,
                                       const ElementStatusCodes& source)
    : m_allocator(allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator()) {
  std::memcpy(m_digits1, source.m_digits1, sizeof m_digits1);
  std::memcpy(m_digits2, source.m_digits2, sizeof m_digits2);
}

// The new record shares the source's allocator pointer, so that allocator must outlive both.
ElementStatusCodes::ElementStatusCodes(const ElementStatusCodes& source)
    : ElementStatusCodes(source.m_allocator, source) {}

ElementStatusCodes& ElementStatusCodes::operator=(const ElementStatusCodes& source) {
  Assign(source);
  return *this;
}

void ElementStatusCodes::Assign(const ElementStatusCodes& source) {
  // Copying an array onto itself with memcpy is undefined, hence the early return.
  if (&source == this) return;
  std::memcpy(m_digits1, source.m_digits1, sizeof m_digits1);
  std::memcpy(m_digits2, source.m_digits2, sizeof m_digits2);
}

bool ElementStatusCodes::SetDigit1(std::uint32_t position, std::uint16_t value) {
  return SetDigit(m_digits1, position, value);
}

bool ElementStatusCodes::SetDigit2(std::uint32_t position, std::uint16_t value) {
  return SetDigit(m_digits2, position, value);
}

int ElementStatusCodes::GetDigit1(std::uint32_t position) const {
  return GetDigit(m_digits1, position);
}

int ElementStatusCodes::GetDigit2(std::uint32_t position) const {
  return GetDigit(m_digits2, position);
}

void ElementStatusCodes::ResetDigits1() { std::memcpy(m_digits1, kAllZero, sizeof kAllZero); }

void ElementStatusCodes::ResetDigits2() { std::memcpy(m_digits2, kAllZero, sizeof kAllZero); }

UniString ElementStatusCodes::GetDigits1() const {
  // No length is passed, so the conversion relies on the terminator in the digit string.
  return UniString::ConstructFromTextWithAllocator(m_allocator, m_digits1, kCharsetLatin1);
}

UniString ElementStatusCodes::GetDigits2() const {
  return UniString::ConstructFromTextWithAllocator(m_allocator, m_digits2, kCharsetLatin1);
}

bool ElementStatusCodes::HasText1() const { return AnyByteSet(m_digits1); }

bool ElementStatusCodes::HasText2() const { return AnyByteSet(m_digits2); }

// Unlike HasText1, this compares with the character '0' and leaves out the terminator, so a
// freshly reset string gives false.
bool ElementStatusCodes::HasNonZeroDigit1() const {
  for (std::uint32_t i = 0; i < kDigitCount; ++i) {
    if (m_digits1[i] != '0') return true;
  }
  return false;
}

char StatusCodeChar(std::uint32_t value) {
  // The size less one leaves out the literal's terminator, giving 14 valid values: 10 maps to 'C',
  // 13 to 'F', and 14 is out of range.
  return value < sizeof kStatusCodeChars - 1 ? kStatusCodeChars[value] : '\0';
}

char16_t StatusCodeUnit(std::uint32_t value) {
  // Going through unsigned char keeps the conversion to 16 bits free of sign extension where char
  // is signed.
  return static_cast<char16_t>(static_cast<unsigned char>(StatusCodeChar(value)));
}

char DigitCharUpTo6(std::uint32_t value) {
  return value < sizeof kDigitCharsUpTo6 - 1 ? kDigitCharsUpTo6[value] : '\0';
}

}  // namespace QV
