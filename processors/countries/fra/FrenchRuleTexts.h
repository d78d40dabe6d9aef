// Text and entry helpers of the French country rules: entry texts read as
// the rules need them, word tests and the small literal texts. Every
// reader takes an entry index that may be 255 (none) or past the count and
// then gives an empty text; nothing here writes into a candidate.
//
// Thread-safety: stateless.

#ifndef QV_PROCESSORS_COUNTRIES_FRA_FRENCHRULETEXTS_H
#define QV_PROCESSORS_COUNTRIES_FRA_FRENCHRULETEXTS_H

#include <cstdint>

#include "processors/candidates/CandidateRecord.h"
#include "processors/rules/CandidateRuleTexts.h"
#include "processors/terms/TermBase.h"
#include "text/CharClass.h"
#include "text/UniString.h"
#include "text/UniStringClassTests.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV::FrenchRuleText {

using RuleTexts::HasWhiteSpace;
using RuleTexts::JoinedWithBlank;
using RuleTexts::WithoutBlanks;

constexpr std::uint64_t kNone = 255;
// Level flags of entries the rules add.
constexpr std::uint32_t kRuleLevel1 = 0x41;
constexpr std::uint32_t kRuleLevel2 = 0x42;
constexpr std::uint32_t kResidueFlags = 0x80000000u;

inline UniString Ascii(ZBRL::Allocator* allocator, const char* text) {
  UniString out(allocator);
  out.AppendAscii(text);
  return out;
}

inline UniString Upper(const UniString& text) {
  UniString out(text);
  ToUpperIfLower(out);
  return out;
}

inline bool IsAsciiDigitUnit(std::uint32_t cp) { return cp >= u'0' && cp <= u'9'; }
inline bool EndsWithDigit(const UniString& t) {
  return !t.IsEmpty() && IsAsciiDigitUnit(t.CodePointAt(static_cast<std::int32_t>(t.GetCharLength()) - 1));
}
inline bool BeginsWithDigit(const UniString& t) {
  return !t.IsEmpty() && IsAsciiDigitUnit(t.FirstCodePoint());
}
inline bool HoldsAsciiDigit(const UniString& t) {
  for (std::uint32_t k = 0; k < t.GetCharLength(); ++k) {
    if (IsAsciiDigitUnit(t.CodePointAt(static_cast<std::int32_t>(k)))) return true;
  }
  return false;
}
// Not empty, of the digit class, every character a digit.
inline bool IsDigitText(const UniString& t) {
  return (t.GetClassFlags() & CC_DIGIT) != 0 && IsAllDigitClass(t);
}
// ASCII letters and digits only, at least one of each, a digit last
// ("12B3", "B12"; not "12B", "12", "B-12").
inline bool IsLetterDigitNumberEndingInDigit(const UniString& x) {
  return IsAsciiLettersAndDigits(x) && IsAsciiDigit(x.CodePointAt(x.GetCharLength() - 1));
}

// A French keyword of `kind` (1 street type, 3 building, 4 sub-building).
inline bool IsKeyword(const UniString& word, std::int16_t kind, bool strict) {
  if (word.IsEmpty()) return false;
  UniString w(word);
  return IsElementKeyword(w, Country::kFRA, kind, strict);
}

inline UniString StreetList(const CandidateRecord& c, std::uint64_t s, int e) {
  if (s >= c.GetStreetCount()) return UniString(c.GetAllocator());
  return c.GetStreetElementList(s, e).JoinText();
}
inline UniString BuildingList(const CandidateRecord& c, std::uint64_t b, int e) {
  if (b >= c.GetBuildingCount()) return UniString(c.GetAllocator());
  return c.GetBuildingElementList(b, e).JoinText();
}
inline UniString LocalityList(const CandidateRecord& c, std::uint64_t l, int e) {
  if (l >= c.GetLocalityCount()) return UniString(c.GetAllocator());
  return c.GetLocalityElementList(l, e).JoinText();
}
inline UniString ResidueList(const CandidateRecord& c, std::uint64_t r, int e) {
  if (r >= c.GetResidueCount()) return UniString(c.GetAllocator());
  return c.GetResidueElementList(r, e).JoinText();
}
// The street's text (number written tight when `tight`).
inline UniString StreetText(const CandidateRecord& c, std::uint64_t s, bool withNumber,
                            bool tight) {
  UniString out(c.GetAllocator());
  static_cast<const AddressRecord&>(c).GetStreetText(s, out, withNumber, tight);
  return out;
}
// The street's house number (from its first part, or list 7).
inline UniString HouseNumber(const CandidateRecord& c, std::uint64_t s, bool affixes) {
  UniString out(c.GetAllocator());
  c.GetStreetText(s, out, affixes);
  return out;
}
inline UniString BuildingText(const CandidateRecord& c, std::uint64_t b, bool withNumber,
                              bool tight) {
  UniString out(c.GetAllocator());
  static_cast<const AddressRecord&>(c).GetBuildingText(b, out, withNumber, tight);
  return out;
}
inline UniString SubBuildingText(const CandidateRecord& c, std::uint64_t u, bool withNumber) {
  UniString out(c.GetAllocator());
  static_cast<const AddressRecord&>(c).GetSubBuildingText(u, out, withNumber);
  return out;
}
inline UniString LocalityText(const CandidateRecord& c, std::uint64_t l) {
  UniString out(c.GetAllocator());
  c.GetLocalityText(l, out, false);
  return out;
}
// The comparison form without dots.
inline UniString Normalized(const UniString& text) {
  UniString out(text);
  out.NormalizeForCompare(false);
  return out;
}
// Letters, digits and blanks only, blanks collapsed, trimmed.
inline UniString Reduced(const UniString& text) {
  UniString out(text);
  out.KeepAlphanumerics(false, false);
  return out;
}
// The house number of street `s` becomes `number`, a part being added when
// the street has none.
inline void SetHouseNumber(CandidateRecord& c, std::uint64_t s, const UniString& number) {
  if (s >= c.GetStreetCount()) return;
  candidate_rules::SetHouseNumber(c, s, number);
}
// A residue entry with `text` in list 0 and origin reference `origin`.
inline std::uint64_t AddResidue(CandidateRecord& c, const UniString& text, std::int64_t origin) {
  const std::uint64_t r = c.AddResidueEntry(kResidueFlags, 0);
  c.SetResidueElementListText(r, 0, text);
  c.SetResidueTokenInfo1(r, origin);
  return r;
}

}  // namespace QV::FrenchRuleText

#endif  // QV_PROCESSORS_COUNTRIES_FRA_FRENCHRULETEXTS_H
