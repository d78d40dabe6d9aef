#include "parse/grammars/finishing/AustralianCandidate.h"

#include <cstdint>
#include <initializer_list>

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/grammars/KeywordTableKeys.h"
#include "parse/grammars/finishing/CheckTexts.h"
#include "text/constants/CountryIndex.h"
#include "parse/grammars/finishing/CheckValues.h"

namespace QV {

namespace {

constexpr std::uint32_t kSubBuildingWord = 0x4000;
constexpr std::uint32_t kNumberedUnit = 0x100;

bool IsAnyOf(const UniString& text, std::initializer_list<const char*> words) {
  for (const char* w : words) {
    if (text.EqualsAscii(w)) return true;
  }
  return false;
}

// The class-0x4000 value of an Australian sub-building word; false when
// the text is none.
bool SubBuildingWordLevels(const UniString& text, std::uint32_t& levels) {
  UniString copy(text);
  std::uint32_t entry = 0;
  const std::uint32_t flags = LookupWordClass(copy, Country::kAUS, true, entry);
  if (entry == 0 || (flags & kSubBuildingWord) == 0) return false;
  levels = GetDictionaryEntryValue(static_cast<std::int32_t>(entry), kSubBuildingWord);
  return true;
}

// A street over `range` named `name` with post-descriptor `post`, linked
// to its own index.
void AppendStreet(ParseResult& r, const TokenRange& range, const UniString& name,
                  const UniString& post) {
  StreetValue& street = AppendOwnLinkedStreet(r, range);
  street.Text1() = name;
  street.Text3() = post;
}

// A street over `range` from a text ending in " ST": the name without its
// last three characters, the post-descriptor its last two.
void AppendStStreet(ParseResult& r, const TokenRange& range, const UniString& text) {
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  AppendStreet(r, range, UniString::ConstructLeft(text, length - 3),
               UniString::ConstructRight(text, 2));
}

// 1. A street name that is a particle takes its post-descriptor; a street
// without a name takes its post- or pre-descriptor.
void ParticleNames(ParseResult& r) {
  for (std::uint64_t i = 0; i < r.StreetList.Count(); ++i) {
    StreetValue& s = r.StreetList[i];
    const UniString name = UpperCopy(s.Text1());
    if (IsAnyOf(name, {"THE", "OF"}) || name.EndsWithAscii(" OF")) {
      AppendJoined(s.Text1(), " ", s.Text3());
      s.Text3().TruncateTo(0);
    } else if (name.IsEmpty()) {
      UniString& from = !s.Text3().IsEmpty() ? s.Text3() : s.Text2();
      if (from.IsEmpty()) continue;
      s.Text1() = from;
      from.TruncateTo(0);
    }
  }
}

// The street of two that the one house number does not belong to: 0 or 1;
// 2 when it belongs to both.
std::uint64_t StreetWithoutTheNumber(const ParseResult& r) {
  const std::int32_t link = r.HouseNumberList[0].Link;
  if (r.StreetList[1].Link != link) return 1;
  return r.StreetList[0].Link == link ? 2 : 0;
}

bool TwoStreetsOneNumber(const ParseResult& r) {
  return r.StreetList.Count() == 2 && r.HouseNumberList.Count() == 1;
}

// 2 and 3. Of two streets, the one without the house number is a centre,
// park or place (a building), or else the second level.
void SecondStreet(ParseResult& r) {
  if (TwoStreetsOneNumber(r)) {
    const std::uint64_t other = StreetWithoutTheNumber(r);
    if (other == 2) return;
    const StreetValue& s = r.StreetList[other];
    if (IsAnyOf(UpperCopy(s.Text3()), {"CENTRE", "PARK", "PLACE"})) {
      BuildingValue& b = r.BuildingList[r.BuildingList.AppendNew()];
      b.range = s.range;
      b.Text1() = RangeText(s.range);
      r.StreetList.Remove(other);
    }
  }
  if (TwoStreetsOneNumber(r)) {
    const std::uint64_t other = StreetWithoutTheNumber(r);
    if (other == 2) return;
    r.StreetList[1 - other].Level = 1;
    r.StreetList[other].Level = 2;
  }
}

// 4. "5" with "12A SMITH": unit 5, house number 12A, street SMITH.
void UnitBeforeAlphanumericNumber(ParseResult& r) {
  if (r.StreetList.Count() != 1 || r.HouseNumberList.Count() != 1) return;
  HouseNumberValue& number = r.HouseNumberList[0];
  if (!IsDigitsOnly(number.Text1())) return;
  StreetValue& street = r.StreetList[0];
  UniString rest(street.Text1());
  const UniString first = UniString::TakeHeadAt(u' ', rest);
  if (IsBlankText(rest)) return;
  const UniString next = UpperCopy(UniString::ConstructBeforeFirst(rest, u' '));
  if (IsAnyOf(next, {"ST", "ND", "RD"}) || !HasLetter(first) || !HasDigit(first)) return;
  SubBuildingValue& unit = r.SubBuildingList[r.SubBuildingList.AppendNew()];
  unit.range = street.range;
  unit.Text2() = number.Text1();
  number.Text1() = first;
  street.Text1() = rest;
}

// 5. A "/" after the first-level locality's words is kept as residue.
void SlashAfterLocality(ParseResult& r) {
  if (r.LocalityList.Count() != 2) return;
  const LocalityValue& l = r.LocalityList[r.LocalityList[0].Level == 1 ? 0 : 1];
  for (std::uint64_t n = 1; n <= l.range.GetCount(); ++n) {
    if (!SameUnits(RangeText(TokenRange::ConstructSub(l.range, 0, n)), l.Text1())) continue;
    const UniString after = TrimmedCopy(l.range.GetToken(n - 1).trailingSeparators);
    if (!after.EqualsAscii("/")) continue;
    ResidueValue& residue = r.ResidueList[r.ResidueList.AppendNew()];
    residue.Text1() = after;
    return;
  }
}

// 6. Levels from the sub-building descriptor words; a numbered unit is
// marked 0x100.
void SubBuildingDescriptors(ParseResult& r) {
  for (std::uint64_t i = 0; i < r.SubBuildingList.Count(); ++i) {
    SubBuildingValue& u = r.SubBuildingList[i];
    const UniString& descriptor = !u.Text4().IsEmpty() ? u.Text4() : u.Text3();
    std::uint32_t levels = 0;
    if (!descriptor.IsEmpty()) {
      if (SubBuildingWordLevels(descriptor, levels)) u.Level |= levels;
    } else if (!u.Text2().IsEmpty()) {
      if (SubBuildingWordLevels(u.Text2(), levels)) {
        u.Level |= levels;
        u.Text4() = u.Text2();
        u.Text2().TruncateTo(0);
      } else {
        u.Level |= kNumberedUnit;
      }
    } else if (!u.Text1().IsEmpty() && HasLetter(u.Text1()) && HasDigit(u.Text1())) {
      u.Text2() = u.Text1();
      u.Text1().TruncateTo(0);
      u.Level |= kNumberedUnit;
    }
  }
}

// 7. "ADELAIDE SOUTH" with the state "AUSTRALIA": "SOUTH AUSTRALIA".
void StateFromLocality(ParseResult& r) {
  if (r.LocalityList.Count() != 1 || r.ProvinceList.Count() != 1) return;
  ProvinceValue& province = r.ProvinceList[0];
  if (!UpperCopy(province.Text2()).EqualsAscii("AUSTRALIA")) return;
  UniString& name = r.LocalityList[0].Text1();
  const UniString upper = UpperCopy(name);
  std::int32_t k = 0;
  if (upper.EndsWithAscii("SOUTH")) {
    k = 5;
  } else if (upper.EndsWithAscii("STH")) {
    k = 3;
  } else {
    return;
  }
  UniString state = UniString::ConstructRight(name, k);
  AppendJoined(state, " ", province.Text2());
  province.Text2() = state;
  name.Truncate(static_cast<std::int32_t>(name.GetCharLength()) - k);
  name.TrimIfSpaced();
}

// 8. "BRISBANE Q": the state Q.
void TrailingQ(ParseResult& r) {
  if (!r.ProvinceList.IsEmpty() || r.LocalityList.Count() != 1) return;
  LocalityValue& l = r.LocalityList[0];
  const std::int32_t length = static_cast<std::int32_t>(l.Text1().GetCharLength());
  if (length <= 1 || l.Text1().FindAscii(" Q", 0) != length - 2) return;
  l.Text1().Truncate(length - 2);
  ProvinceValue& province = r.ProvinceList[r.ProvinceList.AppendNew()];
  province.range = l.range;
  province.Text1().AssignLatin1("Q", 1);
}

// 9. An organisation "27 BAYVIEW" alone: street BAYVIEW, house number 27.
void NumberedOrganisation(ParseResult& r) {
  if (!r.StreetList.IsEmpty() || !r.HouseNumberList.IsEmpty() || r.OrganizationList.Count() != 1) {
    return;
  }
  const OrganizationValue& o = r.OrganizationList[0];
  const UniString& name = o.Text1();
  std::int32_t digits = 0;
  const std::int32_t length = static_cast<std::int32_t>(name.GetCharLength());
  while (digits < length && name.CodePointAt(digits) >= u'0' && name.CodePointAt(digits) <= u'9') {
    ++digits;
  }
  if (digits == 0) return;
  UniString street = TrimmedCopy(UniString::ConstructSubstring(name, digits, -1));
  if (!o.Text3().IsEmpty()) AppendJoined(street, " ", o.Text3());
  const UniString number = UniString::ConstructLeft(name, digits);
  AppendStreet(r, o.range, street, UniString(name.GetAllocator()));
  r.OrganizationList.Remove(0);
  AppendNumberOfLastStreet(r, r.GetBaseRange(), number);
}

// 10. "CARE OF ..." contacts are delivery services.
void CareOfContacts(ParseResult& r) {
  if (!r.StreetList.IsEmpty() || !r.DeliveryServiceList.IsEmpty()) return;
  std::uint64_t i = 0;
  while (i < r.ContactList.Count()) {
    const ContactValue& c = r.ContactList[i];
    const UniString text = RangeText(c.range);
    if (!TrimmedUpperCopy(text).StartsWithAscii("CARE OF")) {
      ++i;
      continue;
    }
    DeliveryServiceValue& d = r.DeliveryServiceList[r.DeliveryServiceList.AppendNew()];
    d.range = c.range;
    d.Text4() = text;
    r.ContactList.Remove(i);
  }
}

// 11. The first of several localities ending in " ST" is the street.
void StLocality(ParseResult& r) {
  if (!r.StreetList.IsEmpty() || r.LocalityList.Count() < 2) return;
  for (std::uint64_t i = 0; i < r.LocalityList.Count(); ++i) {
    const UniString text = RangeText(r.LocalityList[i].range);
    if (!TrimmedUpperCopy(text).EndsWithAscii(" ST")) continue;
    AppendStStreet(r, r.LocalityList[i].range, text);
    r.LocalityList.Remove(i);
    return;
  }
}

// 12. A state of one letter before four digits ("Q 4000") is the postcode.
void StateWithPostcode(ParseResult& r) {
  if (r.ProvinceList.Count() != 1 || !r.PostalCodeList.IsEmpty()) return;
  const ProvinceValue& p = r.ProvinceList[0];
  const UniString text = RangeText(p.range);
  if (text.GetCharLength() <= 4) return;
  UniString rest = TrimmedUpperCopy(text);
  const std::int32_t length = static_cast<std::int32_t>(rest.GetCharLength());
  const UniString code = UniString::ConstructRight(rest, 4);
  rest.Truncate(length - 4);
  rest.TrimIfSpaced();
  if (!IsDigitsOnly(code) || rest.GetCharLength() != 1) return;
  PostalCodeValue& postal = r.PostalCodeList[r.PostalCodeList.AppendNew()];
  postal.range = p.range;
  postal.Level = 1;
  postal.Text3() = text;
  r.ProvinceList.Remove(0);
}

// 13. Descriptor "L G" without a name: descriptor L, name G.
void LevelG(ParseResult& r) {
  for (std::uint64_t i = 0; i < r.SubBuildingList.Count(); ++i) {
    SubBuildingValue& u = r.SubBuildingList[i];
    const UniString descriptor = TrimmedCopy(u.Text3());
    if (!u.Text1().IsEmpty() || descriptor.IsEmpty()) continue;
    const UniString upper = UpperCopy(descriptor);
    if (!upper.StartsWithAscii("L") || upper.GetCharLength() < 2 || upper.CodePointAt(1) != u' ' ||
        !TrimmedCopy(UniString::ConstructSubstring(upper, 1, -1)).EqualsAscii("G")) {
      continue;
    }
    u.Text1() = TrimmedCopy(UniString::ConstructSubstring(descriptor, 1, -1));
    u.Text3() = UniString::ConstructLeft(descriptor, 1);
  }
}

// 14. Unrecognised text on the post-box line is the service's add-info.
void PostBoxLineResidue(ParseResult& r) {
  if (r.DeliveryServiceList.Count() != 1 || r.ResidueList.IsEmpty()) return;
  DeliveryServiceValue& d = r.DeliveryServiceList[0];
  const std::uint64_t piece = d.range.GetOriginRef();
  bool joined = false;
  std::uint64_t i = 0;
  while (i < r.ResidueList.Count()) {
    const ResidueValue& residue = r.ResidueList[i];
    if (residue.range.GetOriginRef() != piece || residue.Text3().IsEmpty()) {
      ++i;
      continue;
    }
    if (joined) {
      AppendJoined(d.Text6(), " ", residue.Text3());
    } else {
      d.Text6() = residue.Text3();
      joined = true;
    }
    r.ResidueList.Remove(i);
  }
}

// 15. Without street and delivery service, a plain building name ending in
// " ST" is the street.
void StBuilding(ParseResult& r) {
  if (!r.DeliveryServiceList.IsEmpty() || !r.StreetList.IsEmpty()) return;
  for (std::uint64_t i = 0; i < r.BuildingList.Count(); ++i) {
    BuildingValue& b = r.BuildingList[i];
    const UniString name = TrimmedCopy(b.Text1());
    if (name.IsEmpty() || !b.Text2().IsEmpty() || !b.Text3().IsEmpty() || !b.Text4().IsEmpty() ||
        !UpperCopy(name).EndsWithAscii(" ST")) {
      continue;
    }
    b.Text1() = name;
    AppendStStreet(r, b.range, name);
    r.BuildingList.Remove(i);
    return;
  }
}

// 16. Without a locality, the second-level street is the locality.
void SecondStreetAsLocality(ParseResult& r) {
  if (!r.LocalityList.IsEmpty()) return;
  for (std::uint64_t i = 0; i < r.StreetList.Count(); ++i) {
    const StreetValue& s = r.StreetList[i];
    if (s.Level != 2) continue;
    LocalityValue& l = r.LocalityList[r.LocalityList.AppendNew()];
    l.range = s.range;
    l.Text1() = s.Text1();
    AppendJoined(l.Text1(), "  ", s.Text3());
    r.StreetList.Remove(i);
    return;
  }
}

// A suburb is the locality of an Australian address: the place lists
// know many suburbs as sections of a city, which the parse reads as a
// dependent locality. Alone, such a locality is the locality.
void SuburbAsLocality(ParseResult& r) {
  if (r.LocalityList.Count() != 1 || r.LocalityList[0].Level != 2) return;
  r.LocalityList[0].Level = 1;
}

}  // namespace

bool CheckAustralianCandidate(ParseResult& r) {
  ParticleNames(r);
  SecondStreet(r);
  UnitBeforeAlphanumericNumber(r);
  SlashAfterLocality(r);
  SubBuildingDescriptors(r);
  StateFromLocality(r);
  TrailingQ(r);
  NumberedOrganisation(r);
  CareOfContacts(r);
  StLocality(r);
  StateWithPostcode(r);
  LevelG(r);
  PostBoxLineResidue(r);
  StBuilding(r);
  SecondStreetAsLocality(r);
  SuburbAsLocality(r);
  return true;
}

}  // namespace QV
