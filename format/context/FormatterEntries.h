// The element formatter's entries as the result-format context calls them:
// an element list, one list's text, a line or the complete address in, the
// finished text out. Plain functions of one shape per use, so that the
// context's value and line readers take them as parameters; each forwards to
// the formatter's entry of the element or line (the lists are changed in
// place).
#ifndef QV_FORMAT_CONTEXT_FORMATTERENTRIES_H
#define QV_FORMAT_CONTEXT_FORMATTERENTRIES_H

#include <cstdint>

#include "format/standardise/ElementFormatter.h"
#include "model/ElementItemList.h"
#include "text/UniString.h"

namespace QV::FormatterEntries {

UniString ContactList(const ElementFormatter& f, ElementItemList& list, bool casing);
UniString OrganizationList(const ElementFormatter& f, ElementItemList& list, bool casing);
UniString DepartmentList(const ElementFormatter& f, ElementItemList& list, bool casing);
UniString DeliveryServiceList(const ElementFormatter& f, ElementItemList& list, bool casing);
UniString StreetList(const ElementFormatter& f, ElementItemList& list, bool casing);
UniString BuildingList(const ElementFormatter& f, ElementItemList& list, bool casing);
UniString SubBuildingList(const ElementFormatter& f, ElementItemList& list, bool casing);
UniString ProvinceList(const ElementFormatter& f, ElementItemList& list, bool casing);
UniString PostalCodeList(const ElementFormatter& f, ElementItemList& list, bool casing);
UniString LocalityList(const ElementFormatter& f, ElementItemList& list, bool casing);
// One element list's text of an entry, `kind` the list's number: the
// formatter's value entry of the element.
UniString ContactText(const ElementFormatter& f, const UniString& text, std::int32_t kind,
                      bool casing);
UniString StreetText(const ElementFormatter& f, const UniString& text, std::int32_t kind,
                     bool casing);
UniString BuildingText(const ElementFormatter& f, const UniString& text, std::int32_t kind,
                       bool casing);
UniString SubBuildingText(const ElementFormatter& f, const UniString& text, std::int32_t kind,
                          bool casing);
UniString LocalityText(const ElementFormatter& f, const UniString& text, std::int32_t kind,
                       bool casing);
UniString ProvinceText(const ElementFormatter& f, const UniString& text, std::int32_t kind,
                       bool casing);
// A house-number text of sub-kind `kind` (0 number, 2/3 descriptor, 4 add-on).
UniString NumberText(const ElementFormatter& f, const UniString& text, std::int32_t kind,
                     bool casing);
// A country or territory name (casing always applied).
UniString CountryName(const ElementFormatter& f, const UniString& text);

UniString RecipientLine(const ElementFormatter& f, ElementItemList& list, bool casing);
UniString LocalityLine(const ElementFormatter& f, ElementItemList& list, bool casing);
UniString DeliveryAddressLine(const ElementFormatter& f, ElementItemList& list, bool casing);
UniString FormattedAddressLine(const ElementFormatter& f, ElementItemList& list, bool casing);
// One line of the complete address, fitted into `maxLength` characters.
UniString AddressCompletePart(ElementFormatter& f, ElementItemList& list, std::int64_t maxLength,
                              bool casing);

}  // namespace QV::FormatterEntries

#endif  // QV_FORMAT_CONTEXT_FORMATTERENTRIES_H
