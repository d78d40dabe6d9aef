// The discrete-element steps of the generic input loader.
#include <algorithm>

#include "parse/InputLoader.h"
#include "parse/InputLoaderText.h"

namespace QV {

namespace {

OriginRecord MakeOrigin(std::uint32_t code, std::uint64_t entry, std::uint64_t levels) {
  OriginRecord origin;
  origin.kind = static_cast<std::int32_t>(code);
  origin.itemNumber = entry;
  origin.fourthWord = levels;
  return origin;
}

// Level and attribute of the kinds with level words.
template <class Value>
void SetLevelWords(Value& value, std::uint32_t levels, std::uint32_t attribute) {
  value.Level = levels;
  value.Attribute = static_cast<std::int32_t>(attribute);
}

}  // namespace

void InputLoader::LoadCountries(const AddressRecord& r) {
  const std::uint64_t n = std::min(r.GetCountryCount(), m_ws.Input.ValueCaps[LIST_COUNTRY]);
  for (std::uint64_t i = 0; i < n; ++i) {
    for (int w = 0; w < 5; ++w) Fill(w, r.GetCountryElementList(i, w));
    CountryValue* value = nullptr;
    if (!IsVoid(0) || !IsVoid(1) || !IsVoid(2) || !IsVoid(3) || !IsVoid(4)) {
      value = &m_ws.Input.CountryList[m_ws.Input.CountryList.AppendNew()];
      SetLevelWords(*value, r.GetCountryLevelFlags(i), r.GetCountryAttr1(i));
    }
    // W0 is the name (text 5), W1-W4 abbreviation and codes (texts 1-4).
    static constexpr int kText[5] = {5, 1, 2, 3, 4};
    for (int w = 0; w < 5; ++w) {
      if (UseOrLeave(w)) value->Text(kText[w]) = m_work[w];
    }
  }
}

void InputLoader::LoadLocalities(const AddressRecord& r, std::int32_t country) {
  ParseValueList<LocalityValue>& list = m_ws.Input.LocalityList;
  const std::uint64_t n = std::min(r.GetLocalityCount(), m_ws.Input.ValueCaps[LIST_LOCALITY]);
  auto setLevelFlag = [this](const LocalityValue& v) {
    if (v.Level == 1) m_ws.InputLocalityLevelFlags[0] = 1;
    if (v.Level == 2) m_ws.InputLocalityLevelFlags[1] = 1;
    if (v.Level == 4) m_ws.InputLocalityLevelFlags[2] = 1;
  };
  for (std::uint64_t i = 0; i < n; ++i) {
    static constexpr int kLists[9] = {0, 4, 1, 5, 3, 7, 6, 8, 9};
    for (int w = 0; w < 9; ++w) Fill(w, r.GetLocalityElementList(i, kLists[w]));
    std::uint8_t voids[9];
    MarkVoidLocalityTexts(country, m_work, voids);
    const std::uint32_t levels = r.GetLocalityLevelFlags(i);
    const std::uint32_t attribute = r.GetLocalityAttr1(i);
    const OriginRecord origin = MakeOrigin(ORIGIN_LOCALITY, i, levels);
    LoadValuePieces(m_work[0], list, ORIGIN_LOCALITY, 0, origin,
                    [&](LocalityValue& v, std::uint64_t) {
                      SetLevelWords(v, levels, attribute);
                      setLevelFlag(v);
                    });
    LocalityValue* structured = nullptr;
    for (int w = 1; w <= 8; ++w) {
      if (voids[w] == 0 && structured == nullptr) {
        structured = &list[list.AppendNew()];
        SetLevelWords(*structured, levels, attribute);
      }
    }
    UniString s1(m_ws.GetAllocator());
    UniString s2(m_ws.GetAllocator());
    for (int w = 1; w <= 7; ++w) {
      if (voids[w] != 0) {
        m_leftover.Append(m_work[w]);
      } else {
        JoinWithBlank(w <= 3 ? s1 : s2, m_work[w]);
      }
    }
    // W8 has no value to go to when no part is usable: it is dropped.
    if (structured != nullptr) {
      structured->Text1() = s1;
      structured->Text2() = s2;
      if (!m_work[8].IsEmpty()) structured->Text3() = m_work[8];
      setLevelFlag(*structured);
    }
  }
}

void InputLoader::LoadPostalCodes(const AddressRecord& r) {
  const std::uint64_t n =
      std::min(r.GetPostalCodeCount(), m_ws.Input.ValueCaps[LIST_POSTAL_CODE]);
  for (std::uint64_t i = 0; i < n; ++i) {
    const UniString text = r.GetPostalCodeElementList(i, 0).JoinText();
    const std::uint32_t levels = r.GetPostalCodeLevelFlags(i);
    const std::uint32_t attribute = r.GetPostalCodeAttr1(i);
    LoadValuePieces(text, m_ws.Input.PostalCodeList, ORIGIN_POSTAL_CODE, 0,
                    MakeOrigin(ORIGIN_POSTAL_CODE, i, levels),
                    [&](PostalCodeValue& v, std::uint64_t) { SetLevelWords(v, levels, attribute); });
  }
}

void InputLoader::LoadProvinces(const AddressRecord& r, std::int32_t country) {
  ParseValueList<ProvinceValue>& list = m_ws.Input.ProvinceList;
  const std::uint64_t n = std::min(r.GetProvinceCount(), m_ws.Input.ValueCaps[LIST_PROVINCE]);
  for (std::uint64_t i = 0; i < n; ++i) {
    static constexpr int kLists[5] = {0, 5, 3, 6, 2};
    for (int w = 0; w < 5; ++w) Fill(w, r.GetProvinceElementList(i, kLists[w]));
    std::uint8_t voids[6];
    MarkVoidProvinceTexts(country, m_work, voids);
    const std::uint32_t levels = r.GetProvinceLevelFlags(i);
    const std::uint32_t attribute = r.GetProvinceAttr1(i);
    const OriginRecord origin = MakeOrigin(ORIGIN_PROVINCE, i, levels);
    if (voids[0] == 0) {
      LoadValuePieces(m_work[0], list, ORIGIN_PROVINCE, 0, origin,
                      [&](ProvinceValue& v, std::uint64_t) {
                        SetLevelWords(v, levels, attribute);
                        // The abbreviation goes to the first piece only.
                        if (voids[4] == 0) {
                          v.Text1() = m_work[4];
                          m_work[4].AssignOrClear(UniString());
                          voids[4] = 1;
                        }
                      });
    }
    UniString joined(m_ws.GetAllocator());
    for (int w = 1; w <= 4; ++w) {
      if (voids[w] != 0) {
        m_leftover.Append(m_work[w]);
      } else {
        JoinWithBlank(joined, m_work[w]);
      }
    }
    if (!joined.IsEmpty()) {
      ProvinceValue& v = list[list.AppendNew()];
      SetLevelWords(v, levels, attribute);
      OriginRecord tokenOrigin = origin;
      v.range.AppendText(joined, ORIGIN_PROVINCE, m_pieceNumber++, tokenOrigin, 0);
    }
    const UniString iso = r.GetProvinceElementList(i, 4).JoinText();
    if (!iso.IsEmpty()) {
      ProvinceValue& v = list[list.AppendNew()];
      SetLevelWords(v, levels, attribute);
      v.Text3() = iso;
    }
  }
}

void InputLoader::LoadStreets(const AddressRecord& r, std::int32_t country) {
  ParseValueList<StreetValue>& streets = m_ws.Input.StreetList;
  ParseValueList<HouseNumberValue>& numbers = m_ws.Input.HouseNumberList;
  const std::uint64_t n = std::min(r.GetStreetCount(), m_ws.Input.ValueCaps[LIST_STREET]);
  for (std::uint64_t i = 0; i < n; ++i) {
    static constexpr int kLists[9] = {0, 5, 3, 2, 4, 6, 9, -1, 7};
    for (int w = 0; w < 9; ++w) {
      if (kLists[w] >= 0) Fill(w, r.GetStreetElementList(i, kLists[w]));
    }
    const std::uint32_t levels = r.GetStreetLevelFlags(i);
    const std::uint32_t attribute = r.GetStreetAttr1(i);
    const std::uint32_t numberLevels = r.GetStreetAttr2(i);
    const OriginRecord origin = MakeOrigin(ORIGIN_STREET, i, levels);
    auto initStreet = [&](StreetValue& v, std::int32_t link) {
      v.Link = link;
      SetLevelWords(v, levels, attribute);
    };
    auto initNumber = [&](HouseNumberValue& v, std::int32_t link) {
      v.Link = link;
      v.Level = numberLevels;
      m_ws.InputHouseNumberFlag = 1;
    };
    std::int32_t link = -1;
    if (!m_work[0].IsEmpty() || !m_work[8].IsEmpty()) {
      LoadValuePieces(m_work[0], streets, ORIGIN_STREET, 0, origin,
                      [&](StreetValue& v, std::uint64_t at) {
                        link = static_cast<std::int32_t>(at);
                        initStreet(v, link);
                      });
      // House-number pieces are tokenised under their own code.
      LoadValuePieces(m_work[8], numbers, ORIGIN_STREET_HOUSE_NUMBER, 7, origin,
                      [&](HouseNumberValue& v, std::uint64_t) { initNumber(v, link); });
    }
    StreetValue* structured = nullptr;
    for (int w = 1; w <= 6 && structured == nullptr; ++w) {
      if (!IsVoid(w)) {
        const std::uint64_t at = streets.AppendNew();
        structured = &streets[at];
        link = static_cast<std::int32_t>(at);
        initStreet(*structured, link);
      }
    }
    UniString s[5];
    bool any = false;
    for (int w = 1; w <= 5; ++w) {
      if (UseOrLeave(w)) s[w - 1] = m_work[w], any = true;
    }
    if (any) structured->AssignFields(s[0], s[1], s[2], s[3], s[4], m_ws.GetAllocator(), country);
    if (UseOrLeave(6)) structured->Text6() = m_work[6];

    if (r.GetStreetPartCount(i) == 0) continue;
    static constexpr int kPartLists[3] = {0, 2, 4};
    for (int w = 0; w < 3; ++w) Fill(w, r.GetStreetPartElementList(i, 0, kPartLists[w]));
    HouseNumberValue* number = nullptr;
    if (!IsVoid(0) || !IsVoid(1) || !IsVoid(2)) {
      number = &numbers[numbers.AppendNew()];
      initNumber(*number, link);
    }
    static constexpr int kPartTexts[3] = {1, 2, 4};
    for (int w = 0; w < 3; ++w) {
      if (UseOrLeave(w)) number->Text(kPartTexts[w]) = m_work[w];
    }
  }
}

void InputLoader::LoadBuildings(const AddressRecord& r) {
  ParseValueList<BuildingValue>& list = m_ws.Input.BuildingList;
  const std::uint64_t n = std::min(r.GetBuildingCount(), m_ws.Input.ValueCaps[LIST_BUILDING]);
  for (std::uint64_t i = 0; i < n; ++i) {
    static constexpr int kLists[8] = {0, 4, 2, 1, 3, 5, 6, 8};
    for (int w = 0; w < 8; ++w) Fill(w, r.GetBuildingElementList(i, kLists[w]));
    const std::uint32_t levels = r.GetBuildingLevelFlags(i);
    const std::uint32_t attribute = r.GetBuildingAttr1(i);
    LoadValuePieces(m_work[0], list, ORIGIN_BUILDING, 0, MakeOrigin(ORIGIN_BUILDING, i, levels),
                    [&](BuildingValue& v, std::uint64_t) { SetLevelWords(v, levels, attribute); });
    bool any = false;
    for (int w = 1; w <= 7; ++w) any = any || !IsVoid(w);
    if (!any) {
      for (int w = 1; w <= 7; ++w) UseOrLeave(w);
      continue;
    }
    BuildingValue& v = list[list.AppendNew()];
    SetLevelWords(v, levels, attribute);
    if (UseOrLeave(1)) v.Text3() = m_work[1];
    UniString t1(m_ws.GetAllocator());
    UniString t2(m_ws.GetAllocator());
    for (int w : {2, 3}) {
      if (UseOrLeave(w)) JoinWithBlank(t1, m_work[w]);
    }
    if (!t1.IsEmpty()) v.Text1() = t1;
    for (int w : {4, 5}) {
      if (UseOrLeave(w)) JoinWithBlank(t2, m_work[w]);
    }
    if (!t2.IsEmpty()) v.Text4() = t2;
    if (UseOrLeave(6)) v.Text2() = m_work[6];
    if (UseOrLeave(7)) v.Text5() = m_work[7];
  }
}

void InputLoader::LoadSubBuildings(const AddressRecord& r) {
  ParseValueList<SubBuildingValue>& list = m_ws.Input.SubBuildingList;
  const std::uint64_t n =
      std::min(r.GetSubBuildingCount(), m_ws.Input.ValueCaps[LIST_SUB_BUILDING]);
  for (std::uint64_t i = 0; i < n; ++i) {
    static constexpr int kLists[6] = {0, 2, 1, 3, 4, 6};
    for (int w = 0; w < 6; ++w) Fill(w, r.GetSubBuildingElementList(i, kLists[w]));
    const std::uint32_t levels = r.GetSubBuildingLevelFlags(i);
    const std::uint32_t attribute = r.GetSubBuildingAttr1(i);
    LoadValuePieces(m_work[0], list, ORIGIN_SUB_BUILDING, 0,
                    MakeOrigin(ORIGIN_SUB_BUILDING, i, levels),
                    [&](SubBuildingValue& v, std::uint64_t) { SetLevelWords(v, levels, attribute); });
    SubBuildingValue* v = nullptr;
    for (int w = 1; w <= 5 && v == nullptr; ++w) {
      if (!IsVoid(w)) v = &list[list.AppendNew()];
    }
    if (v != nullptr) SetLevelWords(*v, levels, attribute);
    static constexpr int kTexts[6] = {0, 3, 1, 4, 2, 6};
    for (int w = 1; w <= 5; ++w) {
      if (UseOrLeave(w)) v->Text(kTexts[w]) = m_work[w];
    }
  }
}

template <class Value, std::size_t N>
void InputLoader::FillStructured(ParseValueList<Value>& list, const TextSlot (&slots)[N],
                                 std::uint32_t levels, std::uint32_t attribute) {
  Value* value = nullptr;
  for (const TextSlot& slot : slots) {
    if (!IsVoid(slot.work) && value == nullptr) value = &list[list.AppendNew()];
  }
  if (value != nullptr) SetLevelWords(*value, levels, attribute);
  for (const TextSlot& slot : slots) {
    if (UseOrLeave(slot.work)) value->Text(slot.text) = m_work[slot.work];
  }
}

template <class Value>
void InputLoader::FillExtra(ParseValueList<Value>& list, int w, std::uint32_t levels,
                            std::uint32_t attribute) {
  if (m_work[w].IsEmpty() || !UseOrLeave(w)) return;
  Value& value = list[list.AppendNew()];
  SetLevelWords(value, levels, attribute);
  value.Text1() = m_work[w];
}

void InputLoader::LoadDeliveryServices(const AddressRecord& r) {
  ParseValueList<DeliveryServiceValue>& list = m_ws.Input.DeliveryServiceList;
  const std::uint64_t n =
      std::min(r.GetDeliveryServiceCount(), m_ws.Input.ValueCaps[LIST_DELIVERY_SERVICE]);
  for (std::uint64_t i = 0; i < n; ++i) {
    static constexpr int kLists[4] = {0, 1, 5, 7};
    for (int w = 0; w < 4; ++w) Fill(w, r.GetDeliveryServiceElementList(i, kLists[w]));
    const std::uint32_t levels = r.GetDeliveryServiceLevelFlags(i);
    const std::uint32_t attribute = r.GetDeliveryServiceAttr1(i);
    LoadValuePieces(m_work[0], list, ORIGIN_DELIVERY_SERVICE, 0,
                    MakeOrigin(ORIGIN_DELIVERY_SERVICE, i, levels),
                    [&](DeliveryServiceValue& v, std::uint64_t) { SetLevelWords(v, levels, attribute); });
    static constexpr TextSlot kSlots[] = {{1, 4}, {2, 5}, {3, 6}};
    FillStructured(list, kSlots, levels, attribute);
  }
}

void InputLoader::LoadOrganizations(const AddressRecord& r) {
  ParseValueList<OrganizationValue>& list = m_ws.Input.OrganizationList;
  const std::uint64_t n =
      std::min(r.GetOrganizationCount(), m_ws.Input.ValueCaps[LIST_ORGANIZATION]);
  for (std::uint64_t i = 0; i < n; ++i) {
    static constexpr int kLists[6] = {0, 2, 1, 3, 4, 5};
    for (int w = 0; w < 6; ++w) Fill(w, r.GetOrganizationElementList(i, kLists[w]));
    const std::uint32_t levels = r.GetOrganizationLevelFlags(i);
    const std::uint32_t attribute = r.GetOrganizationAttr1(i);
    LoadValuePieces(m_work[0], list, ORIGIN_ORGANIZATION, 0,
                    MakeOrigin(ORIGIN_ORGANIZATION, i, levels),
                    [&](OrganizationValue& v, std::uint64_t) { SetLevelWords(v, levels, attribute); });
    static constexpr TextSlot kSlots[] = {{1, 2}, {2, 1}, {3, 3}, {5, 5}};
    FillStructured(list, kSlots, levels, attribute);
    FillExtra(m_ws.Input.DepartmentList, 4, levels, attribute);
  }
}

void InputLoader::LoadContacts(const AddressRecord& r) {
  ParseValueList<ContactValue>& list = m_ws.Input.ContactList;
  const std::uint64_t n = std::min(r.GetContactCount(), m_ws.Input.ValueCaps[LIST_CONTACT]);
  for (std::uint64_t i = 0; i < n; ++i) {
    static constexpr int kLists[8] = {0, 7, 9, 1, 2, 3, 4, 8};
    for (int w = 0; w < 8; ++w) Fill(w, r.GetContactElementList(i, kLists[w]));
    const std::uint32_t levels = r.GetContactLevelFlags(i);
    const std::uint32_t attribute = r.GetContactAttr1(i);
    LoadValuePieces(m_work[0], list, ORIGIN_CONTACT, 0, MakeOrigin(ORIGIN_CONTACT, i, levels),
                    [&](ContactValue& v, std::uint64_t) { SetLevelWords(v, levels, attribute); });
    static constexpr TextSlot kSlots[] = {{1, 6}, {2, 8}, {3, 5}, {4, 2}, {5, 3}, {6, 4}};
    FillStructured(list, kSlots, levels, attribute);
    FillExtra(m_ws.Input.FunctionList, 7, levels, attribute);
  }
}

void InputLoader::LoadResidues(const AddressRecord& r) {
  ParseValueList<ResidueValue>& list = m_ws.Input.ResidueList;
  const std::uint64_t n = std::min(r.GetResidueCount(), m_ws.Input.ValueCaps[LIST_RESIDUE]);
  for (std::uint64_t i = 0; i < n; ++i) {
    if (r.IsResidueElementListEmpty(i, 0) && r.IsResidueElementListEmpty(i, 1)) continue;
    ResidueValue& v = list[list.AppendNew()];
    v.Text1() = r.GetResidueElementList(i, 0).JoinText();
    v.Text2() = r.GetResidueElementList(i, 1).JoinText();
  }
}

}  // namespace QV
