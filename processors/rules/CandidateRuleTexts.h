// Small text and entry helpers shared by the candidate rules that move words
// between elements: joining with one blank, list texts, ASCII character
// tests and the origin values of an entry; reading an element list as one
// text and writing a street's house number.
//
//     UniString name = JoinedWithBlank(street, locality);   // "MAIN ST" + "NORTH"
//     if (IsAsciiDigit(text.CodePointAt(0))) ...
//
// Thread-safety: stateless.

#ifndef QV_PROCESSORS_CANDIDATERULETEXTS_H
#define QV_PROCESSORS_CANDIDATERULETEXTS_H

#include <cstdint>

#include "model/AddressEntries.h"
#include "model/ElementItemList.h"
#include "processors/candidates/CandidateRecord.h"
#include "processors/rules/RuleTextTests.h"
#include "text/CharClass.h"
#include "text/UniString.h"

namespace QV::RuleTexts {

inline bool IsAsciiLower(std::uint32_t cp) { return cp >= u'a' && cp <= u'z'; }
inline bool IsAsciiUpper(std::uint32_t cp) { return cp >= u'A' && cp <= u'Z'; }

// `a` and `b` with one blank between them, none when `a` already ends in a
// blank or either is empty.
inline UniString JoinedWithBlank(const UniString& a, const UniString& b) {
  UniString out(a);
  if (!a.IsEmpty() && !b.IsEmpty() && a.GetUnits()[a.GetUnitLength() - 1] != u' ') {
    out.AppendCodePoint(u' ');
  }
  out.Append(b);
  return out;
}

// True when the text holds a white-space character.
inline bool HasWhiteSpace(const UniString& text) { return (text.GetClassFlags() & CC_SPACE) != 0; }

// True when the text holds an upper- or lower-case letter.
inline bool HasLetter(const UniString& text) {
  return (text.GetClassFlags() & (CC_UPPER | CC_LOWER)) != 0;
}

// True when some item of the list has a non-empty text.
inline bool HoldsText(const ElementItemList& list) { return !list.IsEmpty(); }

// True when the text is not empty and every character is an ASCII digit.
inline bool IsAsciiDigitText(const UniString& text) {
  if (text.IsEmpty()) return false;
  for (std::uint32_t k = 0; k < text.GetCharLength(); ++k) {
    if (!IsAsciiDigit(text.CodePointAt(static_cast<std::int32_t>(k)))) return false;
  }
  return true;
}

// Copies the three origin values of one entry to another.
inline void CopyOrigin(EntryFields& to, const EntryFields& from) {
  to.token1 = from.token1;
  to.token2 = from.token2;
  to.token3 = from.token3;
}

// The text with every blank removed.
inline UniString WithoutBlanks(const UniString& text) {
  UniString out(text);
  out.RemoveCodePoint(u' ');
  return out;
}

}  // namespace QV::RuleTexts

namespace QV::candidate_rules {

// List `e` of street entry `a` as one text.
inline UniString StreetListText(const CandidateRecord& c, std::uint64_t a, int e) {
  return c.GetStreetElementList(a, e).JoinText();
}

// The house number of street `a` becomes `number`: in the first part
// sub-entry's number list, a part being added when the street has none.
inline void SetHouseNumber(CandidateRecord& c, std::uint64_t a, const UniString& number) {
  if (c.GetStreetPartCount(a) == 0) c.AddStreetPart(a, 0, 0);
  c.SetStreetPartElementListText(a, 0, 0, number);
}

inline bool HasCharAboveLatin1(const UniString& text) {
  return (text.GetClassFlags() & CC_NON_LATIN1) != 0;
}

inline bool HasDigit(const UniString& text) { return (text.GetClassFlags() & CC_DIGIT) != 0; }

// True when the candidate carries bit `bit` of rule set `set`.
inline bool CarriesRuleBit(const CandidateRecord& c, int set, int bit) {
  return (c.m_aui64RuleSets[set] >> bit & 1u) != 0;
}

}  // namespace QV::candidate_rules

#endif  // QV_PROCESSORS_CANDIDATERULETEXTS_H
