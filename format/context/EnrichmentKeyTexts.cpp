// Element texts of a result for the lookup keys of the enrichment modules
// (see ResultFormatContext.h).
#include "format/ResultFormatContext.h"
#include "format/builders/AreaBuilders.h"
#include "format/builders/BuildingVariantBuilders.h"
#include "format/builders/CompoundNameBuilders.h"
#include "format/builders/RecipientLineBuilders.h"
#include "format/context/ElementCasingSwitches.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// The entry finders return this value for no match, and HouseNumberStreet passes it on in the same
// form, so one comparison serves both.
constexpr std::uint64_t kAbsent = AddressRecord::kNotFound;

// Trimmed when it holds white space, upper-cased, a capital sharp s
// written as the small one.
UniString ToKeyForm(UniString text) {
  // Takes its own copy of the text, changes it in place and returns it. Trimming comes first, so a
  // text that trims to nothing skips the upper-casing.
  text.TrimIfSpaced();
  if (!text.IsEmpty()) text.ToUpper();
  const char16_t capital[] = {u'\u1E9E'};
  const char16_t small[] = {u'\u00DF'};
  UniString pattern(text.GetAllocator());
  pattern.AssignUnits(capital, 1);
  UniString replacement(text.GetAllocator());
  replacement.AssignUnits(small, 1);
  // Runs after the upper-casing, so a capital sharp s is replaced whether it was in the input or
  // came from ToUpper. Each of the two letters is a single UTF-16 unit, hence the lengths of 1
  // above.
  text.ReplaceAll(pattern, replacement);
  return text;
}

UniString Joined(const ElementItemList& list) { return list.JoinText(); }

// Takes out plain spaces anywhere in the text, not just at the ends: "12 A" becomes "12A". Other
// white space stays.
void RemoveSpaces(UniString& text) {
  UniString space(text.GetAllocator());
  space.AssignLatin1(" ", 1);
  text.RemoveAll(space);
}

bool IsOnlySpaces(const UniString& text) {
  return text.IsEmpty() || text.GetClassFlags() == CharClassOf(U' ');
}

// The house number methods return "-1" to say that there is no usable number, where the other key
// texts return the empty text.
UniString MinusOne(ZBRL::Allocator* allocator) {
  UniString text(allocator);
  text.AssignLatin1("-1", 2);
  return text;
}

}  // namespace

// Tries several sources in turn and takes the first that is not empty; the key form is applied
// once at the end, so each source is tested as it was read.
UniString ResultFormatContext::GetLocalityCompleteKeyText() const {
  UniString text(m_allocator);
  if (m_result == nullptr) return text;
  constexpr std::uint32_t kComplete = 3;
  // For the US domain, or when the setting allows a single locality, element 3 of entry 0 is
  // taken, whatever level that entry has. Otherwise the entry of level 1 is looked up.
  if (IsUsDomain() || Setting(kSettingLocality).MaxItemCount == 1) {
    text.Assign(GetLocalityElement(0, kComplete));
  } else {
    const std::uint64_t e = m_result->FindLocalityEntryByLevel(1, false);
    if (e != kAbsent) {
      text.Assign(GetLocalityValue(e));
      // The formatted value may be empty although the entry has content, so the plain text of list
      // 0 is used next.
      if (text.IsEmpty()) text.Assign(Joined(m_result->GetLocalityElementList(e, 0)));
    }
  }
  // Reached when the chosen source was empty and also when there is no level 1 entry. The name is
  // then built by level instead of by entry.
  if (text.IsEmpty()) {
    ElementItemList list(m_allocator);
    BuildLocalityNameByLevel(m_builders, 1, list);
    text.Assign(list.JoinText());
  }
  return ToKeyForm(text);
}

