// Canadian corrections of a candidate's elements around its reference
// search: the usual parse mistakes of Canadian addresses are repaired
// before the search (a postal code read into a building, range roads read
// in either of two ways, numbered streets with a directional, a French
// "RUE" after the name, two readings of one street, several delivery
// services), street types, directionals, unit numbers and house numbers
// written as "12-345" are taken apart while the elements are completed, a
// candidate holding only a unit is not searched, and a province written as
// the locality is found.

#include "processors/base/EntryErasers.h"
#include "processors/countries/can/CanadianRuleBits.h"
#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/results/StringProbes.h"

namespace QV {

using namespace CanadianRules;

namespace {

// Street lists of a candidate entry.
constexpr int kComplete = 0;
constexpr int kName = 2;
constexpr int kLeadingType = 3;
constexpr int kTrailingType = 4;
constexpr int kLeadingDirectional = 5;
constexpr int kTrailingDirectional = 6;
// Street part lists.
constexpr int kPartNumber = 0;
constexpr int kPartPrefix = 2;
constexpr int kPartSuffix = 3;
// Sub-building lists.
constexpr int kUnitName = 1;
constexpr int kUnitFurther = 2;
constexpr int kUnitDescriptor = 3;

// The postal-code text of postal-code entry i: its first list with text
// among 3, 2, 1 and 0.
UniString PostalText(const CandidateRecord& c, std::uint64_t i) {
  for (const int e : {3, 2, 1, 0}) {
    if (!c.IsPostalCodeElementListEmpty(i, e)) return c.GetPostalCodeElementList(i, e).JoinText();
  }
  return UniString(c.GetAllocator());
}

// The delivery type of delivery-service entry d: list 1, else list 2,
// upper-cased.
UniString ServiceType(const CandidateRecord& c, std::uint64_t d) {
  UniString t = ServiceList(c, d, 1);
  if (t.IsEmpty()) t = ServiceList(c, d, 2);
  return Upper(t);
}

// A station: its word (STN, SUCC, STATION, SUCCURSALE) first, upper-cased,
// alone or before the station's name.
bool IsStationType(const UniString& t) {
  for (const char* word : {"STN", "SUCC", "STATION", "SUCCURSALE"}) {
    UniString w(t.GetAllocator());
    w.AssignLatin1(word, static_cast<std::uint32_t>(std::char_traits<char>::length(word)));
    const std::uint32_t n = w.GetUnitLength();
    if (t.StartsWithUnits(w.GetUnits(), static_cast<std::int32_t>(n)) &&
        (t.GetUnitLength() == n || t.GetUnits()[n] == u' ')) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool CountryProcessorCAN::SplitTrailingUnitNumber(const UniString& text, UniString& head,
                                                  UniString& tail, bool allowSingle) {
  const std::int32_t blank =
      text.IsEmpty() ? -1 : text.FindUnitBackward(u' ', static_cast<std::int32_t>(text.GetCharLength()) - 1);
  if (blank < 0) {
    if (!allowSingle || text.GetCharLength() != 1) return false;
    head.AssignUnits(nullptr, 0);
    tail.Assign(text);
    return true;
  }
  UniString t = UniString::ConstructSubstring(text, blank + 1, -1);
  const std::uint32_t n = t.GetUnitLength();
  bool ok = allowSingle && t.GetCharLength() == 1;
  if (!ok && n != 0) {
    // Digits, then at most one last character of any kind.
    std::uint32_t digits = 0;
    while (digits < n && t.GetUnits()[digits] >= u'0' && t.GetUnits()[digits] <= u'9') ++digits;
    ok = digits != 0 && (digits == n || (digits + 1 == n && t.GetCharLength() == digits + 1));
  }
  if (!ok) return false;
  head = UniString::ConstructLeft(text, blank);
  tail = t;
  return true;
}

void CountryProcessorCAN::CorrectCandidateStreets(CandidateRecord& c) {
  // A postal code typed inside a building's text.
  if (c.GetPostalCodeCount() == 1 && c.GetPostalCodeTokenInfo3(0) == 64 &&
      c.GetBuildingCount() != 0) {
    const UniString postal = PostalText(c, 0);
    if (postal.GetCharLength() > 5) {
      UniString text(m_pAllocator);
      for (std::uint64_t b = 0; b < c.GetBuildingCount(); ++b) {
        const std::uint32_t origin = c.GetBuildingTokenInfo3(b);
        if (origin != 4 && origin != 1) continue;
        c.AddressRecord::GetBuildingText(b, text, false, false);
        if (text.Find(postal, 0) < 0) continue;
        c.MoveBuildingToResidue(b, false);
        break;
      }
    }
  }
  const bool oneStreet = c.GetStreetCount() == 1;
  auto empty = [&c](int list) { return c.IsStreetElementListEmpty(0, list); };
  // "RANGE" before "ROAD 5", or "RGE RD" before "232": the range road's
  // name. The parser reads such a road either way, the type word with the
  // name or with the range word; either reading is one name here, which the
  // name patterns compare word by word (RGE as RANGE, RD as ROAD).
  if (oneStreet && empty(kTrailingType) && empty(kTrailingDirectional) && !empty(kLeadingType)) {
    UniString name = StreetList(c, 0, kName);
    UniString first = Upper(name);
    first = TakeFirst(first);
    const UniString type = Upper(StreetList(c, 0, kLeadingType));
    UniString roadWord(type);
    const UniString rangeWord = TakeFirst(roadWord);
    const bool typeBeforeNumber = IsOneOf(rangeWord, {"RANGE", "RG", "RGE"}) &&
                                  IsOneOf(roadWord, {"ROAD", "RD"}) && !name.IsEmpty() &&
                                  name.IsAllDigits();
    if ((IsOneOf(first, {"ROAD", "RD"}) && IsOneOf(type, {"RANGE", "RG", "RGE"})) || typeBeforeNumber) {
      PutStreet(c, 0, kName, JoinWithBlank(StreetList(c, 0, kLeadingType), name));
      c.GetStreetElementList(0, kLeadingType).Clear();
    }
  }
  // "101 ST E": the number is the street's name, the type and the
  // directional follow it.
  if (oneStreet && c.GetSubBuildingCount() == 0 && empty(kTrailingType) &&
      empty(kTrailingDirectional) && !empty(kLeadingType) && c.GetStreetPartCount(0) != 0) {
    const UniString name = Upper(StreetList(c, 0, kName));
    if (IsCanadianDirectional(name)) {
      UniString number(m_pAllocator);
      c.GetStreetText(0, number, true);
      const UniString h = Upper(number);
      const UniString type = StreetList(c, 0, kLeadingType);
      const std::uint32_t n = h.GetCharLength();
      if (Upper(type).EqualsAscii("ST") || (n >= 2 && h.CodePointAt(static_cast<std::int32_t>(n) - 1) == 'E')) {
        c.GetStreetElementList(0, kLeadingType).Clear();
        PutStreet(c, 0, kName, number);
        PutStreet(c, 0, kTrailingType, type);
        PutStreet(c, 0, kTrailingDirectional, name);
        c.ClearStreetParts(0);
      }
    }
  }
  // "PRINCIPALE RUE": the French type written after the name.
  if (oneStreet && empty(kTrailingType) && empty(kTrailingDirectional) && empty(kLeadingType)) {
    UniString name = StreetList(c, 0, kName);
    if (Upper(name).EndsWithAscii(" RUE")) {
      const UniString word = TakeLast(name);
      PutStreet(c, 0, kTrailingType, word);
      PutStreet(c, 0, kName, name);
    }
  }
  // Two readings of one street from different input tokens.
  if (c.GetStreetCount() > 1 && c.GetStreetTokenInfo1(0) != c.GetStreetTokenInfo1(1)) {
    if (!ResolveSameNameStreets(c, 0, 1) && !ResolveSameNameStreets(c, 1, 0) &&
        c.GetSubBuildingCount() != 0 && c.GetStreetPartCount(0) != 0 &&
        c.GetSubBuildingPartCount(0) != 0) {
      const std::int64_t token = c.GetStreetTokenInfo1(0);
      if (c.GetStreetPartTokenInfo1(0, 0) == token && c.GetSubBuildingTokenInfo1(0) == token &&
          c.IsStreetEntryBare(1, false)) {
        c.MoveStreetToResidue(1, true, false);
      }
    }
  }
  // Several delivery services: general delivery before rural route or
  // suburban service before a post-office box.
  if (c.GetDeliveryServiceCount() >= 2) {
    c.SortDeliveryServiceEntriesByLevel();
    // A box, route or general delivery written before its station ("PO BOX
    // 1234 STN ADELAIDE") is the first level, the station the second, as
    // the reference holds them: the box's number is then checked and kept.
    if (IsStationType(ServiceType(c, 0)) && ClassifyCanadianDeliveryWord(ServiceType(c, 1)) >= 0) {
      c.SetDeliveryServiceLevel(0, 2);
      c.SetDeliveryServiceLevel(1, 1);
      c.SortDeliveryServiceEntriesByLevel();
    }
    const UniString t0 = ServiceType(c, 0);
    const UniString t1 = ServiceType(c, 1);
    if (t0.IsEmpty() || t1.IsEmpty()) return;
    const std::int32_t c0 = ClassifyCanadianDeliveryWord(t0);
    const std::int32_t c1 = ClassifyCanadianDeliveryWord(t1);
    if (c0 < 0 || c1 < 0 || c0 == c1) return;
    while (c.GetDeliveryServiceCount() > 2) {
      c.MoveDeliveryServiceToResidue(c.GetDeliveryServiceCount() - 1, false);
    }
    if (c0 > 2 || (c1 <= 2 && c0 != 0)) {
      c.MoveDeliveryServiceToResidue(1, false);
    } else {
      c.SetDeliveryServiceLevel(1, 1);
      c.MoveDeliveryServiceToResidue(0, false);
    }
    // A street holding only additional information goes with general
    // delivery as its delivery service.
    if ((c0 > 2 || c1 > 2) && c.GetStreetCount() == 1 && c.GetStreetPartCount(0) == 0 &&
        c.IsStreetEntryBare(0, true) && !c.IsStreetEntryBare(0, false)) {
      c.ConvertStreetToDeliveryService(0, false);
    }
  }
}

void CountryProcessorCAN::CompleteStreetEntries(CandidateRecord& c) {
  bool earlierRewritten = false;
  for (std::uint64_t i = 0; i < c.GetStreetCount(); ++i) {
    bool bare = true;
    for (const int e : {kLeadingType, kTrailingType, kLeadingDirectional, kTrailingDirectional}) {
      bare = bare && c.IsStreetElementListEmpty(i, e);
    }
    if (!bare) continue;
    const bool fromComplete = c.IsStreetElementListEmpty(i, kName);
    const UniString original = StreetList(c, i, fromComplete ? kComplete : kName);
    if (original.IsEmpty()) continue;
    UniString work = Upper(original);
    UniString word = TakeLast(work);
    bool directional = false;
    if (IsCanadianDirectional(word)) {
      directional = true;
      UniString before(work);
      const UniString previous = TakeLast(before);
      const UniString pair = JoinWithBlank(previous, word);
      if (!previous.IsEmpty() && IsCanadianDirectional(pair)) {
        PutStreet(c, i, kTrailingDirectional, pair);
        work = before;
      } else {
        PutStreet(c, i, kTrailingDirectional, word);
      }
      word = TakeLast(work);
    }
    if (IsCanadianStreetType(word)) {
      PutStreet(c, i, kTrailingType, word);
      PutStreet(c, i, kName, work);
      earlierRewritten = true;
    } else if (directional || earlierRewritten) {
      PutStreet(c, i, kName, JoinWithBlank(work, word));
      earlierRewritten = earlierRewritten || directional;
    } else {
      PutStreet(c, i, kName, original);
    }
    if (fromComplete) c.GetStreetElementList(i, kComplete).Clear();
  }
}

void CountryProcessorCAN::CompleteHouseNumber(CandidateRecord& c) {
  const std::uint64_t s = c.FindStreetEntryByLevel(1, false);
  if (s >= c.GetStreetCount() || c.GetStreetPartCount(s) == 0 || c.GetSubBuildingCount() != 0 ||
      !c.IsStreetPartElementListEmpty(s, 0, kPartPrefix) ||
      !c.IsStreetPartElementListEmpty(s, 0, kPartSuffix)) {
    return;
  }
  const UniString number = c.GetStreetPartElementList(s, 0, kPartNumber).JoinText();
  const std::int32_t dash = number.FindChar(u'-', 0);
  if (dash < 0) return;
  const UniString unit = UniString::ConstructLeft(number, dash);
  const UniString house = UniString::ConstructSubstring(number, dash + 1, -1);
  // "12-345": unit 12 of house number 345.
  if (house.IsEmpty() || house.GetUnits()[0] < u'0' || house.GetUnits()[0] > u'9') return;
  if (!IsAllAsciiDigits(unit)) return;
  c.SetStreetPartElementListText(s, 0, kPartNumber, house);
  AddUnitNumber(c, kCreatedLevel1, unit);
}

void CountryProcessorCAN::CompleteSubBuildingEntries(CandidateRecord& c) {
  UniString head(m_pAllocator), tail(m_pAllocator);
  auto split = [&](UniString text) {
    text = Upper(text);
    text.SeparateTrailingNumber();
    return SplitTrailingUnitNumber(text, head, tail, true);
  };
  auto addNumber = [&](std::uint64_t u) {
    c.SetSubBuildingPartElementListText(u, c.AddSubBuildingPart(u), 0, tail);
  };
  for (std::uint64_t u = 0; u < c.GetSubBuildingCount(); ++u) {
    if (c.GetSubBuildingPartCount(u) != 0) continue;
    for (const int e : {kUnitDescriptor, kUnitName, kUnitFurther}) {
      if (c.IsSubBuildingElementListEmpty(u, e)) continue;
      // "APT12": the designator and its number; only the first such entry.
      if (split(UnitList(c, u, e))) {
        PutUnit(c, u, e, head);
        addNumber(u);
      }
      return;
    }
    if (c.IsSubBuildingElementListEmpty(u, kComplete)) continue;
    if (!split(UnitList(c, u, kComplete))) continue;
    PutUnit(c, u, IsCanadianUnitWord(head) ? kUnitDescriptor : kUnitName, head);
    addNumber(u);
    c.GetSubBuildingElementList(u, kComplete).Clear();
  }
}

bool CountryProcessorCAN::SkipReferenceSearch(const CandidateRecord& c) const {
  return c.GetPostalCodeCount() == 0 && c.GetDeliveryServiceCount() == 0 &&
         c.GetStreetCount() == 1 && c.GetBuildingCount() == 0 && c.GetSubBuildingCount() == 1 &&
         !c.AreSubBuildingElementsEmpty(0) && c.GetOrganizationCount() == 0 &&
         c.IsStreetElementListEmpty(0, kName) && c.IsStreetElementListEmpty(0, kTrailingDirectional);
}

void CountryProcessorCAN::FilterCandidates() {
  const std::uint64_t n = m_candidates.Count();
  ZBRL::GrowableBuffer<std::uint8_t> passed{m_pAllocator, 1};
  bool any = false;
  for (std::uint64_t i = 0; i < n; ++i) {
    CandidateRecord& c = m_candidates[i];
    bool pass = false;
    if (c.GetProvinceCount() == 1) {
      UniString text(m_pAllocator);
      for (const int e : {3, 0, 2}) {
        if (c.IsProvinceElementListEmpty(0, e)) continue;
        text = c.GetProvinceElementList(0, e).JoinText();
        break;
      }
      pass = IsCanadianProvince(Upper(text));
    }
    if (!pass && c.GetLocalityCount() == 1) {
      // "QUEBEC" read as the locality: the province.
      UniString text(m_pAllocator);
      c.GetLocalityText(0, text, false);
      const UniString upper = Upper(text);
      if (text.GetCharLength() > 5 && IsCanadianProvince(upper)) {
        const std::uint64_t p = c.AddProvinceEntry(kCreatedLevel1);
        c.SetProvinceElementListText(p, 3, upper);
        c.localityEntries.RemoveAt(0);
        pass = true;
      }
    }
    const std::uint8_t yes = pass ? 1 : 0;
    passed.Append(&yes);
    any = any || pass;
  }
  if (!any) return;
  for (std::uint64_t i = 0; i < n; ++i) {
    if (passed[i] == 0) m_candidates[i].m_bActive = 0;
  }
}

}  // namespace QV
