/*
 * Moves values of a parsed address between lists when their position, wording or a keyword table
 * shows they fit another kind better, and fills in sub-building and street texts. Ten stages run
 * on the same result, and each sees what the former ones added or removed, so list counts decide
 * which later stages still act. A value is moved by appending its copy to the target list first
 * and removing the source last, because the stages hold references into the source list.
 */
#include "parse/grammars/finishing/NewZealandCandidate.h"

#include <cstdint>

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/KeywordTables.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/grammars/CareOfCompanyPredicates.h"
#include "parse/grammars/KeywordTableKeys.h"
#include "parse/grammars/finishing/CheckTexts.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "parse/grammars/finishing/CheckValues.h"

namespace QV {

namespace {

constexpr std::uint32_t kSubBuildingWord = 0x4000;
constexpr std::uint32_t kNumberedUnit = 0x100;
constexpr std::uint32_t kFromPlaceName = 0x100000;
constexpr std::uint32_t kRuralDelivery = 0x200000;
constexpr std::int32_t kTable9 = 9;
constexpr std::int32_t kTable14 = 14;

std::uint64_t OriginOf(const TokenRange& range) { return range.GetOriginRef(); }

bool InTable(UniString key, std::int32_t table) {
  return LookupKeywordTableLong(key, table, false) != 0;
}

bool InTable9(const UniString& name) { return InTable(BuildNewZealandTable9Key(name), kTable9); }

bool InTable14(const UniString& name) {
  UniString key = BuildKeywordKey(name, 0, Country::kNZL);
  key.ToUpper();
  return InTable(key, kTable14);
}

bool IsPieceThreeOrFour(const TokenRange& range) {
  const std::uint64_t origin = OriginOf(range);
  return origin == 3 || origin == 4;
}

void ToBuilding(ParseResult& r, const TokenRange& range) {
  BuildingValue& b = r.BuildingList[r.BuildingList.AppendNew()];
  b.range = range;
  b.Text1() = RangeText(range);
}

DeliveryServiceValue& ToDeliveryService(ParseResult& r, const TokenRange& range,
                                        const UniString& descriptor) {
  DeliveryServiceValue& d = r.DeliveryServiceList[r.DeliveryServiceList.AppendNew()];
  d.range = range;
  d.Text4() = descriptor;
  d.Level = kFromPlaceName;
  return d;
}

// 1. Sub-building numbers and descriptor levels.
void SubBuildings(ParseResult& r) {
  // Fills an empty text 2 before the next pass picks its descriptor from the texts left over. A
  // text 3 of A becomes text 2 and is cleared, so it is no longer looked up as a descriptor;
  // failing that, text 1 is moved.
  for (std::uint64_t i = 0; i < r.SubBuildingList.Count(); ++i) {
    SubBuildingValue& u = r.SubBuildingList[i];
    if (!u.Text2().IsEmpty()) continue;
    if (TrimmedCopy(u.Text3()).GetCharLength() == 1) {
      u.Text2() = u.Text3();
      u.Text3().TruncateTo(0);
      u.Level |= kNumberedUnit;
    }
    if (u.Text2().IsEmpty() && !u.Text1().IsEmpty()) {
      u.Text2() = u.Text1();
      u.Text1().TruncateTo(0);
      u.Level |= kNumberedUnit;
    }
  }
  for (std::uint64_t i = 0; i < r.SubBuildingList.Count(); ++i) {
    SubBuildingValue& u = r.SubBuildingList[i];
    // Text 4 wins over text 3. A value with a descriptor gets level bits here only from the
    // dictionary; the numbered-unit bit is added in this pass only when both texts are empty and
    // text 2 is filled.
    const UniString& descriptor = !u.Text4().IsEmpty() ? u.Text4() : u.Text3();
    if (!descriptor.IsEmpty()) {
      UniString key(descriptor);
      std::uint32_t entry = 0;
      const std::uint32_t flags = LookupWordClass(key, Country::kNZL, true, entry);
      if (entry != 0 && (flags & kSubBuildingWord) != 0) {
        u.Level |= GetDictionaryEntryValue(static_cast<std::int32_t>(entry), kSubBuildingWord);
      }
    } else if (!u.Text2().IsEmpty()) {
      u.Level |= kNumberedUnit;
    }
  }
}

// 2. Delivery services that are building names; "RD" rural deliveries.
void DeliveryServices(ParseResult& r) {
  // Counted before any move, so buildings made by this stage do not block its later steps;
  // buildings that were there before do.
  const std::uint64_t b0 = r.BuildingList.Count();
  const std::uint64_t n0 = r.DeliveryServiceList.Count();
  for (std::uint64_t p = 0; p < n0 && p < r.DeliveryServiceList.Count(); ++p) {
    const DeliveryServiceValue& d = r.DeliveryServiceList[p];
    if (!d.Text5().IsEmpty() || d.GetHintMask() != 0 || b0 != 0 || !IsPieceThreeOrFour(d.range)) {
      continue;
    }
    ToBuilding(r, d.range);
    r.DeliveryServiceList.Remove(p);
  }
  for (std::uint64_t i = 0; i < r.DeliveryServiceList.Count(); ++i) {
    // Case and blanks are evened out on a copy, so R D and rd count as RD too while the stored
    // text stays as written.
    UniString descriptor = TrimmedCopy(r.DeliveryServiceList[i].Text4());
    if ((descriptor.GetClassFlags() & CC_SPACE) != 0) descriptor.RemoveCodePoint(' ');
    descriptor.ToUpper();
    if (descriptor.EqualsAscii("RD")) r.DeliveryServiceList[i].Level |= kRuralDelivery;
  }
  if (r.DeliveryServiceList.Count() != 1 || b0 != 0) return;
  const DeliveryServiceValue& d = r.DeliveryServiceList[0];
  if ((d.Level & kFromPlaceName) == 0 || !IsPieceThreeOrFour(d.range) || !InTable9(d.Text4())) return;
  ToBuilding(r, d.range);
  r.DeliveryServiceList.Remove(0);
}

// 3. Of two first-level localities, the earlier one may be a
// delivery-service place.
void LocalityAsDeliveryService(ParseResult& r) {
  if (r.LocalityList.Count() != 2 || (r.LocalityList[0].Level & 1u) == 0 ||
      (r.LocalityList[1].Level & 1u) == 0) {
    return;
  }
  const std::uint64_t i =
      OriginOf(r.LocalityList[1].range) < OriginOf(r.LocalityList[0].range) ? 1 : 0;
  const LocalityValue& l = r.LocalityList[i];
  if (!InTable14(l.Text1())) return;
  ToDeliveryService(r, l.range, RangeText(l.range));
  r.LocalityList.Remove(i);
}

// 4. The first street's missing or particle name.
void FirstStreet(ParseResult& r) {
  if (r.StreetList.IsEmpty()) return;
  StreetValue& s = r.StreetList[0];
  if (s.Text1().IsEmpty()) {
    // Text 3 is preferred to text 2, and the source is cleared so the word is not held twice.
    // After this move text 3 is empty in either case, so the THE step below applies only to a name
    // that was there from the start.
    UniString& from = !s.Text3().IsEmpty() ? s.Text3() : s.Text2();
    if (!from.IsEmpty()) {
      s.Text1() = from;
      from.TruncateTo(0);
    }
  }
  if (!s.Text1().IsEmpty() && !s.Text3().IsEmpty() && UpperCopy(s.Text1()).EqualsAscii("THE")) {
    AppendJoined(s.Text1(), " ", s.Text3());
    s.Text3().TruncateTo(0);
  }
}

// 5. Of three localities, the earliest dependent one may be a building.
void DependentLocalityAsBuilding(ParseResult& r) {
  if (r.LocalityList.Count() != 3 || !r.BuildingList.IsEmpty()) return;
  // The value 3 stands for none found, as the valid indexes are 0 to 2. With origins 5, 2 and 1
  // where only the first two hold level bit 2, best goes from 0 to 1. Origins of 100 or more are
  // passed over.
  std::uint64_t best = 3;
  for (std::uint64_t i = 0; i < 3; ++i) {
    const std::uint64_t origin = OriginOf(r.LocalityList[i].range);
    if ((r.LocalityList[i].Level & 2u) == 0 || origin >= 100) continue;
    if (best == 3 || origin < OriginOf(r.LocalityList[best].range)) best = i;
  }
  if (best == 3 || !InTable9(r.LocalityList[best].Text1())) return;
  ToBuilding(r, r.LocalityList[best].range);
  r.LocalityList.Remove(best);
}

// 6. An organisation "12 HIGH STREET" with no street.
void OrganisationAsStreet(ParseResult& r) {
  if (r.OrganizationList.IsEmpty() || !r.StreetList.IsEmpty()) return;
  const OrganizationValue& o = r.OrganizationList[0];
  UniString rest(o.Text1());
  const UniString first = UniString::TakeHeadAt(u' ', rest);
  // 12 and 12A pass, while 12/14 is neither digits alone nor has a letter and HIGH has no digit,
  // so both leave the organisation as it is.
  if (!HasDigit(first) || !(IsDigitsOnly(first) || HasLetter(first))) return;
  AppendOwnLinkedStreet(r, o.range).Text1() = rest;
  // The street has to be appended first, since the number goes to the last street.
  AppendNumberOfLastStreet(r, TokenRange::ConstructSub(o.range, 0, 0), first);
  r.OrganizationList.Remove(0);
}

// 7. With one street and two localities, a dependent locality before the
// street may be a building.
void LocalityBeforeStreetAsBuilding(ParseResult& r) {
  if (r.StreetList.Count() != 1 || r.LocalityList.Count() != 2 || !r.BuildingList.IsEmpty()) {
    return;
  }
  std::uint64_t i;
  // The second locality is tried first; if both are dependent, the first is not tried even when
  // the second fails the tests below.
  if ((r.LocalityList[1].Level & 2u) != 0) {
    i = 1;
  } else if ((r.LocalityList[0].Level & 2u) != 0) {
    i = 0;
  } else {
    return;
  }
  const LocalityValue& l = r.LocalityList[i];
  if (OriginOf(l.range) >= OriginOf(r.StreetList[0].range) || !InTable9(l.Text1())) return;
  ToBuilding(r, l.range);
  r.LocalityList.Remove(i);
}

// 8. A building after the delivery services that is a delivery-service
// place.
void BuildingAsDeliveryService(ParseResult& r) {
  if (r.BuildingList.Count() != 1 || r.DeliveryServiceList.IsEmpty()) return;
  std::uint64_t latest = 0;
  for (std::uint64_t i = 0; i < r.DeliveryServiceList.Count(); ++i) {
    const std::uint64_t origin = OriginOf(r.DeliveryServiceList[i].range);
    if (i == 0 || origin > latest) latest = origin;
  }
  const BuildingValue& b = r.BuildingList[0];
  // The building has to start after every delivery service: with services at 2 and 5 a building at
  // 6 goes on to the table test, one at 4 stays.
  if (latest >= OriginOf(b.range) || !IsKeywordTable14Range(b.range, nullptr, nullptr)) return;
  ToDeliveryService(r, b.range, b.Text1());
  r.BuildingList.Remove(0);
}

// 9. With no street, a dependent locality that is a delivery-service place.
void DependentLocalityAsDeliveryService(ParseResult& r) {
  if (!r.StreetList.IsEmpty() || r.LocalityList.Count() != 2 || r.DeliveryServiceList.IsEmpty()) {
    return;
  }
  std::uint64_t i;
  // Here the first locality is preferred, the reverse of stage 7, and again the other one is no
  // fallback.
  if ((r.LocalityList[0].Level & 2u) != 0) {
    i = 0;
  } else if ((r.LocalityList[1].Level & 2u) != 0) {
    i = 1;
  } else {
    return;
  }
  const LocalityValue& l = r.LocalityList[i];
  if (!IsKeywordTable14Range(l.range, nullptr, nullptr)) return;
  ToDeliveryService(r, l.range, l.Text1());
  r.LocalityList.Remove(i);
}

// 10. A lone "... Street" delivery service beside a building is the street.
void DeliveryServiceAsStreet(ParseResult& r) {
  if (r.DeliveryServiceList.Count() != 1 || !r.StreetList.IsEmpty() ||
      (r.SubBuildingList.IsEmpty() && r.BuildingList.IsEmpty())) {
    return;
  }
  const DeliveryServiceValue& d = r.DeliveryServiceList[0];
  if (!d.Text5().IsEmpty() || d.Text4().IsEmpty()) return;
  if (!TrimmedUpperCopy(d.Text4()).EndsWithAscii("STREET")) return;
  UniString name = TrimmedCopy(d.Text4());
  // HIGH STREET is split at the last blank: HIGH becomes the street name and STREET its text 3.
  const UniString post = UniString::TakeTailAt(u' ', name);
  StreetValue& s = AppendOwnLinkedStreet(r, d.range);
  s.Text1() = name;
  s.Text3() = post;
  r.DeliveryServiceList.Remove(0);
}

}  // namespace

UniString BuildNewZealandTable9Key(const UniString& name) {
  UniString key(name);
  key.ApplyFilterPass(0);
  if ((key.GetClassFlags() & CC_SPACE) != 0) key.RemoveCodePoint(' ');
  FinishKeywordKey(key, Country::kNZL);
  return key;
}

// Some stages depend on earlier ones. A street made by stage 6 lets stage 7 act and stops stages 9
// and 10; a building made by stage 5 stops stage 7 but can be turned into a delivery service by
// stage 8.
bool CheckNewZealandCandidate(ParseResult& r) {
  SubBuildings(r);
  DeliveryServices(r);
  LocalityAsDeliveryService(r);
  FirstStreet(r);
  DependentLocalityAsBuilding(r);
  OrganisationAsStreet(r);
  LocalityBeforeStreetAsBuilding(r);
  BuildingAsDeliveryService(r);
  DependentLocalityAsDeliveryService(r);
  DeliveryServiceAsStreet(r);
  return true;
}

}  // namespace QV