// Does not go through ToKeyForm: the text is trimmed, but its letters keep their case.
UniString ResultFormatContext::GetPostalCodeKeyText() const {
  UniString text(m_allocator);
  if (m_result == nullptr) return text;
  const AddressRecord& r = *m_result;
  const std::uint64_t e = r.FindPostalCodeEntryByLevel(1, false);
  if (e == kAbsent) return text;
  text.Assign(Joined(r.GetPostalCodeElementList(e, 2)));
  text.TrimIfSpaced();
  // List 2 is preferred. Failing that, lists 3 and 4 are trimmed one by one and joined without a
  // separator, so "12345" and "6789" give "123456789".
  if (text.IsEmpty()) {
    text.Assign(Joined(r.GetPostalCodeElementList(e, 3)));
    text.TrimIfSpaced();
    UniString addOn = Joined(r.GetPostalCodeElementList(e, 4));
    addOn.TrimIfSpaced();
    text.Append(addOn);
  }
  // Inner spaces are removed just under these conditions, bit 0 of the processing word or a short
  // status starting with I; "SW1A 1AA" then becomes "SW1A1AA". In other cases the code keeps its
  // spacing.
  if (!text.IsEmpty() && ((r.processingWord & 0x1) != 0 || r.shortStatus[0] == 'I')) {
    RemoveSpaces(text);
  }
  return text;
}

UniString ResultFormatContext::GetPostalCodeList3Text() const {
  if (m_result == nullptr) return UniString(m_allocator);
  return Joined(m_result->FindPostalCodeElementListByLevel(1, 3, false));
}

// Reads the first province entry whatever its level; GetProvinceKeyTextAtLevel is the one that
// searches by level.
UniString ResultFormatContext::GetProvinceKeyText() const {
  if (m_result == nullptr || m_result->GetProvinceCount() == 0) return UniString(m_allocator);
  return ToKeyForm(Joined(m_result->GetProvinceElementList(0, 2)));
}

UniString ResultFormatContext::GetProvinceKeyTextAtLevel(std::uint32_t mask, bool listForm) const {
  if (m_result == nullptr) return UniString(m_allocator);
  ElementItemList list(m_allocator);
  // The flag picks the type passed to the builder: 2 for the list form, 1 otherwise.
  BuildProvinceByType(m_builders, m_result->FindProvinceEntryByLevel(mask, false), listForm ? 2 : 1,
                      list);
  return ToKeyForm(list.JoinText());
}

UniString ResultFormatContext::GetDeliveryServiceKeyText() const {
  if (m_result == nullptr || m_result->GetDeliveryServiceCount() == 0) {
    return UniString(m_allocator);
  }
  // Reads list 1 of the first delivery service, while the method below reads list 5 of the same
  // entry. Further entries do not take part in either key.
  return ToKeyForm(Joined(m_result->GetDeliveryServiceElementList(0, 1)));
}

UniString ResultFormatContext::GetDeliveryServiceList5KeyText() const {
  if (m_result == nullptr || m_result->GetDeliveryServiceCount() == 0) {
    return UniString(m_allocator);
  }
  return ToKeyForm(Joined(m_result->GetDeliveryServiceElementList(0, 5)));
}

UniString ResultFormatContext::GetLocalityKeyText() const { return GetLocalityKeyTextAtLevel(1); }

UniString ResultFormatContext::GetLocalityKeyTextAtLevel(std::uint32_t mask) const {
  if (m_result == nullptr) return UniString(m_allocator);
  ElementItemList list(m_allocator);
  // Level 1 prefers the name from list 2 and falls through to the general name if that is empty.
  // Other levels go straight to the general name.
  if (mask == 1) {
    BuildLocalityList2NameByLevel(m_builders, 1, list);
    if (!list.JoinText().IsEmpty()) return ToKeyForm(list.JoinText());
  }
  BuildLocalityNameByLevel(m_builders, mask, list);
  return ToKeyForm(list.JoinText());
}

UniString ResultFormatContext::GetJoinedLocalitiesKeyText() const {
  UniString text(m_allocator);
  if (m_result == nullptr || m_result->GetLocalityCount() == 0) return text;
  // Sorts the entries inside the record, so this const method changes their order. An entry index
  // obtained before the call may point to another locality afterwards.
  m_result->SortLocalityEntriesByLevel();
  const std::uint64_t n = std::min<std::uint64_t>(m_result->GetLocalityCount(), 4);
  // Takes at most the first four entries after sorting and joins them without a separator: "AB"
  // and "CD" give "ABCD". The sort must come first, as it decides which four are used and in which
  // order.
  for (std::uint64_t e = 0; e < n; ++e) text.Append(Joined(m_result->GetLocalityElementList(e, 2)));
  if (text.IsEmpty()) {
    ElementItemList list(m_allocator);
    BuildLocalityNameByLevel(m_builders, 1, list);
    text.Assign(list.JoinText());
  }
  return ToKeyForm(text);
}

