// The formatter entries of the result-format context (see FormatterEntries.h).
#include "format/context/FormatterEntries.h"

namespace QV::FormatterEntries {

UniString ContactList(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatContactValue(0, list.JoinText(), casing);
}
UniString OrganizationList(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatOrganizationText(0, list.JoinText(), casing);
}
UniString DepartmentList(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatOrganizationText(4, list.JoinText(), casing);
}
UniString DeliveryServiceList(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatDeliveryServiceText(0, list.JoinText(), casing);
}
UniString StreetList(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatStreetValue(0, list.JoinText(), casing);
}
UniString BuildingList(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatBuildingValue(0, list.JoinText(), casing);
}
UniString SubBuildingList(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatSubBuildingValue(0, list.JoinText(), casing);
}
UniString ProvinceList(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatProvinceValue(0, list.JoinText(), casing);
}
UniString PostalCodeList(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatPostalCodeValue(0, list.JoinText(), casing);
}
UniString LocalityList(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatLocalityValue(0, list.JoinText(), casing);
}
UniString ContactText(const ElementFormatter& f, const UniString& text, std::int32_t kind,
                      bool casing) {
  return f.FormatContactValue(kind, text, casing);
}
UniString StreetText(const ElementFormatter& f, const UniString& text, std::int32_t kind,
                     bool casing) {
  return f.FormatStreetValue(kind, text, casing);
}
UniString BuildingText(const ElementFormatter& f, const UniString& text, std::int32_t kind,
                       bool casing) {
  return f.FormatBuildingValue(kind, text, casing);
}
UniString SubBuildingText(const ElementFormatter& f, const UniString& text, std::int32_t kind,
                          bool casing) {
  return f.FormatSubBuildingValue(kind, text, casing);
}
UniString LocalityText(const ElementFormatter& f, const UniString& text, std::int32_t kind,
                       bool casing) {
  return f.FormatLocalityValue(kind, text, casing);
}
UniString ProvinceText(const ElementFormatter& f, const UniString& text, std::int32_t kind,
                       bool casing) {
  return f.FormatProvinceValue(kind, text, casing);
}
UniString NumberText(const ElementFormatter& f, const UniString& text, std::int32_t kind,
                     bool casing) {
  return f.FormatHouseNumberValue(kind, text, casing);
}
UniString CountryName(const ElementFormatter& f, const UniString& text) {
  return f.FormatCountryValue(0, text, true);
}

UniString RecipientLine(const ElementFormatter&, ElementItemList& list, bool) {
  return list.JoinText();
}
UniString LocalityLine(const ElementFormatter&, ElementItemList& list, bool) {
  return list.JoinText();
}
UniString DeliveryAddressLine(const ElementFormatter&, ElementItemList& list, bool) {
  return list.JoinText();
}
UniString FormattedAddressLine(const ElementFormatter&, ElementItemList& list, bool) {
  return list.JoinText();
}
UniString AddressCompletePart(const ElementFormatter&, ElementItemList& list, std::int64_t, bool) {
  return list.JoinText();
}

}  // namespace QV::FormatterEntries
