// ParseResult: one complete reading of an address by the general parser.
//
// Fifteen value lists (the locality lines first, then the fourteen element
// kinds in the order of a grammar result set), the candidate that chose
// them, the two status-digit strings, the input or result delimiter and the
// result flags (the address-kind word). The parser's workspace begins with
// the input result, into which the loaders and rule passes put their values;
// every built result starts as a copy of it.
//
//     ParseResult result(allocator, &wholeInput);
//     StreetValue& street = result.StreetList[result.StreetList.AppendNew()];
//     AddSlotValue(D_ST, 12, 0, slotRange, result);   // one more street
//
// The lists own their values; `ValueCaps` is what the input loader takes of
// each kind and never bounds an append. Thread-safety: one parse, one thread.
#ifndef QV_PARSE_PARSERESULT_H
#define QV_PARSE_PARSERESULT_H

#include <cstdint>
#include <utility>

#include "base/Allocator.h"
#include "parse/ParseCandidate.h"
#include "parse/ParseValue.h"
#include "parse/ParseValueList.h"
#include "text/ElementStatusCodes.h"
#include "text/UniString.h"

namespace QV {

// The positions of the fifteen lists of a parse result.
enum ParseListIndex : int {
  LIST_LOCALITY_LINE = 0,
  LIST_COUNTRY,
  LIST_LOCALITY,
  LIST_POSTAL_CODE,
  LIST_PROVINCE,
  LIST_STREET,
  LIST_HOUSE_NUMBER,
  LIST_BUILDING,
  LIST_SUB_BUILDING,
  LIST_DELIVERY_SERVICE,
  LIST_ORGANIZATION,
  LIST_DEPARTMENT,
  LIST_CONTACT,
  LIST_FUNCTION,
  LIST_RESIDUE,
  kParseListCount
};

class ParseResult {
 public:
  // Empty lists with room for their usual number of values; `base` (the
  // parser's whole-input range) must outlive the result.
  ParseResult(ZBRL::Allocator* allocator, const TokenRange& base);
  ParseResult(const ParseResult&) = delete;
  ParseResult& operator=(const ParseResult&) = delete;

  // Appends to every list copies of the values of `source`'s matching list,
  // in order, counting the source's values before the first append (so a
  // result may copy its own values). Nothing else changes.
  void AppendCopiesOf(const ParseResult& source);

  // Calls f(list, index) for the fifteen lists in order.
  template <class F>
  void ForEachList(F&& f) {
    f(LocalityLineList, LIST_LOCALITY_LINE);
    f(CountryList, LIST_COUNTRY);
    f(LocalityList, LIST_LOCALITY);
    f(PostalCodeList, LIST_POSTAL_CODE);
    f(ProvinceList, LIST_PROVINCE);
    f(StreetList, LIST_STREET);
    f(HouseNumberList, LIST_HOUSE_NUMBER);
    f(BuildingList, LIST_BUILDING);
    f(SubBuildingList, LIST_SUB_BUILDING);
    f(DeliveryServiceList, LIST_DELIVERY_SERVICE);
    f(OrganizationList, LIST_ORGANIZATION);
    f(DepartmentList, LIST_DEPARTMENT);
    f(ContactList, LIST_CONTACT);
    f(FunctionList, LIST_FUNCTION);
    f(ResidueList, LIST_RESIDUE);
  }
  // Calls f(list of a, same list of b) for the fifteen lists in order.
  template <class F>
  static void ForEachListPair(ParseResult& a, const ParseResult& b, F&& f) {
    f(a.LocalityLineList, b.LocalityLineList);
    f(a.CountryList, b.CountryList);
    f(a.LocalityList, b.LocalityList);
    f(a.PostalCodeList, b.PostalCodeList);
    f(a.ProvinceList, b.ProvinceList);
    f(a.StreetList, b.StreetList);
    f(a.HouseNumberList, b.HouseNumberList);
    f(a.BuildingList, b.BuildingList);
    f(a.SubBuildingList, b.SubBuildingList);
    f(a.DeliveryServiceList, b.DeliveryServiceList);
    f(a.OrganizationList, b.OrganizationList);
    f(a.DepartmentList, b.DepartmentList);
    f(a.ContactList, b.ContactList);
    f(a.FunctionList, b.FunctionList);
    f(a.ResidueList, b.ResidueList);
  }
  // The number of values in all lists.
  std::uint64_t CountValues() const;

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  const TokenRange& GetBaseRange() const { return *m_base; }

  // The most values of each kind the input loader takes, in list order.
  static constexpr std::uint64_t kValueCaps[kParseListCount] = {6, 3, 6, 3, 6, 6, 6, 6,
                                                                6, 3, 3, 3, 3, 3, 6};

 private:
  ZBRL::Allocator* m_allocator;
  const TokenRange* m_base;

 public:
  // OR of the hints the rule passes recognised anywhere in the input.
  ElementHintMask FoundHints = 0;
  ElementStatusCodes StatusCodes;
  std::uint64_t ValueCaps[kParseListCount];
  // Input result: where input lines are split; built result: a copy of the
  // workspace's result delimiter.
  UniString Delimiter;
  ParseValueList<LocalityLineValue> LocalityLineList;
  ParseCandidate Candidate;
  ParseValueList<CountryValue> CountryList;
  ParseValueList<LocalityValue> LocalityList;
  ParseValueList<PostalCodeValue> PostalCodeList;
  ParseValueList<ProvinceValue> ProvinceList;
  ParseValueList<StreetValue> StreetList;
  ParseValueList<HouseNumberValue> HouseNumberList;
  ParseValueList<BuildingValue> BuildingList;
  ParseValueList<SubBuildingValue> SubBuildingList;
  ParseValueList<DeliveryServiceValue> DeliveryServiceList;
  ParseValueList<OrganizationValue> OrganizationList;
  ParseValueList<DepartmentValue> DepartmentList;
  ParseValueList<ContactValue> ContactList;
  ParseValueList<FunctionValue> FunctionList;
  ParseValueList<ResidueValue> ResidueList;
  // Handed unchanged by the final passes to every sub-grammar start.
  std::uint32_t BuildBlock[7] = {};
  // The address-kind word: set by the country checks (8; 128 a British
  // forces address) and written into the output record.
  std::uint32_t ResultFlags = 0;
};

// Appends to `result` the value that a chosen slot reading stands for: the
// list follows from the source tag when it is not 0, else from the hint
// mask; a slot that names no element becomes a residue value (with the
// slot's text when the tag is 0). Returns 1 when a value was appended, 0
// for an empty range that named no element.
int AddSlotValue(ElementHintMask hints, std::int32_t ruleId, ElementHintMask sourceTag,
                 const TokenRange& range, ParseResult& result);

// Level flags of the locality and province bits of a hint mask: C_LO1 1,
// C_LO2 2, C_LO3 4 ... C_LO6 32; C_PV1 1, C_PV2 2, C_PV3 4.
std::uint32_t LocalityLevelsOf(ElementHintMask hints);
std::uint32_t ProvinceLevelsOf(ElementHintMask hints);
// The level code of the first locality (C_LO1 to C_LO6) or province bit of
// the mask, 0 when there is none.
std::uint32_t FirstLocalityLevel(ElementHintMask hints);
std::uint32_t FirstProvinceLevel(ElementHintMask hints);

}  // namespace QV

#endif  // QV_PARSE_PARSERESULT_H
