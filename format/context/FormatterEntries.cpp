// The formatter entries of the result-format context (see FormatterEntries.h).
#include "format/context/FormatterEntries.h"

#include <cstdint>

namespace QV::FormatterEntries {

// Adapts member functions of the element formatter to free functions, so that a reader can be
// handed one as a plain function pointer. List and line entries share one signature and text
// entries share another; CountryName and AddressCompletePart each have their own. Nothing is
// stored here: the result comes straight from the formatter passed in, and that formatter is const
// everywhere except in AddressCompletePart. The list is a non-const reference, so a caller that
// still needs its earlier content must copy it first.
UniString ContactList(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatContactList(list, casing);
}
UniString OrganizationList(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatOrganizationList(list, casing);
}
UniString DepartmentList(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatDepartmentList(list, casing);
}
UniString DeliveryServiceList(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatDeliveryServiceList(list, casing);
}
UniString StreetList(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatStreetList(list, casing);
}
UniString BuildingList(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatBuildingList(list, casing);
}
UniString SubBuildingList(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatSubBuildingList(list, casing);
}
UniString ProvinceList(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatProvinceList(list, casing);
}
UniString PostalCodeList(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatPostalCodeList(list, casing);
}
UniString LocalityList(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatLocalityList(list, casing);
}
// The text entries take the text before `kind`, while the formatter's value entries take `kind`
// first, so the call swaps them: (f, text, 2, true) becomes FormatContactValue(2, text, true).
// `kind` is passed on unchecked.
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
// Keeps the signature of the other text entries although `kind` is a sub-kind here and not a list
// number, so the two numberings must not be mixed by callers.
UniString NumberText(const ElementFormatter& f, const UniString& text, std::int32_t kind,
                     bool casing) {
  return f.FormatHouseNumberValue(kind, text, casing);
}
// Has neither `kind` nor `casing`, because both are fixed in the call at 0 and true; it therefore
// does not fit where the four-parameter text shape is expected.
UniString CountryName(const ElementFormatter& f, const UniString& text) {
  return f.FormatCountryValue(0, text, true);
}

UniString RecipientLine(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatRecipientLine(list, casing);
}
// No country is passed along, although the formatter's entry is the country-specific one.
UniString LocalityLine(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatCountrySpecificLocalityLine(list, casing);
}
UniString DeliveryAddressLine(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatDeliveryAddressLine(list, casing);
}
UniString FormattedAddressLine(const ElementFormatter& f, ElementItemList& list, bool casing) {
  return f.FormatFormattedAddressLine(list, casing);
}
// Needs a mutable formatter and a length, so it cannot stand in for the other line entries.
UniString AddressCompletePart(ElementFormatter& f, ElementItemList& list, std::int64_t maxLength,
                              bool casing) {
  // Bounds the 64-bit length before it is narrowed: 3000000000 becomes 2147483647, where a bare
  // cast would give -1294967296. Smaller values, zero included, are kept as they are.
  const std::int64_t limit = maxLength < INT32_MAX ? maxLength : INT32_MAX;
  return f.FormatAddressComplete(list, static_cast<std::int32_t>(limit), casing);
}

}  // namespace QV::FormatterEntries
