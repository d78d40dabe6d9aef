// The house-number rules of the Japanese processor: the block number and
// the house number (番地 and 号, often digits with a dash) are rearranged
// between the street entries; an all-digit street may be the number part
// of the level-1 street, two number levels one dashed number, or a number
// that belongs to the block area.

#include "processors/base/EntryErasers.h"
#include "processors/countries/jpn/CountryProcessorJPN.h"
#include "processors/countries/jpn/JapaneseRuleSupport.h"
#include "processors/countries/jpn/JapaneseTexts.h"
#include "refdata/IdSet.h"

namespace QV {

using namespace JapaneseRules;

bool CountryProcessorJPN::RuleSplitStreetParts(CandidateRecord& c, std::uint64_t s1) {
  if (IsJapaneseRuleBlocked(c, kSplitStreetParts)) return false;
  const UniString part = PartText(c, s1, true);
  CandidateRecord* n = AppendJapaneseRuleCopy(c, kSplitStreetParts);
  if (n == nullptr) return true;
  n->AddStreet(part);
  n->ClearStreetParts(s1);
  return ApplyCandidateRulesGuarded(*n);
}

bool CountryProcessorJPN::RuleNumberStreetAndBlock(CandidateRecord& c, std::uint64_t s1,
                                                   std::uint64_t l2, std::uint64_t l3) {
  if (IsJapaneseRuleBlocked(c, kNumberStreetAndBlock)) return false;
  const UniString t = StreetText(c, s1);
  if (!DigitsOnly(t)) return false;

  // The number is the house number of the level-1 street.
  CandidateRecord* n1 = AppendJapaneseRuleCopy(c, kNumberStreetAndBlock);
  if (n1 == nullptr) return true;
  n1->ClearStreetEntry(s1);
  SetPartNumber(*n1, s1, n1->AddStreetPart(s1, 0, 0), t);
  if (ApplyCandidateRulesGuarded(*n1)) return true;

  // The street is the lower number level under a new, empty level 1.
  if (c.GetStreetCount() == 1) {
    CandidateRecord* n2 = AppendJapaneseRuleCopy(c, kNumberStreetAndBlock);
    if (n2 == nullptr) return true;
    n2->SetStreetLevel(s1, 2);
    n2->AddStreetEntry(0x41, 0, 0);
    n2->SortStreetEntriesByLevel();
    if (ApplyCandidateRulesGuarded(*n2)) return true;
  }

  // The block area belongs to the number, unless it is a known name.
  if (!Exists(l3)) return false;
  const UniString lt = LocalityText(c, l3, false);
  {
    IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
    if (KnownWithPrefix(ids, "3_", lt, 3)) return false;
  }
  if ((lt.GetClassFlags() & CC_HAN) == 0 && JapaneseTexts::Starts(lt, u"AZA")) return false;
  CandidateRecord* n3 = AppendJapaneseRuleCopy(c, kNumberStreetAndBlock);
  if (n3 == nullptr) return true;
  SetPartNumber(*n3, s1, n3->AddStreetPart(s1, 0, 0), t);
  SetStreetList(*n3, s1, 2, lt);
  n3->RemoveLocalityEntry(l3);
  // The district is found again: the removal may have moved it.
  if (Exists(l2)) {
    const std::uint64_t district = Locality(*n3, 2);
    if (Exists(district)) n3->SetLocalityLevel(district, 3);
  }
  if (ApplyCandidateRulesGuarded(*n3)) return true;
  if (!JapaneseTexts::Has(lt, u"条")) c.m_bActive = 0;
  return false;
}

bool CountryProcessorJPN::RuleJoinNumberLevels(CandidateRecord& c, std::uint64_t s1,
                                               std::uint64_t s2) {
  if (IsJapaneseRuleBlocked(c, kJoinNumberLevels)) return false;
  const UniString t1 = StreetText(c, s1);
  const UniString t2 = StreetText(c, s2);
  const UniString p = PartText(c, s1, true);
  if (!DigitsOnly(t1) || !DigitsOnly(t2)) return false;
  // A number that is also the sub-building's number is not joined.
  if (DigitsOnly(p) && c.GetSubBuildingCount() != 0 &&
      c.GetSubBuildingTokenInfo3(0) == c.GetStreetTokenInfo3(s1)) {
    const UniString b = c.GetSubBuildingElementList(0, 1).JoinText();
    if (DigitsOnly(b)) return false;
    if (c.GetSubBuildingPartCount(0) != 0 && c.AreSubBuildingElementsEmpty(0)) return false;
  }
  CandidateRecord* n = AppendJapaneseRuleCopy(c, kJoinNumberLevels);
  if (n == nullptr) return true;
  UniString joined(t2);
  if (!p.IsEmpty()) {
    joined.AppendAscii("-");
    joined.Append(p);
  }
  n->ClearStreetEntry(s2);
  n->ClearStreetParts(s1);
  SetPartNumber(*n, s2, n->AddStreetPart(s2, 0, 0), joined);
  n->SetStreetLevel(s1, 2);
  n->SetStreetLevel(s2, 1);
  n->SortStreetEntriesByLevel();
  n->CopySeparatorCodes();
  n->SetSeparatorCode(c.GetSeparatorCode(0), 4);
  return ApplyCandidateRulesGuarded(*n);
}

bool CountryProcessorJPN::RuleNumberStreetToPart(CandidateRecord& c, std::uint64_t s1,
                                                 std::uint64_t s2) {
  if (IsJapaneseRuleBlocked(c, kNumberStreetToPart)) return false;
  const UniString t = StreetText(c, s2);
  if (!DigitsOnly(t)) return false;
  CandidateRecord* n = AppendJapaneseRuleCopy(c, kNumberStreetToPart);
  if (n == nullptr) return true;
  const std::uint64_t s = Exists(s1) ? s1 : n->AddStreetEntry(0x41, 0, 1);
  SetPartNumber(*n, s, n->AddStreetPart(s, 0, 0), t);
  EraseStreetEntry(*n, s2);
  return ApplyCandidateRulesGuarded(*n);
}

}  // namespace QV
