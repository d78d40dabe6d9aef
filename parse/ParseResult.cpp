/*
 * Sets up the value lists of a parse result and turns a chosen slot reading into a new value in
 * one of them. AddSlotValue picks one of two routes: without a source tag the hint mask chooses
 * the list, otherwise the tag does, with the hints mainly supplying levels. Both routes test their
 * bits in a fixed order and the first match wins, so a reading yields at most one value. What
 * matches nothing falls through to residue. The level helpers translate mask bits into the flags
 * stored with localities and provinces.
 */
#include "parse/ParseResult.h"

namespace QV {

// The address of `base` is kept here and handed to each list, which is why the range must outlive
// the result. The numbers are starting room, not limits.
ParseResult::ParseResult(ZBRL::Allocator* allocator, const TokenRange& base)
    : m_allocator(allocator),
      m_base(&base),
      StatusCodes(allocator),
      Delimiter(allocator),
      LocalityLineList(allocator, &base, 7),
      CountryList(allocator, &base, 3),
      LocalityList(allocator, &base, 6),
      PostalCodeList(allocator, &base, 3),
      ProvinceList(allocator, &base, 6),
      StreetList(allocator, &base, 6),
      HouseNumberList(allocator, &base, 6),
      BuildingList(allocator, &base, 6),
      SubBuildingList(allocator, &base, 6),
      DeliveryServiceList(allocator, &base, 3),
      OrganizationList(allocator, &base, 3),
      DepartmentList(allocator, &base, 3),
      ContactList(allocator, &base, 3),
      FunctionList(allocator, &base, 3),
      ResidueList(allocator, &base, 6) {
  // Copied into the instance, so a change to one result's caps leaves the shared constants alone.
  for (int i = 0; i < kParseListCount; ++i) ValueCaps[i] = kValueCaps[i];
}

void ParseResult::AppendCopiesOf(const ParseResult& source) {
  ForEachListPair(*this, source, [](auto& target, const auto& from) {
    // Counted first: the source may be this result.
    const std::uint64_t n = from.Count();
    // A list of 2 copied onto itself ends with 4 values. If the count were read afresh on each
    // turn, it would grow with the list and the loop would not end.
    for (std::uint64_t k = 0; k < n; ++k) target.AppendCopy(from[k]);
  });
}

std::uint64_t ParseResult::CountValues() const {
  std::uint64_t n = 0;
  // ForEachList has no const form, hence the cast; the callback just reads counts, so the result
  // is not changed.
  const_cast<ParseResult*>(this)->ForEachList([&](auto& list, int) { n += list.Count(); });
  return n;
}

std::uint32_t LocalityLevelsOf(ElementHintMask hints) {
  std::uint32_t levels = 0;
  for (int level = 0; level < 6; ++level) {
    // Locality bits run downwards from C_LO1 while level flags run upwards, so the bits are mapped
    // one by one. C_LO1 with C_LO3 gives 1 + 4 = 5.
    if (hints & (C_LO1 >> level)) levels |= 1u << level;
  }
  return levels;
}

// Province bits already ascend in level order, so one shift is enough: C_PV1 with C_PV3 gives 5.
std::uint32_t ProvinceLevelsOf(ElementHintMask hints) { return (hints & KIND_PROVINCE) >> 8; }

std::uint32_t FirstLocalityLevel(ElementHintMask hints) {
  for (int level = 0; level < 6; ++level) {
    // Returns a flag, not an ordinal: C_LO3 with C_LO5 gives 4.
    if (hints & (C_LO1 >> level)) return 1u << level;
  }
  return 0;
}

std::uint32_t FirstProvinceLevel(ElementHintMask hints) {
  const std::uint32_t levels = ProvinceLevelsOf(hints);
  // Isolates the lowest set bit: levels 6 gives 2. For 0 the unsigned negation wraps back to 0, so
  // no province bit yields 0.
  return levels & (~levels + 1);
}

namespace {

// Appends a new value to `list` with its rule record and the slot's range.
template <class List>
auto& AppendSlot(List& list, std::int32_t ruleId, ElementHintMask owner, ElementHintMask hints,
                 const TokenRange& range) {
  // The range is not tested for emptiness here, so a reading that names an element adds a value
  // even for an empty range.
  auto& value = list[list.AppendNew()];
  value.SetRule(ruleId, owner, hints);
  value.range.Assign(range);
  return value;
}

// The residue row: nothing for an empty range.
int AppendResidue(ParseResult& result, bool setRule, std::int32_t ruleId, ElementHintMask owner,
                  ElementHintMask hints, const TokenRange& range, bool withText) {
  // Tested before AppendNew, so an empty range leaves no blank value behind.
  if (range.IsEmpty()) return 0;
  ResidueValue& value = result.ResidueList[result.ResidueList.AppendNew()];
  if (setRule) value.SetRule(ruleId, owner, hints);
  value.range.Assign(range);
  if (withText) value.Text3() = range.GetText(0);
  return 1;
}

int AddByHints(ElementHintMask h, std::int32_t r, const TokenRange& range, ParseResult& result) {
  // Must come first: a locality line's mask can also carry locality and province bits, which here
  // become its level flags instead of separate values.
  if (h & C_CSLL) {
    LocalityLineValue& v = AppendSlot(result.LocalityLineList, r, 0, h, range);
    v.LocalityLevels() = LocalityLevelsOf(h);
    v.ProvinceLevels() = ProvinceLevelsOf(h);
  } else if (h & KIND_LOCALITY) {
    AppendSlot(result.LocalityList, r, 0, h, range).Level = FirstLocalityLevel(h);
  } else if (h & C_PC) {
    AppendSlot(result.PostalCodeList, r, 0, h, range);
  } else if (h & KIND_PROVINCE) {
    AppendSlot(result.ProvinceList, r, 0, h, range).Level = FirstProvinceLevel(h);
  } else if (h & KIND_COUNTRY) {
    AppendSlot(result.CountryList, r, 0, h, range);
  } else if (h & D_ST) {
    AppendSlot(result.StreetList, r, 0, h, range).Level = 1;
  } else if (h & D_SDI) {
    AppendSlot(result.StreetList, r, 0, h, range);
  } else if (h & D_DS) {
    AppendSlot(result.DeliveryServiceList, r, 0, h, range);
  } else if (h & D_BLDG) {
    AppendSlot(result.BuildingList, r, 0, h, range);
  } else if (h & D_SBLDG) {
    AppendSlot(result.SubBuildingList, r, 0, h, range).Attribute = 0;
  } else if (h & R_ORG) {
    AppendSlot(result.OrganizationList, r, 0, h, range);
  } else if (h & R_DEP) {
    AppendSlot(result.DepartmentList, r, 0, h, range);
  } else if (h & R_CNT) {
    AppendSlot(result.ContactList, r, 0, h, range);
  } else if (h & R_FCT) {
    AppendSlot(result.FunctionList, r, 0, h, range);
  } else if (h & D_NR) {
    // Tested after the other elements, so a street reading that also carries D_NR stays a street.
    AppendSlot(result.HouseNumberList, r, 0, h, range);
  } else {
    return AppendResidue(result, false, 0, 0, 0, range, true);
  }
  return 1;
}

int AddByTag(ElementHintMask h, std::int32_t r, ElementHintMask f, const TokenRange& range,
             ParseResult& result) {
  if (f & C_CSLL) {
    // The owner is recorded as C_CSLL alone, dropping any other bits of the tag.
    LocalityLineValue& v = AppendSlot(result.LocalityLineList, r, C_CSLL, h, range);
    v.LocalityLevels() = LocalityLevelsOf(h);
    v.ProvinceLevels() = ProvinceLevelsOf(h);
  } else if (f & KIND_LOCALITY) {
    LocalityValue& v = AppendSlot(result.LocalityList, r, f, h, range);
    // The level is set just when the hints name one; otherwise the new value keeps its initial
    // level.
    if (h & KIND_LOCALITY) v.Level = FirstLocalityLevel(h);
  } else if (f & C_PC) {
    AppendSlot(result.PostalCodeList, r, f, h, range);
  } else if (f & KIND_PROVINCE) {
    ProvinceValue& v = AppendSlot(result.ProvinceList, r, f, h, range);
    if (h & KIND_PROVINCE) v.Level = FirstProvinceLevel(h);
  } else if (f & KIND_COUNTRY) {
    AppendSlot(result.CountryList, r, f, h, range);
  } else if ((f & D_ST) && (h & D_ST)) {
    AppendSlot(result.StreetList, r, f, h, range).Level = 1;
  } else if ((f & D_ST) && (h & (D_SDI | D_NR | C_LO2))) {
    // A street tag needs support from the hints. D_NR under a D_ST tag becomes a street value with
    // its level left as created; a D_ST tag with X_RES alone falls through to residue.
    AppendSlot(result.StreetList, r, f, h, range);
  } else if (f & D_NR) {
    AppendSlot(result.HouseNumberList, r, f, h, range);
  } else if (f & D_DS) {
    AppendSlot(result.DeliveryServiceList, r, f, h, range);
  } else if (f & D_BLDG) {
    AppendSlot(result.BuildingList, r, f, h, range);
  } else if (f & D_SBLDG) {
    AppendSlot(result.SubBuildingList, r, f, h, range).Attribute = 0;
  } else if (f & R_ORG) {
    AppendSlot(result.OrganizationList, r, f, h, range);
  } else if (f & R_DEP) {
    AppendSlot(result.DepartmentList, r, f, h, range);
  } else if (f & R_CNT) {
    AppendSlot(result.ContactList, r, f, h, range);
  } else if (h & R_FCT) {
    AppendSlot(result.FunctionList, r, f, h, range);
  } else {
    // The rule id is kept just for a reading marked X_RES and is otherwise recorded as 0, while
    // tag and hints are stored either way.
    return AppendResidue(result, true, (h & X_RES) ? r : 0, f, h, range, false);
  }
  return 1;
}

}  // namespace

int AddSlotValue(ElementHintMask hints, std::int32_t ruleId, ElementHintMask sourceTag,
                 const TokenRange& range, ParseResult& result) {
  return sourceTag == 0 ? AddByHints(hints, ruleId, range, result)
                        : AddByTag(hints, ruleId, sourceTag, range, result);
}

}  // namespace QV
