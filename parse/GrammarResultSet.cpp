/*
 * Gathers the values found by grammar builds in fourteen lists, one for each kind of element, and
 * copies them into a ParseResult. A set is created over one base range, filled through its lists,
 * and then handed to CollectGrammarResults, which appends each list to the list of the same name.
 * Streets and house numbers also need their Link settled during that copy.
 */
#include "parse/GrammarResultSet.h"

namespace QV {

// Departments and functions have a fixed limit of 3; the other lists get theirs from LimitOf for
// their kind.
GrammarResultSet::GrammarResultSet(ZBRL::Allocator* allocator, const TokenRange& base)
    : CountryList(allocator, &base, LimitOf(KIND_COUNTRY)),
      LocalityList(allocator, &base, LimitOf(KIND_LOCALITY)),
      PostalCodeList(allocator, &base, LimitOf(KIND_POSTAL_CODE)),
      ProvinceList(allocator, &base, LimitOf(KIND_PROVINCE)),
      StreetList(allocator, &base, LimitOf(KIND_STREET)),
      HouseNumberList(allocator, &base, LimitOf(KIND_HOUSE_NUMBER)),
      BuildingList(allocator, &base, LimitOf(KIND_BUILDING)),
      SubBuildingList(allocator, &base, LimitOf(KIND_SUB_BUILDING)),
      DeliveryServiceList(allocator, &base, LimitOf(KIND_DELIVERY_SERVICE)),
      OrganizationList(allocator, &base, LimitOf(KIND_ORGANIZATION)),
      DepartmentList(allocator, &base, 3),
      ContactList(allocator, &base, LimitOf(KIND_CONTACT)),
      FunctionList(allocator, &base, 3),
      ResidueList(allocator, &base, LimitOf(KIND_RESIDUE)) {}

// The counts are summed by hand, so a list added to the set must be added here and in
// CollectGrammarResults as well.
bool GrammarResultSet::IsEmpty() const {
  return CountryList.Count() + LocalityList.Count() + PostalCodeList.Count() +
             ProvinceList.Count() + StreetList.Count() + HouseNumberList.Count() +
             BuildingList.Count() + SubBuildingList.Count() + DeliveryServiceList.Count() +
             OrganizationList.Count() + DepartmentList.Count() + ContactList.Count() +
             FunctionList.Count() + ResidueList.Count() ==
         0;
}

namespace {

// Appends in source order behind whatever the target already holds, and leaves the source
// unchanged.
template <class Full, class Token>
void Collect(ParseValueList<Full>& target, const ParseValueList<Token>& source) {
  for (std::uint64_t i = 0; i < source.Count(); ++i) {
    const std::uint64_t at = target.AppendNew();
    Full& value = target[at];
    value.Assign(source[i]);
    if constexpr (Token::kKindMask == KIND_STREET) {
      // A street links to its own index in the target: with two streets already there, the next
      // gets Link 2. One whose hints are exactly D_SDI is left out.
      if (source[i].HintMask != D_SDI) value.Link = static_cast<std::int32_t>(at);
    } else if constexpr (Token::kKindMask == KIND_HOUSE_NUMBER) {
      value.Link = source[i].Link;
    }
  }
}

}  // namespace

// A second call with the same set would append its values again.
bool CollectGrammarResults(ParseResult& result, const GrammarResultSet& set) {
  Collect(result.CountryList, set.CountryList);
  Collect(result.LocalityList, set.LocalityList);
  Collect(result.PostalCodeList, set.PostalCodeList);
  Collect(result.ProvinceList, set.ProvinceList);
  Collect(result.StreetList, set.StreetList);
  Collect(result.HouseNumberList, set.HouseNumberList);
  Collect(result.BuildingList, set.BuildingList);
  Collect(result.SubBuildingList, set.SubBuildingList);
  Collect(result.DeliveryServiceList, set.DeliveryServiceList);
  Collect(result.OrganizationList, set.OrganizationList);
  Collect(result.DepartmentList, set.DepartmentList);
  Collect(result.ContactList, set.ContactList);
  Collect(result.FunctionList, set.FunctionList);
  Collect(result.ResidueList, set.ResidueList);
  return true;
}

}  // namespace QV
