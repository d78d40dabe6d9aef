// Canadian rules for post-office boxes and delivery services: a box or
// service typed on the street line moves into a delivery-service entry,
// general-delivery and second-service texts are split or flattened, and
// entries that are no Canadian delivery service become buildings,
// sub-buildings or streets.

#include "processors/base/EntryErasers.h"
#include "processors/countries/can/CanadianRuleBits.h"
#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"

namespace QV {

using namespace CanadianRules;

namespace {

// A new delivery-service entry with descriptor `word` and, when `number` is
// not empty, a number part holding it.
std::uint64_t AddService(CandidateRecord& c, std::uint32_t flags, const UniString& word,
                         const UniString& number) {
  const std::uint64_t d = c.AddDeliveryServiceEntry(flags);
  PutService(c, d, 1, word);
  // An entry without a number gets no part at all, rather than a part with empty text; the station
  // in "PO BOX 123 STN MAIN" is stored that way.
  if (!number.IsEmpty()) {
    c.SetDeliveryServicePartElementListText(d, c.AddDeliveryServicePart(d), 0, number);
  }
  return d;
}

// Equal unit for unit (two empty texts are equal).
bool SameText(const UniString& a, const UniString& b) {
  if (a.GetUnitLength() != b.GetUnitLength()) return false;
  // With the lengths already equal, a prefix match is a match of the whole text.
  return a.IsEmpty() || a.StartsWith(b);
}

}  // namespace

// Reads the street name from both ends: first for a box at its start, then for a delivery word and
// number at its end. Every refusal comes before AppendRuleCopy, so a false from these checks
// leaves the candidate list as it was. On success the changes go into a copy, which is then put
// through the candidate rules itself.
bool CountryProcessorCAN::ExtractPostBoxFromStreetName(CandidateRecord& c, std::uint64_t s1) {
  if (IsRuleBlocked(c, kExtractPostBoxFromStreetName, kSet)) return false;
  if (s1 >= c.GetStreetCount()) return false;
  UniString name = Upper(c.GetStreetElementList(s1, 2).JoinText());
  // At least three blanks are needed, so a bare "PO BOX 123" with two is left alone, while "OLD
  // MILL RD RR 2" with four goes on.
  if (CountBlanks(name) <= 2) return false;
  UniString rest(name);
  const UniString w1 = TakeFirst(rest);
  const UniString w2 = TakeFirst(rest);
  UniString joined(w1);
  joined.Append(w2);
  // The two words are joined without a blank, so "PO BOX" is compared, and later stored, as
  // "POBOX". Once this matches, a third word that is not all digits ends the rule; the route form
  // below is not tried.
  if (joined.EqualsAscii("POBOX")) {
    const UniString w3 = TakeFirst(rest);
    if (!w3.IsAllDigits()) return false;
    // "PO BOX 123 STN MAIN": the box, then its station.
    CandidateRecord& n = AppendRuleCopy(c, kExtractPostBoxFromStreetName, kSet);
    // The source candidate is switched off, so the copy replaces it. Rules here that lack this
    // step leave the source's flag alone, and both readings can stand side by side.
    c.m_bActive = 0;
    AddService(n, kCreatedLevel1, joined, w3);
    AddService(n, kCreatedLevel2, rest, UniString(m_pAllocator));
    // Box, number and station have used up the whole name, so the street entry goes too.
    EraseStreetEntry(n, s1);
    return ApplyCandidateRulesGuarded(n);
  }
  const UniString last = TakeLast(name);
  const UniString prev = TakeLast(name);
  if (!IsCanadianDeliveryWord(prev) || !last.IsAllDigits()) return false;
  // "OLD MILL RD RR 2": the route after the street.
  CandidateRecord& n = AppendRuleCopy(c, kExtractPostBoxFromStreetName, kSet);
  c.m_bActive = 0;
  // The two TakeLast calls have cut the name down to "OLD MILL RD". It was upper-cased at the
  // start, so the stored name is upper case whatever the input was.
  n.SetStreetElementListText(s1, 2, name);
  AddService(n, kCreatedLevel1, prev, last);
  return ApplyCandidateRulesGuarded(n);
}

// Applies only when the service is exactly "GD", compared without upper-casing, with list 2 taken
// before list 1. A number of digits only is kept as a real number. Otherwise, as with "STN A", the
// number text becomes the descriptor of a second-level entry and the last part of the first entry
// is dropped.
bool CountryProcessorCAN::SplitGeneralDeliveryText(CandidateRecord& c, std::uint64_t d1) {
  if (IsRuleBlocked(c, kSplitGeneralDeliveryText, kSet)) return false;
  if (d1 >= c.GetDeliveryServiceCount()) return false;
  UniString t = ServiceList(c, d1, 2);
  if (t.IsEmpty()) t = ServiceList(c, d1, 1);
  if (!t.EqualsAscii("GD")) return false;
  UniString number(m_pAllocator);
  c.GetDeliveryServiceNumberText(d1, number, false);
  if (!number.IsEmpty() && number.IsAllDigits()) return false;
  // "GD STN A": the station read as the general delivery's number.
  CandidateRecord& n = AppendRuleCopy(c, kSplitGeneralDeliveryText, kSet);
  c.m_bActive = 0;
  AddService(n, kSecondLevelService, number, UniString(m_pAllocator));
  DropLastServicePart(n, d1);
  return ApplyCandidateRulesGuarded(n);
}

// Gathers the service's text into a single list: list 7 when it starts with "BOX", list 1
// otherwise. It shares its rule bit with ExtractBoxFromStreetInfo, so a block on that bit stops
// both.
bool CountryProcessorCAN::FlattenSecondDeliveryService(CandidateRecord& c, std::uint64_t d2,
                                                       std::uint64_t s1) {
  if (IsRuleBlocked(c, kFlattenOrBoxFromInfo, kSet)) return false;
  if (d2 >= c.GetDeliveryServiceCount()) return false;
  UniString asStored(m_pAllocator);
  c.AddressRecord::GetDeliveryServiceText(d2, asStored, true, false);
  UniString t = Upper(asStored);
  CandidateRecord& n = AppendRuleCopy(c, kFlattenOrBoxFromInfo, kSet);
  c.m_bActive = 0;
  if (t.StartsWithAscii("BOX")) {
    // Unlike a bad d2, an s1 out of range does not refuse the rule; the box is then flattened
    // without looking at a street.
    if (s1 < c.GetStreetCount()) {
      UniString street(m_pAllocator);
      c.AddressRecord::GetStreetText(s1, street, false, false);
      const UniString info = c.GetStreetElementList(s1, 9).JoinText();
      // Equality means the street holds nothing beyond its additional information. With
      // information "SITE 5" and service "Box 12" the text becomes "SITE 5 Box 12", in the stored
      // case, and the street is erased. Two empty texts also match, so an empty street entry is
      // erased as well.
      if (SameText(street, info)) {
        t = JoinWithBlank(info, asStored);
        EraseStreetEntry(n, s1);
      }
    }
    PutService(n, d2, 7, t);
  } else {
    PutService(n, d2, 1, t);
  }
  // The flattened text now stands for the entry, so lists 2 and 3 and the last part are emptied to
  // keep their words from appearing twice.
  PutService(n, d2, 2, UniString(m_pAllocator));
  PutService(n, d2, 3, UniString(m_pAllocator));
  DropLastServicePart(n, d2);
  return ApplyCandidateRulesGuarded(n);
}

bool CountryProcessorCAN::ExtractBoxFromStreetInfo(CandidateRecord& c, std::uint64_t s1) {
  if (IsRuleBlocked(c, kFlattenOrBoxFromInfo, kSet)) return false;
  if (s1 >= c.GetStreetCount()) return false;
  UniString info = Upper(c.GetStreetElementList(s1, 9).JoinText());
  if (info.FindChar(u' ', 0) < 0) return false;
  const UniString head = TakeFirst(info);
  // "BOX 45" passes and gives "PO BOX" with number 45; "PO BOX 45" fails on its first word and
  // "BOX 45 STN A" on the rest.
  if (!head.EqualsAscii("BOX") || !info.IsAllDigits()) return false;
  CandidateRecord& n = AppendRuleCopy(c, kFlattenOrBoxFromInfo, kSet);
  UniString word(m_pAllocator);
  word.AssignLatin1("PO BOX", 6);
  AddService(n, kCreatedLevel1, word, info);
  EraseStreetEntry(n, s1);
  n.m_ui32ElementPositionMarks |= kMarkBoxFromInfo;
  return ApplyCandidateRulesGuarded(n);
}

bool CountryProcessorCAN::MoveUnlistedDeliveryServiceToBuilding(CandidateRecord& c,
                                                                std::uint64_t d1) {
  if (IsRuleBlocked(c, kMoveUnlistedDeliveryServiceToBuilding, kSet)) return false;
  if (d1 >= c.GetDeliveryServiceCount()) return false;
  // List 1 alone decides; the entry's other lists are not consulted.
  if (IsCanadianDeliveryWord(Upper(ServiceList(c, d1, 1)))) return false;
  CandidateRecord& n = AppendRuleCopy(c, kMoveUnlistedDeliveryServiceToBuilding, kSet);
  n.MoveDeliveryServiceToBuilding(d1, true);
  return ApplyCandidateRulesGuarded(n);
}

// Handles a delivery word with no number after it: "MAIN ST RR" leaves the street "MAIN ST" and
// adds a service "RR" without a number part. Only the word taken off is upper-cased; the remaining
// name keeps its case.
bool CountryProcessorCAN::SplitTrailingDeliveryWordFromStreet(CandidateRecord& c,
                                                              std::uint64_t s1) {
  if (IsRuleBlocked(c, kSplitTrailingDeliveryWordFromStreet, kSet)) return false;
  if (s1 >= c.GetStreetCount()) return false;
  UniString name = c.GetStreetElementList(s1, 2).JoinText();
  const UniString last = Upper(TakeLast(name));
  if (!IsCanadianDeliveryWord(last)) return false;
  CandidateRecord& n = AppendRuleCopy(c, kSplitTrailingDeliveryWordFromStreet, kSet);
  // The delivery word was the whole name. The list is cleared, but the street entry stays with
  // whatever its other lists hold.
  if (name.IsEmpty()) {
    n.GetStreetElementList(s1, 2).Clear();
  } else {
    n.SetStreetElementListText(s1, 2, name);
  }
  AddService(n, 0x1, last, UniString(m_pAllocator));
  return ApplyCandidateRulesGuarded(n);
}

bool CountryProcessorCAN::ConvertRoadDeliveryServiceToStreet(CandidateRecord& c,
                                                             std::uint64_t d1) {
  if (IsRuleBlocked(c, kConvertRoadDeliveryServiceToStreet, kSet)) return false;
  if (d1 >= c.GetDeliveryServiceCount()) return false;
  const UniString word = ServiceList(c, d1, 1);
  // Only the last word of list 1 is tested, but the street is then built from the service's whole
  // text.
  if (!Upper(UniString::ConstructAfterLast(word, u' ')).EqualsAscii("RD")) return false;
  UniString text(m_pAllocator);
  c.AddressRecord::GetDeliveryServiceText(d1, text, true, false);
  CandidateRecord& n = AppendRuleCopy(c, kConvertRoadDeliveryServiceToStreet, kSet);
  c.m_bActive = 0;
  n.AddStreet(text);
  EraseDeliveryServiceEntry(n, d1);
  return ApplyCandidateRulesGuarded(n);
}

bool CountryProcessorCAN::ConvertBoxDeliveryServiceToSubBuilding(CandidateRecord& c,
                                                                 std::uint64_t d1) {
  if (IsRuleBlocked(c, kConvertBoxDeliveryServiceToSubBuilding, kSet)) return false;
  if (d1 >= c.GetDeliveryServiceCount()) return false;
  UniString text(m_pAllocator);
  c.AddressRecord::GetDeliveryServiceText(d1, text, false, false);
  text = Upper(text);
  // The whole text must be the bare word, so "BOX 12" is refused here.
  if (!text.EqualsAscii("BOX") && !text.EqualsAscii("BX")) return false;
  CandidateRecord& n = AppendRuleCopy(c, kConvertBoxDeliveryServiceToSubBuilding, kSet);
  n.MoveDeliveryServiceToSubBuilding(d1, true);
  return ApplyCandidateRulesGuarded(n);
}

bool CountryProcessorCAN::ConvertBoxStreetToSubBuilding(CandidateRecord& c, std::uint64_t s2) {
  if (IsRuleBlocked(c, kConvertBoxStreetToSubBuilding, kSet)) return false;
  if (s2 >= c.GetStreetCount()) return false;
  UniString head(m_pAllocator);
  c.AddressRecord::GetStreetText(s2, head, false, false);
  if (head.FindChar(u' ', 0) < 0) return false;
  const UniString num = TakeLast(head);
  const UniString word = Upper(head);
  // "BOX 12" becomes a sub-building named "BOX" with number 12, while "PO BOX 12" is refused
  // because "PO BOX" remains before the number. The upper-cased word serves the test only; the
  // name is stored from head in its original case.
  if (!num.IsAllDigits() || (!word.EqualsAscii("BOX") && !word.EqualsAscii("BX"))) return false;
  CandidateRecord& n = AppendRuleCopy(c, kConvertBoxStreetToSubBuilding, kSet);
  const std::uint64_t u = n.AddSubBuildingEntry(kCreatedLevel1, 0, 0);
  n.SetSubBuildingElementListText(u, 1, head);
  n.SetSubBuildingPartElementListText(u, n.AddSubBuildingPart(u), 0, num);
  EraseStreetEntry(n, s2);
  return ApplyCandidateRulesGuarded(n);
}

}  // namespace QV
