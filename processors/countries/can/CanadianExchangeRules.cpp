// Canadian rules that move numbers and words between the level-1 street and
// the delivery services of levels 1, 2 and 3 (rural and institutional
// lines such as "RR 2 SITE 5 COMP 10", a station beside a street, a civic
// number written after a service).

#include "processors/base/EntryErasers.h"
#include "processors/countries/can/CanadianRuleBits.h"
#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "text/CharClass.h"

namespace QV {

using namespace CanadianRules;

// Rewrites one reading of an address into another by shifting words and numbers between street
// entries and delivery-service entries. Each rule first tests whether it is blocked and whether
// its indexes exist, then appends a copy of the record, edits the copy and returns what
// ApplyCandidateRulesGuarded makes of it. The source record c is switched off, except in one case
// of MoveStreetWordsToDeliveryService. Texts are read from c while the copy changes, so c must
// remain valid after the append.
bool CountryProcessorCAN::TakeHouseNumberFromDeliveryService(CandidateRecord& c,
                                                             std::uint64_t s1, std::uint64_t d2) {
  if (IsRuleBlocked(c, kTakeHouseNumberFromDeliveryService, kSet)) return false;
  if (s1 >= c.GetStreetCount() || d2 >= c.GetDeliveryServiceCount()) return false;
  UniString q(m_pAllocator);
  c.GetDeliveryServiceNumberText(d2, q, true);
  UniString r = ServiceText(c, d2, false);
  // Without a number entry the last word serves: "SITE 5" gives q "5" and leaves "SITE" in r, so
  // the number does not stay in the service text as well.
  if (q.IsEmpty()) q = TakeLast(r);
  if (!q.IsAllDigits()) return false;
  // The service's number is the civic number; the old one joins the name.
  CandidateRecord& n = AppendRuleCopy(c, kTakeHouseNumberFromDeliveryService, kSet);
  c.m_bActive = 0;
  // The folding has to come before AddStreetNumber; in the other order the new number could be
  // folded into the name too.
  n.FoldHouseNumberIntoStreet(s1, true);
  AddStreetNumber(n, s1, q);
  PutService(n, d2, 2, UniString(m_pAllocator));
  PutService(n, d2, 3, UniString(m_pAllocator));
  PutService(n, d2, 1, r);
  n.ClearDeliveryServiceParts(d2);
  return ApplyCandidateRulesGuarded(n);
}

bool CountryProcessorCAN::MergeThirdDeliveryService(CandidateRecord& c, std::uint64_t d2,
                                                    std::uint64_t d4, std::uint64_t s1) {
  if (IsRuleBlocked(c, kMergeThirdDeliveryService, kSet)) return false;
  if (d2 >= c.GetDeliveryServiceCount() || d4 >= c.GetDeliveryServiceCount() || d2 == d4) {
    return false;
  }
  const bool street = s1 < c.GetStreetCount();
  UniString t3 = ServiceText(c, d4, false);
  UniString desc = ServiceList(c, d2, 1);
  UniString num(m_pAllocator);
  CandidateRecord& n = AppendRuleCopy(c, kMergeThirdDeliveryService, kSet);
  c.m_bActive = 0;
  // Three blanks mean four words: "SITE 5 MAPLE ST" splits into SITE, 5 and the rest "MAPLE ST".
  // The words are taken from a copy of t3, because a second word that is not a number falls
  // through to the merge below, which needs t3 whole.
  if (!street && !t3.IsEmpty() && c.GetDeliveryServicePartCount(d4) == 0 && CountBlanks(t3) >= 3) {
    // "SITE 5 MAPLE ST": the third service holds a numbered street.
    UniString rest(t3);
    const UniString w1 = TakeFirst(rest);
    const UniString w2 = TakeFirst(rest);
    if (w2.IsAllDigits()) {
      PutService(n, d2, 1, JoinWithBlank(desc, w1));
      const std::uint64_t s = n.AddStreetEntry(kCreatedLevel1, 0, 0);
      UniString type = UniString::ConstructAfterLast(rest, u' ');
      if (rest.FindChar(u' ', 0) >= 0 && IsCanadianStreetType(Upper(type))) {
        TakeLast(rest);
        PutStreet(n, s, 4, type);
      }
      PutStreet(n, s, 2, rest);
      AddStreetNumber(n, s, w2);
      EraseDeliveryServiceEntry(n, d4);
      return ApplyCandidateRulesGuarded(n);
    }
  }
  // The number of d2 becomes plain words before anything of d4 is added, so that SITE with 5 and
  // COMP with 10 read "SITE 5 COMP 10". Its part is then dropped, or the 5 would be held twice.
  if (c.GetDeliveryServicePartCount(d2) != 0) {
    UniString number(m_pAllocator);
    c.GetDeliveryServiceNumberText(d2, number, false);
    desc = JoinWithBlank(desc, number);
    DropLastServicePart(n, d2);
  }
  if (c.GetDeliveryServicePartCount(d4) != 0) {
    c.GetDeliveryServiceNumberText(d4, num, false);
    // A street that has words but no number takes the number of d4 as its civic number; num is
    // then emptied to keep it out of the description.
    if (street && c.GetStreetPartCount(s1) == 0 &&
        (!c.IsStreetElementListEmpty(s1, 2) || !c.IsStreetElementListEmpty(s1, 3) ||
         !c.IsStreetElementListEmpty(s1, 4))) {
      AddStreetNumber(n, s1, num);
      num.AssignUnits(nullptr, 0);
    }
  }
  desc = JoinWithBlank(desc, t3);
  if (!num.IsEmpty()) {
    desc = JoinWithBlank(desc, num);
  } else if (m_bReferenceHeaderFlag != 0 && c.GetResidueCount() != 0 &&
             c.GetResidueTokenInfo1(0) == c.GetDeliveryServiceTokenInfo1(d4)) {
    // With no number left to append, the first residue entry stands in if its token info equals
    // that of d4. Its list 2 is used, or list 1 when that is empty, and the entry is erased
    // because its words now belong to the service.
    UniString residue = c.GetResidueElementList(0, 2).JoinText();
    if (residue.IsEmpty()) residue = c.GetResidueElementList(0, 1).JoinText();
    desc = JoinWithBlank(desc, residue);
    EraseResidueEntry(n, 0);
  }
  PutService(n, d2, 1, desc);
  EraseDeliveryServiceEntry(n, d4);
  return ApplyCandidateRulesGuarded(n);
}

bool CountryProcessorCAN::SwapStationAndStreet(CandidateRecord& c, std::uint64_t d1,
                                               std::uint64_t s1) {
  if (IsRuleBlocked(c, kSwapStationAndStreet, kSet)) return false;
  if (s1 >= c.GetStreetCount() || d1 >= c.GetDeliveryServiceCount()) return false;
  UniString t = ServiceList(c, d1, 2);
  if (t.IsEmpty()) t = ServiceList(c, d1, 1);
  t = Upper(t);
  if (!t.EqualsAscii("STN") && !t.EqualsAscii("LCD") && !t.EqualsAscii("PDF") &&
      !t.StartsWithAscii("STN") && !t.StartsWithAscii("SUCC")) {
    return false;
  }
  // "SUCC A" on the service line, "RR 2" on the street line: the route is
  // the service, the station its second level.
  CandidateRecord& n = AppendRuleCopy(c, kSwapStationAndStreet, kSet);
  c.m_bActive = 0;
  const std::uint64_t station = n.AddDeliveryServiceEntry(kSecondLevelService);
  PutService(n, station, 1, ServiceText(c, d1, true));
  UniString name = StreetList(c, s1, 2);
  const UniString last = UniString::ConstructAfterLast(name, u' ');
  // "RR 2" splits into RR and the number 2; a lone word, even a number, stays the name.
  if (name.FindChar(u' ', 0) >= 0 && last.IsAllDigits()) {
    TakeLast(name);
    if (n.GetDeliveryServicePartCount(d1) == 0) n.AddDeliveryServicePart(d1);
    n.SetDeliveryServicePartElementListText(d1, 0, 0, last);
  } else {
    // The old parts of d1 belonged to the station; if they stayed, the route would carry the
    // station's number.
    n.ClearDeliveryServiceParts(d1);
  }
  n.SetDeliveryServiceLevelFlags(d1, kCreatedLevel1);
  PutService(n, d1, 2, UniString(m_pAllocator));
  PutService(n, d1, 3, UniString(m_pAllocator));
  PutService(n, d1, 1, name);
  while (n.GetStreetCount() != 0) EraseStreetEntry(n, n.GetStreetCount() - 1);
  return ApplyCandidateRulesGuarded(n);
}

// Moves the words of a street into list 1 of the second-level service. If there is no such
// service, one is added and c stays active, so both readings go on; otherwise the copy replaces c.
bool CountryProcessorCAN::MoveStreetWordsToDeliveryService(CandidateRecord& c,
                                                           std::uint64_t s1) {
  if (IsRuleBlocked(c, kMoveStreetWordsToDeliveryService, kSet)) return false;
  if (s1 >= c.GetStreetCount()) return false;
  std::uint64_t l2 = c.FindDeliveryServiceEntryByLevel(2, false);
  const bool trailing = !c.IsStreetElementListEmpty(s1, 4);
  CandidateRecord* copy = nullptr;
  if (l2 >= c.GetDeliveryServiceCount()) {
    if (trailing) return false;
    copy = &AppendRuleCopy(c, kMoveStreetWordsToDeliveryService, kSet);
    l2 = copy->AddDeliveryServiceEntry(kSecondLevelService);
  } else {
    // List 1 is overwritten at the end, so it must be free or movable: with both lists filled the
    // rule gives up, and with only list 1 filled its text moves to list 2 first.
    if (!c.IsDeliveryServiceElementListEmpty(l2, 2) &&
        !c.IsDeliveryServiceElementListEmpty(l2, 1)) {
      return false;
    }
    copy = &AppendRuleCopy(c, kMoveStreetWordsToDeliveryService, kSet);
    c.m_bActive = 0;
    if (c.IsDeliveryServiceElementListEmpty(l2, 2)) PutService(*copy, l2, 2, ServiceList(c, l2, 1));
  }
  CandidateRecord& n = *copy;
  UniString desc(m_pAllocator);
  if (trailing) {
    UniString name = StreetList(c, s1, 2);
    bool numbered = false;
    // Words pass to the service until one looks like a civic number and has words after it; a
    // number in last place goes to the service too.
    while (!name.IsEmpty()) {
      const UniString w = TakeFirst(name);
      const std::int32_t length = static_cast<std::int32_t>(w.GetCharLength());
      // A digit must come first, and another in last or second-last place: "5", "12" and "12A"
      // fit, "5TH" does not.
      const bool shape = length > 0 && IsDigitCharacter(w.CodePointAt(0)) &&
                         (IsDigitCharacter(w.CodePointAt(length - 1)) ||
                          (length >= 2 && IsDigitCharacter(w.CodePointAt(length - 2))));
      if (shape && !name.IsEmpty()) {
        // "SITE 5 COMP 12A": 5 is the civic number, the rest the name.
        AddStreetNumber(n, s1, w);
        PutStreet(n, s1, 2, name);
        numbered = true;
        break;
      }
      desc = JoinWithBlank(desc, w);
    }
    if (!numbered) {
      desc = JoinWithBlank(desc, StreetList(c, s1, 4));
      desc = JoinWithBlank(desc, StreetList(c, s1, 6));
      EraseStreetEntry(n, n.GetStreetCount() - 1);
    }
  } else {
    UniString street(m_pAllocator);
    c.AddressRecord::GetStreetText(s1, street, false, false);
    street.TrimIfSpaced();
    desc = JoinWithBlank(desc, street);
    EraseStreetEntry(n, n.GetStreetCount() - 1);
  }
  PutService(n, l2, 1, desc);
  return ApplyCandidateRulesGuarded(n);
}

bool CountryProcessorCAN::TakeHouseNumberForDeliveryStreet(CandidateRecord& c, std::uint64_t s1,
                                                           std::uint64_t d2,
                                                           std::int64_t origin) {
  if (IsRuleBlocked(c, kTakeHouseNumberForDeliveryStreet, kSet)) return false;
  if (s1 >= c.GetStreetCount() || d2 >= c.GetDeliveryServiceCount()) return false;
  UniString name = StreetList(c, s1, 2);
  // A name of fewer than three words cannot hold a service word, a number and a street name, so
  // the service is searched instead: "SITE 5 12" gives the number 12 and leaves "SITE 5".
  if (CountBlanks(name) < 2) {
    UniString desc = ServiceList(c, d2, 1);
    if (CountBlanks(desc) < 2) return false;
    const UniString last = TakeLast(desc);
    if (!last.IsAllDigits()) return false;
    CandidateRecord& n = AppendRuleCopy(c, kTakeHouseNumberForDeliveryStreet, kSet);
    c.m_bActive = 0;
    AddStreetNumber(n, s1, last, origin);
    PutService(n, d2, 1, desc);
    return ApplyCandidateRulesGuarded(n);
  }
  // "COMP 10 MAPLE" gives COMP to the service and 10 to the street as its number, and leaves MAPLE
  // as the name.
  const UniString w1 = TakeFirst(name);
  const UniString w2 = TakeFirst(name);
  if (!w2.IsAllDigits()) return false;
  CandidateRecord& n = AppendRuleCopy(c, kTakeHouseNumberForDeliveryStreet, kSet);
  c.m_bActive = 0;
  PutStreet(n, s1, 2, name);
  AddStreetNumber(n, s1, w2, origin);
  PutService(n, d2, 1, JoinWithBlank(ServiceList(c, d2, 1), w1));
  return ApplyCandidateRulesGuarded(n);
}

bool CountryProcessorCAN::UseDeliveryServiceAsStreetName(CandidateRecord& c, std::uint64_t s1,
                                                         std::uint64_t d1) {
  if (IsRuleBlocked(c, kUseDeliveryServiceAsStreetName, kSet)) return false;
  if (s1 >= c.GetStreetCount() || d1 >= c.GetDeliveryServiceCount()) return false;
  UniString street(m_pAllocator);
  c.AddressRecord::GetStreetText(s1, street, false, false);
  if (!street.IsAllDigits()) return false;
  // "12" on the street line, "MAPLE" read as a service: 12 MAPLE.
  CandidateRecord& n = AppendRuleCopy(c, kUseDeliveryServiceAsStreetName, kSet);
  c.m_bActive = 0;
  // The digits become the civic number only if the street has no number part yet; the service's
  // text then replaces them in list 2.
  if (n.GetStreetPartCount(s1) == 0) AddStreetNumber(n, s1, street);
  n.GetStreetElementList(s1, 0).Clear();
  PutStreet(n, s1, 2, ServiceText(c, d1, true));
  EraseDeliveryServiceEntry(n, d1);
  return ApplyCandidateRulesGuarded(n);
}

// Gives up the street and appends its text to the service. The street's content is not tested, so
// the caller must choose a street that may vanish.
bool CountryProcessorCAN::MergeBareStreetIntoDeliveryService(CandidateRecord& c,
                                                             std::uint64_t s1,
                                                             std::uint64_t d2) {
  if (IsRuleBlocked(c, kMergeBareStreetIntoDeliveryService, kSet)) return false;
  if (s1 >= c.GetStreetCount() || d2 >= c.GetDeliveryServiceCount()) return false;
  UniString street(m_pAllocator);
  c.AddressRecord::GetStreetText(s1, street, true, true);
  CandidateRecord& n = AppendRuleCopy(c, kMergeBareStreetIntoDeliveryService, kSet);
  c.m_bActive = 0;
  PutService(n, d2, 1, JoinWithBlank(ServiceText(c, d2, true), street));
  PutService(n, d2, 2, UniString(m_pAllocator));
  PutService(n, d2, 3, UniString(m_pAllocator));
  EraseStreetEntry(n, s1);
  return ApplyCandidateRulesGuarded(n);
}

}  // namespace QV
