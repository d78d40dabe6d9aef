// Small text tests and word cuts that the country rules share: digit and
// letter classes of a whole text, the upper-cased form of a text, taking
// the first or last blank-separated word of a text, and the search of a
// text in the input's address lines.
//
// Thread-safety: pure functions of their arguments.

#ifndef QV_PROCESSORS_COUNTRYRULETEXTS_H
#define QV_PROCESSORS_COUNTRYRULETEXTS_H

#include <cstdint>

#include "model/AddressRecord.h"
#include "processors/rules/RuleTextTests.h"
#include "text/CharClass.h"
#include "text/UniString.h"

namespace QV::country_rules {

// True when some character of `text` has the digit class.
inline bool HasDigitClass(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    if ((CharClassOf(text.CodePointAt(static_cast<std::int32_t>(i))) & CC_DIGIT) != 0) return true;
  }
  return false;
}

// True when `text` is not empty and every character has the digit class.
inline bool IsAllDigitClass(const UniString& text) {
  if (text.IsEmpty()) return false;
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    if ((CharClassOf(text.CodePointAt(static_cast<std::int32_t>(i))) & CC_DIGIT) == 0) return false;
  }
  return true;
}

// True when some character is an upper-case or lower-case letter.
inline bool HasLetterClass(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    const std::uint32_t cls = CharClassOf(text.CodePointAt(static_cast<std::int32_t>(i)));
    if ((cls & (CC_UPPER | CC_LOWER)) != 0) return true;
  }
  return false;
}

// True when some character lies above U+00FF.
inline bool HasNonLatin1(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    if (text.CodePointAt(static_cast<std::int32_t>(i)) > 0xFF) return true;
  }
  return false;
}

// True when some character is a CJK ideograph (the unified blocks, their
// extensions and the compatibility block).
inline bool HasCjkIdeograph(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    const std::uint32_t cp = text.CodePointAt(static_cast<std::int32_t>(i));
    if ((cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
        (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0x20000 && cp <= 0x3134F)) {
      return true;
    }
  }
  return false;
}

// An ASCII text on `allocator`.
inline UniString Ascii(ZBRL::Allocator* allocator, const char* text) {
  UniString out(allocator);
  out.AppendAscii(text);
  return out;
}

// True when element list 0 of some delivery-address line, formatted line or
// the complete address of the record contains `text`.
inline bool InputLinesContain(const AddressRecord& input, const UniString& text) {
  for (std::uint64_t i = 0; i < input.deliveryAddressLineEntries.Count(); ++i) {
    if (input.GetDeliveryAddressLineElementList(i, 0).JoinText().Find(text, 0) >= 0) return true;
  }
  for (std::uint64_t i = 0; i < input.formattedAddressLineEntries.Count(); ++i) {
    if (input.GetFormattedAddressLineElementList(i, 0).JoinText().Find(text, 0) >= 0) return true;
  }
  return input.addressCompleteEntries.Count() != 0 &&
         input.GetAddressCompleteElementList(0, 0).JoinText().Find(text, 0) >= 0;
}

// A copy of `text`, upper-cased when it holds lower-case letters.
inline UniString Upper(const UniString& text) {
  UniString out(text);
  out.ToUpper();
  return out;
}

// The text before the first blank; `text` keeps what stands after it. A
// text without a blank is the word itself and becomes empty.
inline UniString TakeFirstWord(UniString& text) { return UniString::TakeHeadAt(u' ', text); }
// The text after the last blank; `text` keeps what stands before it.
inline UniString TakeLastWord(UniString& text) { return UniString::TakeTailAt(u' ', text); }

// Appends `word` to `text` with one blank between them (none when either
// side is empty or already has one at the junction).
inline void AppendWord(UniString& text, const UniString& word) {
  text.AppendWithSeparator(word, u' ');
}

}  // namespace QV::country_rules

#endif  // QV_PROCESSORS_COUNTRYRULETEXTS_H
