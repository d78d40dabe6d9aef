// The Japanese rules that move text between the street entries and the
// localities when the reference data shows that it belongs elsewhere: the
// Kyoto block areas that name a chome before a known block-area name (the
// part before the chome describes the street), a street text that is a
// known area name, and a street text that completes the block area. None
// sends its copy through the rules again; all answer false.

#include "processors/base/EntryErasers.h"
#include "processors/countries/jpn/CountryProcessorJPN.h"
#include "processors/countries/jpn/JapaneseRuleSupport.h"
#include "processors/countries/jpn/JapaneseTexts.h"
#include "refdata/IdSet.h"

namespace QV {

using namespace JapaneseRules;
using JapaneseTexts::FindIn;
using JapaneseTexts::Length;
using JapaneseTexts::Slice;

namespace {

// The street's text has gone elsewhere: a street with number parts keeps
// them (its lists emptied), one without is removed.
void DropStreetText(CandidateRecord& n, std::uint64_t s1) {
  if (s1 >= n.GetStreetCount()) return;
  if (n.GetStreetPartCount(s1) != 0) {
    n.ClearStreetEntry(s1);
  } else {
    EraseStreetEntry(n, s1);
  }
}

}  // namespace

bool CountryProcessorJPN::RuleKyotoChome(CandidateRecord& c, std::uint64_t s1, std::uint64_t l1,
                                         std::uint64_t l3) {
  if (IsJapaneseRuleBlocked(c, kKyotoChome)) return false;
  const UniString city = LocalityText(c, l1, false);
  if (!city.HasSameUnits(JapaneseTexts::Make(m_pAllocator, u"京都市"))) return false;
  if (!HasReferenceTables()) return false;
  IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
  UniString cityKey = FirstForm(city);
  ids.LoadKind(cityKey, 1);

  const UniString b = LocalityText(c, l3, false);
  const std::int32_t n = Length(b);
  const std::int32_t f = FindIn(b, u"丁");
  if (!(f > 2 && f < n - 3 && CharAt(b, f + 1) == u'目')) return false;
  const UniString rest = Slice(b, f + 2, n);
  if (!IsKnownName(ids, rest, 3) || !ids.FindFirstCommon(1, 3)) return false;
  if (KeepCandidatesWithLocality(rest)) return false;

  // The chome number runs back from the 丁 over digits; index 0 stays with
  // the prefix.
  std::int32_t u = f - 1;
  while (u > 0 && IsPlainDigit(b.CodePointAt(u))) --u;
  const UniString chome = Slice(b, u + 1, f + 2);
  UniString prefix = Slice(b, 0, u + 1);

  CandidateRecord* copy = AppendJapaneseRuleCopy(c, kKyotoChome);
  if (copy == nullptr) return false;
  SetLocalityValue(*copy, l3, rest);
  if (!Exists(s1)) {
    copy->AddStreet(prefix);
    return false;
  }
  UniString w = c.GetStreetElementList(s1, 2).JoinText();
  UniString num(m_pAllocator);
  if (!w.IsEmpty() && w.IsAllDigits()) {
    num = w;
    w = UniString(m_pAllocator);
  }
  if (c.GetStreetPartCount(s1) != 0) {
    const UniString part = PartText(c, s1, false);
    if (!part.IsEmpty()) num.Append(part);
  } else {
    copy->AddStreetPart(s1, 0, 0);
  }
  if (!w.IsEmpty()) prefix.Append(w);
  if (!chome.IsEmpty()) prefix.Append(chome);
  SetStreetList(*copy, s1, 2, prefix);
  SetStreetList(*copy, s1, 0, UniString(m_pAllocator));
  if (copy->GetStreetPartCount(s1) != 0) SetPartNumber(*copy, s1, 0, num);
  return false;
}

bool CountryProcessorJPN::RuleStreetToLocality(CandidateRecord& c, std::uint64_t s1,
                                               std::uint64_t l2, std::uint64_t l3) {
  if (IsJapaneseRuleBlocked(c, kStreetToLocality)) return false;
  const UniString t = StreetText(c, s1);
  if (DigitsOnly(t)) return false;
  // The level the reference data knows the text on; with a block area
  // present the rule has no level to offer.
  if (Exists(l3) || !HasReferenceTables()) return false;
  IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
  std::uint32_t level = 0;
  if (IsKnownName(ids, t, 3)) {
    level = 3;
  } else if (Exists(l2)) {
    return false;
  } else if (IsKnownName(ids, t, 2)) {
    level = 2;
  } else {
    return false;
  }
  CandidateRecord* n = AppendJapaneseRuleCopy(c, kStreetToLocality);
  if (n == nullptr) return false;
  n->SetLocalityLevel(n->AddLocality(t, 0), level);
  DropStreetText(*n, s1);
  return false;
}

bool CountryProcessorJPN::RuleMergeStreetIntoBlock(CandidateRecord& c, std::uint64_t s1,
                                                   std::uint64_t l3) {
  if (IsJapaneseRuleBlocked(c, kMergeStreetIntoBlock)) return false;
  const UniString t = StreetText(c, s1);
  const UniString b = LocalityText(c, l3, false);
  if (DigitsOnly(b) && DigitsOnly(t)) return false;
  if (t.IsEmpty() || !HasReferenceTables()) return false;
  UniString joined(b);
  joined.Append(t);
  IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
  UniString key = FirstForm(joined);
  if (!ids.LoadKind(key, 3)) return false;
  CandidateRecord* n = AppendJapaneseRuleCopy(c, kMergeStreetIntoBlock);
  if (n == nullptr) return false;
  n->ClearLocalityEntry(l3);
  SetLocalityValue(*n, l3, joined);
  DropStreetText(*n, s1);
  return false;
}

}  // namespace QV