UniString ResultFormatContext::GetOrganizationKeyText() const {
  if (m_result == nullptr) return UniString(m_allocator);
  ElementItemList list(m_allocator);
  BuildOrganizationName(m_builders, m_result->FindOrganizationEntryByLevel(1, false), list);
  return ToKeyForm(list.JoinText());
}

UniString ResultFormatContext::GetDepartmentKeyText() const {
  if (m_result == nullptr) return UniString(m_allocator);
  ElementItemList list(m_allocator);
  // Looks up the same level 1 organization entry as GetOrganizationKeyText but builds from its
  // list 4, so both keys describe one organization.
  BuildOrganizationList4ForResult(m_builders, m_result->FindOrganizationEntryByLevel(1, false),
                                  list);
  return ToKeyForm(list.JoinText());
}

// With markedOnly, a street counts only if its third attribute carries the native casing mark; a
// street without it gives the empty text, just like a missing one.
UniString ResultFormatContext::GetStreetKeyTextAtLevel(std::uint32_t mask, bool markedOnly) const {
  UniString empty(m_allocator);
  if (m_result == nullptr) return empty;
  const std::uint64_t e = m_result->FindStreetEntryByLevel(mask, false);
  if (e == kAbsent) return empty;
  if (markedOnly && (m_result->GetStreetAttr3(e) & kNativeCasingMark) == 0) return empty;
  constexpr std::uint64_t kAlternativeName = 100;
  ElementItemList list(m_allocator);
  // The alternative name is tried first. If it is empty or just spaces, the name is built again
  // with the variant selected for entry 0, whichever entry was found.
  BuildStreetNameByVariant(m_builders, e, kAlternativeName, list);
  UniString text = list.JoinText();
  if (IsOnlySpaces(text)) {
    BuildStreetNameByVariant(m_builders, e, SelectVariant(kStreetGroup, 0), list);
    text.Assign(list.JoinText());
  }
  return ToKeyForm(text);
}

UniString ResultFormatContext::GetBuildingKeyTextAtLevel(std::uint32_t mask) const {
  if (m_result == nullptr) return UniString(m_allocator);
  ElementItemList list(m_allocator);
  BuildBuildingByVariant(m_builders, m_result->FindBuildingEntryByLevel(mask, false),
                         SelectVariant(kBuildingGroup, 0), list);
  return ToKeyForm(list.JoinText());
}

// Joins the marked buildings in record order, each with the variant selected for its own entry and
// without a separator. The key form is applied once to the joined text, so trimming does not touch
// the places where two buildings meet.
UniString ResultFormatContext::GetMarkedBuildingsKeyText() const {
  UniString text(m_allocator);
  if (m_result == nullptr) return text;
  ElementItemList list(m_allocator);
  for (std::uint64_t e = 0; e < m_result->GetBuildingCount(); ++e) {
    if ((m_result->GetBuildingAttr3(e) & kNativeCasingMark) == 0) continue;
    BuildBuildingByVariant(m_builders, e, SelectVariant(kBuildingGroup, e), list);
    text.Append(list.JoinText());
  }
  return ToKeyForm(text);
}

UniString ResultFormatContext::GetSubBuildingKeyTextAtLevel(std::uint32_t mask) const {
  if (m_result == nullptr) return UniString(m_allocator);
  ElementItemList list(m_allocator);
  BuildSubBuildingByVariant(m_builders, m_result->FindSubBuildingEntryByLevel(mask, false),
                            SelectVariant(kSubBuildingGroup, 0), list);
  return ToKeyForm(list.JoinText());
}

