// What the Japanese candidate rules share: the entry look-ups, the rule
// bits of set 2, texts of entries and the block-area edit. Header of this
// folder only.

#ifndef QV_PROCESSORS_COUNTRIES_JPN_JAPANESERULESUPPORT_H
#define QV_PROCESSORS_COUNTRIES_JPN_JAPANESERULESUPPORT_H

#include <cstdint>

#include "processors/candidates/CandidateRecord.h"
#include "processors/countries/jpn/JapaneseRuleTable.h"
#include "text/CharClass.h"
#include "text/NumeralHelpers.h"
#include "text/UniString.h"

namespace QV::JapaneseRules {

inline constexpr std::uint64_t kNone = AddressRecord::kNotFound;

inline bool Exists(std::uint64_t i) { return i != kNone; }

// The first entry on locality level k (1-3) or street level k (1-2).
inline std::uint64_t Locality(const CandidateRecord& c, int level) {
  return c.FindLocalityEntryByLevel(1u << (level - 1), false);
}
inline std::uint64_t Street(const CandidateRecord& c, int level) {
  return c.FindStreetEntryByLevel(1u << (level - 1), false);
}

// The first word of the candidate's rule set 2.
inline std::uint32_t Set2(const CandidateRecord& c) {
  return static_cast<std::uint32_t>(c.m_aui64RuleSets[kRuleSet]);
}
inline bool HasRule(const CandidateRecord& c, Id id) { return (Set2(c) & Value(id)) != 0; }

// Locality entry i's text, with or without its extra list; empty for none.
inline UniString LocalityText(const CandidateRecord& c, std::uint64_t i, bool withExtra) {
  UniString out(c.GetAllocator());
  if (i < c.GetLocalityCount()) c.GetLocalityText(i, out, withExtra);
  return out;
}
// Street entry i's text (name and number), trimmed.
inline UniString StreetText(const CandidateRecord& c, std::uint64_t i) {
  UniString out(c.GetAllocator());
  if (i < c.GetStreetCount()) c.GetStreetText(i, out, true, false);
  out.TrimSimple();
  return out;
}
// Street entry i's part text (the first part with its affixes, else list 7).
inline UniString PartText(const CandidateRecord& c, std::uint64_t i, bool withAffixes) {
  UniString out(c.GetAllocator());
  if (i < c.GetStreetCount()) c.GetStreetText(i, out, withAffixes);
  return out;
}
inline std::uint64_t Parts(const CandidateRecord& c, std::uint64_t s) {
  return s < c.GetStreetCount() ? c.GetStreetPartCount(s) : 0;
}

// List `list` of entry i becomes the one item `text`.
inline void SetLocalityValue(CandidateRecord& c, std::uint64_t i, const UniString& text) {
  ElementItemList& l = c.GetLocalityElementList(i, 1);
  l.Clear();
  l.AppendValue(text, 0, 0);
}
inline void SetStreetList(CandidateRecord& c, std::uint64_t i, int list, const UniString& text) {
  ElementItemList& l = c.GetStreetElementList(i, list);
  l.Clear();
  if (!text.IsEmpty()) l.AppendValue(text, 0, 0);
}
inline void SetPartNumber(CandidateRecord& c, std::uint64_t s, std::uint64_t j,
                          const UniString& text) {
  ElementItemList& l = c.GetStreetPartElementList(s, j, 0);
  l.Clear();
  if (!text.IsEmpty()) l.AppendValue(text, 0, 0);
}
// The block area of `c` (locality entry l) becomes `text`, on level 3.
inline void SetBlockArea(CandidateRecord& c, std::uint64_t l, const UniString& text) {
  SetLocalityValue(c, l, text);
  c.SetLocalityLevel(l, 3);
}

// A code point above U+00FF; a digit of the class flags.
inline bool HoldsWide(const UniString& t) { return (t.GetClassFlags() & CC_NON_LATIN1) != 0; }
inline bool HoldsDigit(const UniString& t) { return (t.GetClassFlags() & CC_DIGIT) != 0; }
// Digits only: at least one digit and nothing but digits.
inline bool DigitsOnly(const UniString& t) { return !t.IsEmpty() && t.IsAllDigits(); }
inline std::uint32_t CharAt(const UniString& t, std::int32_t i) {
  return i >= 0 && static_cast<std::uint32_t>(i) < t.GetCharLength() ? t.CodePointAt(i) : 0;
}

}  // namespace QV::JapaneseRules

#endif  // QV_PROCESSORS_COUNTRIES_JPN_JAPANESERULESUPPORT_H
