// The Japanese rules that ask the reference data which area names exist: a
// district that runs on into the block area is cut where a known district
// ends, a romanised municipality written as the district swaps levels with
// an empty level 1, an unknown four-character district is split in two and
// a trailing 町 leaves a block area whose rest is a known variant name.

#include "processors/countries/jpn/CountryProcessorJPN.h"
#include "processors/countries/jpn/JapaneseRuleSupport.h"
#include "processors/countries/jpn/JapaneseTexts.h"
#include "refdata/IdSet.h"

namespace QV {

using namespace JapaneseRules;
using JapaneseTexts::Length;
using JapaneseTexts::Slice;

namespace {

// Moves the last character of `from` to the front of `to`.
void MoveLastCharacter(UniString& from, UniString& to) {
  const std::int32_t n = Length(from);
  if (n == 0) return;
  to.PrependN(Slice(from, n - 1, n), -1);
  from.Truncate(n - 1);
}

// Marks `n` once more with the rule's bit: open and one level deeper.
void MarkAgain(CandidateRecord& n, Id id) {
  n.m_aui64RuleSets[kRuleSet] |= Value(id);
  n.m_bActive = 1;
  n.m_ui64RuleDepth += 1;
}

}  // namespace

bool CountryProcessorJPN::RuleResplitLocalities(CandidateRecord& c, std::uint64_t s1,
                                                std::uint64_t l1, std::uint64_t l2,
                                                std::uint64_t l3) {
  if (IsJapaneseRuleBlocked(c, kResplitLocalities)) return false;
  if (!HasReferenceTables()) return false;
  IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
  UniString municipality = FirstForm(LocalityText(c, l1, false));
  const bool k1 = ids.LoadKind(municipality, 1);

  if (!Exists(l3) && k1 && Exists(l2) && !Exists(s1)) {
    // A district that runs on into the block area.
    UniString d = LocalityText(c, l2, false);
    UniString whole = FirstForm(d);
    if (ids.LoadKind(whole, 2)) return false;
    UniString tail(m_pAllocator);
    CandidateRecord* n1 = nullptr;
    bool districtFound = false;
    while (Length(d) > 2) {
      MoveLastCharacter(d, tail);
      if (IsKnownName(ids, d, 2)) {
        districtFound = true;
        if (ids.FindFirstCommon(1, 2)) {
          n1 = AppendJapaneseRuleCopy(c, kResplitLocalities);
          if (n1 == nullptr) return false;
          n1->SetLocalityLevel(n1->AddLocality(d, 0), 2);
          c.m_bActive = 0;
        }
        break;
      }
    }
    // The block-area name: the tail after a known district (tested whole
    // first), else what is left of the district, shortened from its end.
    UniString m = districtFound ? tail : d;
    UniString moved(m_pAllocator);
    bool move = !districtFound;
    while (Length(m) > 1) {
      if (move) MoveLastCharacter(m, moved);
      move = true;
      if (!IsKnownName(ids, m, 3) || !ids.FindFirstCommon(1, 3)) continue;
      if (n1 != nullptr) {
        n1->RemoveLocalityEntry(l2);
      } else {
        CandidateRecord* n2 = AppendJapaneseRuleCopy(c, kResplitLocalities);
        if (n2 == nullptr) return false;
        n2->GetLocalityElementList(l2, 1).Clear();
      }
      CandidateRecord& last = m_addedCandidates[m_addedCandidates.Count() - 1];
      MarkAgain(last, kResplitLocalities);
      last.SetLocalityLevel(last.AddLocality(m, 0), 3);
      if (!moved.IsEmpty()) last.AddStreet(moved);
      c.m_bActive = 0;
      break;
    }
    return false;
  }

  if (Exists(l3) && !Exists(l2) && k1) {
    // A block area that runs on into the house number.
    UniString b = LocalityText(c, l3, false);
    if (IsKnownName(ids, b, 3)) return false;
    UniString f = Exists(s1) ? c.GetStreetElementList(s1, 2).JoinText() : UniString(m_pAllocator);
    while (Length(b) > 2) {
      MoveLastCharacter(b, f);
      if (!IsKnownName(ids, b, 3) || !ids.FindFirstCommon(1, 3)) continue;
      if (!KeepCandidatesWithLocality(b)) {
        CandidateRecord* n3 = AppendJapaneseRuleCopy(c, kResplitLocalities);
        if (n3 == nullptr) return false;
        SetLocalityValue(*n3, l3, b);
        if (!Exists(s1)) {
          n3->AddStreet(f);
        } else if (!f.IsEmpty()) {
          SetStreetList(*n3, s1, 2, f);
          SetStreetList(*n3, s1, 0, UniString(m_pAllocator));
          const std::int32_t fl = Length(f);
          if (n3->GetStreetPartCount(s1) == 0 && IsPlainDigit(f.CodePointAt(fl - 1)) &&
              !IsPlainDigit(f.CodePointAt(0))) {
            SplitStreetHouseNumber(*n3, s1);
          }
        }
      }
      break;
    }
  }
  return false;
}

bool CountryProcessorJPN::RuleSwapCityLevels(CandidateRecord& c, std::uint64_t l1,
                                             std::uint64_t l2) {
  if (IsJapaneseRuleBlocked(c, kSwapCityLevels)) return false;
  UniString t = LocalityText(c, l2, false);
  if (HoldsWide(t)) return false;
  if ((t.GetClassFlags() & CC_LOWER) != 0) t.ToUpper();
  t.NormalizeForCompare(false);
  if ((t.GetClassFlags() & CC_SPACE) != 0) t.RemoveCodePoint(' ');
  if (!HasReferenceTables()) return false;
  IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
  UniString key(m_pAllocator);
  key.AppendAscii("1_ ");
  key.Append(t);
  if (!ids.LoadKind(key, 1)) return false;
  CandidateRecord* n = AppendJapaneseRuleCopy(c, kSwapCityLevels);
  if (n == nullptr) return true;
  n->SetLocalityLevel(l2, 1);
  n->SetLocalityLevel(l1, 2);
  n->SortLocalityEntriesByLevel();
  // A municipality name that is no district name as well: the given
  // reading cannot be right.
  if (!key.IsEmpty()) key.SetCodePointAt(0, '2');
  if (!ids.LoadKind(key, 2)) c.m_bActive = 0;
  return ApplyCandidateRulesGuarded(*n);
}

bool CountryProcessorJPN::RuleDropMachiSuffix(CandidateRecord& c, std::uint64_t l3) {
  if (IsJapaneseRuleBlocked(c, kDropMachiSuffix)) return false;
  UniString t = LocalityText(c, l3, true);
  if (!HoldsWide(t) || !JapaneseTexts::Ends(t, u"町")) return false;
  t.Truncate(Length(t) - 1);
  IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
  if (!KnownWithPrefix(ids, "3_~", t, 3)) return false;
  CandidateRecord* n = AppendJapaneseRuleCopy(c, kDropMachiSuffix);
  if (n == nullptr) return true;
  SetLocalityValue(*n, l3, t);
  return ApplyCandidateRulesGuarded(*n);
}

bool CountryProcessorJPN::RuleSplitFourCharDistrict(CandidateRecord& c, std::uint64_t l2) {
  if (IsJapaneseRuleBlocked(c, kSplitFourCharDistrict)) return false;
  const UniString t = LocalityText(c, l2, true);
  if (Length(t) != 4) return false;
  if (HasReferenceTables()) {
    IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
    UniString key = NormalizeForLookup(t);
    if (ids.LoadKind(key, 2)) return false;
  }
  CandidateRecord* n = AppendJapaneseRuleCopy(c, kSplitFourCharDistrict);
  if (n == nullptr) return true;
  SetLocalityValue(*n, l2, Slice(t, 0, 2));
  n->AddStreet(Slice(t, 2, 4));
  return ApplyCandidateRulesGuarded(*n);
}

}  // namespace QV