namespace {

// The Street entry whose part 0 holds the house number: level 1, else
// level 2, each only with parts; 255 for none.
std::uint64_t HouseNumberStreet(const AddressRecord* r) {
  // Accepts a null record, which lets the house number methods pass m_result on without a check.
  if (r == nullptr) return kAbsent;
  for (std::uint32_t mask : {1u, 2u}) {
    const std::uint64_t e = r->FindStreetEntryByLevel(mask, false);
    // A level 1 street without parts does not end the search; level 2 is still tried. The part
    // count is tested because callers go on to read part 0.
    if (e != kAbsent && r->GetStreetPartCount(e) > 0) return e;
  }
  return kAbsent;
}

// List 0 of the house number cut before its first "-"; false (and "-1" in
// `text`) without a house number or when nothing stands before the hyphen.
bool HouseNumberBeforeHyphen(const AddressRecord* r, UniString& text) {
  const std::uint64_t e = HouseNumberStreet(r);
  if (e != kAbsent) {
    text.Assign(Joined(r->GetStreetPartElementList(e, 0, 0)));
    // "12-14" gives "12", and a number without a hyphen is kept whole. With "-5" nothing is left
    // before the hyphen, so the result is "-1" and false.
    const std::int32_t hyphen = text.FindChar(u'-', 0);
    if (hyphen >= 0) text.Truncate(hyphen);
    if (!text.IsEmpty()) return true;
  }
  text.AssignLatin1("-1", 2);
  return false;
}

}  // namespace

UniString ResultFormatContext::GetHouseNumberKeyText() const {
  const std::uint64_t e = HouseNumberStreet(m_result);
  if (e == kAbsent) return MinusOne(m_allocator);
  UniString text = Joined(m_result->GetStreetPartElementList(e, 0, 0));
  text.TrimIfSpaced();
  // For Russia, list 3 of the same part is added directly behind the number: "12" and "A" give
  // "12A". Both are trimmed beforehand, so no space is left between them.
  if (m_country == Country::kRUS) {
    UniString extra = Joined(m_result->GetStreetPartElementList(e, 0, 3));
    extra.TrimIfSpaced();
    text.Append(extra);
  }
  return text;
}

// Returns the first unbroken run of the digits 0 to 9: "A12B34" gives "12". Leading zeros are
// kept, so "007" stays "007".
UniString ResultFormatContext::GetHouseNumberDigits() const {
  const std::uint64_t e = HouseNumberStreet(m_result);
  if (e == kAbsent) return MinusOne(m_allocator);
  const UniString number = Joined(m_result->GetStreetPartElementList(e, 0, 0));
  // The pointer refers to the text held in number, so number must stay alive and unchanged until
  // the run has been copied.
  const char16_t* units = number.GetUnits();
  const std::uint32_t n = number.GetUnitLength();
  std::uint32_t start = 0;
  while (start < n && (units[start] < u'0' || units[start] > u'9')) ++start;
  std::uint32_t end = start;
  while (end < n && units[end] >= u'0' && units[end] <= u'9') ++end;
  UniString run(m_allocator);
  run.AssignUnits(units + start, end - start);
  run.TrimIfSpaced();
  // Without a digit the run is empty and gives "-1". A run with the value zero does too, unless it
  // is exactly "0": "0" is returned, "00" is not.
  if (run.IsEmpty() || (run.ToUnsigned() == 0 && !run.EqualsAscii("0"))) {
    return MinusOne(m_allocator);
  }
  return run;
}

UniString ResultFormatContext::GetHouseNumberBeforeHyphen() const {
  UniString text(m_allocator);
  // On failure the text already holds "-1", which has no spaces to remove, so it is returned as it
  // is.
  if (HouseNumberBeforeHyphen(m_result, text)) RemoveSpaces(text);
  return text;
}

UniString ResultFormatContext::GetHouseNumberWithoutFraction() const {
  UniString text(m_allocator);
  if (!HouseNumberBeforeHyphen(m_result, text)) return text;
  // The search starts at index 2, so "1/2", with its slash at index 1, is not split, while "12
  // 1/2", with its slash at 4, is split at a space. Only what the call leaves in text is used.
  if (text.FindChar(u'/', 2) >= 2) UniString::TakeTailAt(u' ', text);
  // Must come after the split. If the spaces went first, "12 1/2" would become "121/2" and there
  // would be no space left to split at.
  RemoveSpaces(text);
  return text;
}

}  // namespace QV
