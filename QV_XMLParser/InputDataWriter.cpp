// InputDataDocument::Write: the stored input as an InputData document.

#include <cstdint>

#include "QV_XMLParser/InputDataDocument.h"
#include "QV_XMLParser/NameTable.h"
#include "QV_XMLParser/XmlNameTables.h"
#include "QV_XMLParser/XmlWriter.h"
#include "text/UniString.h"

namespace QV {

namespace {

constexpr std::uint32_t kNone = 0xFF;

// Per element, in writing order, the Type positions written for each item
// (positions in the element's type-name table). `dependent` types follow
// `first` only when the item's first (COMPLETE) text is empty; `trailing`
// ones are written after them in any case.
struct WriteOrder {
  std::uint32_t element;
  std::uint8_t first[9];       // always written, in order; kNone ends
  std::uint8_t dependent[3];   // only when the text of first[0] is empty
  std::uint8_t trailing[1];    // after the dependent ones
};

// PostalCode is written by the item's postal-code format instead.
constexpr WriteOrder kOrder[] = {
    // Key: RECORD_ID, TRANSACTION_KEY
    {kInputKey, {1, 0, kNone}, {kNone}, {kNone}},
    // Country: NAME, ISO2, ISO3, ISO_NUMBER, ABBREVIATION
    {kInputCountry, {0, 2, 4, 3, 1, kNone}, {kNone}, {kNone}},
    // Locality: COMPLETE; NAME, SORTING_CODE; then ADD_INFO
    {kInputLocality, {1, kNone}, {3, 2, kNone}, {0}},
    {kInputPostalCode, {kNone}, {kNone}, {kNone}},
    // Province: COUNTRY_STANDARD, ABBREVIATION, EXTENDED (never ISO)
    {kInputProvince, {2, 3, 0, kNone}, {kNone}, {kNone}},
    // Street: COMPLETE, ADD_INFO, NAME, POST_DESCRIPTOR, POST_DIRECTIONAL,
    // PRE_DESCRIPTOR, PRE_DIRECTIONAL
    {kInputStreet, {6, 4, 3, 7, 1, 5, 2, kNone}, {kNone}, {kNone}},
    // Number: COMPLETE, ADD_INFO, DESCRIPTOR, NUMBER
    {kInputNumber, {3, 0, 1, 2, kNone}, {kNone}, {kNone}},
    // Building: COMPLETE; DESCRIPTOR, NAME, NUMBER
    {kInputBuilding, {3, kNone}, {4, 0, 1}, {kNone}},
    // SubBuilding: COMPLETE; DESCRIPTOR, NAME, NUMBER
    {kInputSubBuilding, {0, kNone}, {1, 2, 3}, {kNone}},
    // DeliveryService: COMPLETE, ADD_INFO; DESCRIPTOR, NUMBER
    {kInputDeliveryService, {3, 0, kNone}, {1, 2, kNone}, {kNone}},
    // Organization: COMPLETE, DEPARTMENT, DESCRIPTOR, NAME
    {kInputOrganization, {1, 0, 3, 2, kNone}, {kNone}, {kNone}},
    // Contact: COMPLETE, FIRST_NAME, MIDDLE_NAME, LAST_NAME, NAME, TITLE,
    // FUNCTION, SALUTATION, GENDER
    {kInputContact, {8, 5, 6, 4, 1, 0, 7, 2, 3}, {kNone}, {kNone}},
    // Residue: NECESSARY, SUPERFLUOUS
    {kInputResidue, {1, 0, kNone}, {kNone}, {kNone}},
};

constexpr std::uint32_t kLineOrder[] = {kInputRecipientLine, kInputDeliveryAddressLine,
                                        kInputCountrySpecificLocalityLine,
                                        kInputFormattedAddressLine};

void AppendLineBreak(UniString& out) { XmlDocument::AppendNewLines(out, 1); }

// The start of an element on a line of its own, `depth` tabs in; its
// attributes follow, then CloseTextElement.
void OpenTextElement(UniString& out, std::int32_t depth, const char* name) {
  XmlDocument::AppendTabs(out, depth);
  AppendOpenTag(out, name);
}

// Closes the start tag, then the escaped text, the end tag, the line break.
void CloseTextElement(UniString& out, const char* name, const UniString& text) {
  out.AppendAsciiN(">", 1);
  AppendEscapedText(out, text);
  AppendEndTag(out, name);
  AppendLineBreak(out);
}

// The start and end tag of a section (AddressElements, AddressLines), one
// tab in, each on a line of its own.
void BeginSection(UniString& out, const char* name) {
  XmlDocument::AppendTabs(out, 1);
  AppendStartTag(out, name);
  AppendLineBreak(out);
}
void EndSection(UniString& out, const char* name) {
  XmlDocument::AppendTabs(out, 1);
  AppendEndTag(out, name);
  AppendLineBreak(out);
}

// One item line: two tabs, the tag with Item and Type, the text, the end tag.
void AppendItem(UniString& out, std::uint32_t element, std::uint64_t item,
                std::uint32_t typeIndex, const UniString& text) {
  const char* name = kInputDataElementNames.Name(element);
  OpenTextElement(out, 2, name);
  AppendAttribute(out, "Item", item);
  AppendAttribute(out, "Type", InputAccess::TypeNames(element)->Name(typeIndex));
  CloseTextElement(out, name, text);
}

// Writes the item's text of each Type in `types` (up to kNone); returns
// whether the first one was empty.
bool AppendTypes(UniString& out, const InputAccess& input, std::uint32_t element,
                 std::uint64_t item, const std::uint8_t* types, std::size_t count) {
  bool firstEmpty = true;
  for (std::size_t k = 0; k < count && types[k] != kNone; ++k) {
    const UniString text =
        input.GetElementText(element, types[k], static_cast<std::uint32_t>(item));
    if (k == 0) firstEmpty = text.IsEmpty();
    if (!text.IsEmpty()) AppendItem(out, element, item, types[k], text);
  }
  return firstEmpty;
}

}  // namespace

void InputDataDocument::Write(UniString& out, CharsetCode& charset, std::uint32_t bomMode,
                              bool& bomFlag) const {
  const InputAccess& input = m_input;
  BeginXmlText(out, input.Encoding(), bomMode, charset, bomFlag);
  AppendStartTag(out, "InputData");
  AppendLineBreak(out);

  std::uint64_t items = 0;
  for (const WriteOrder& order : kOrder) items += input.ItemCount(order.element);
  if (items != 0) {
    BeginSection(out, "AddressElements");
    for (const WriteOrder& order : kOrder) {
      const std::uint32_t element = order.element;
      const std::uint64_t count = input.ItemCount(element);
      for (std::uint64_t n = 1; n <= count; ++n) {
        if (element == kInputPostalCode) {
          // UNFORMATTED (position 0) or FORMATTED (1) by the item's format.
          const std::uint32_t format = input.PostalCodeFormat(static_cast<std::uint32_t>(n));
          if (format == 1 || format == 2) {
            const std::uint32_t type = format == 1 ? 1 : 0;
            const UniString text =
                input.GetElementText(element, type, static_cast<std::uint32_t>(n));
            if (!text.IsEmpty()) AppendItem(out, element, n, type, text);
          }
          continue;
        }
        const bool completeEmpty =
            AppendTypes(out, input, element, n, order.first, sizeof order.first);
        if (completeEmpty) {
          AppendTypes(out, input, element, n, order.dependent, sizeof order.dependent);
        }
        AppendTypes(out, input, element, n, order.trailing, sizeof order.trailing);
      }
    }
    EndSection(out, "AddressElements");
  }

  const bool complete = input.HasAddressComplete();
  std::uint64_t lines = 0;
  for (std::uint32_t kind : kLineOrder) {
    if (kind == kInputFormattedAddressLine && complete) continue;
    lines += input.LineCount(kind);
  }
  if (lines != 0) {
    BeginSection(out, "AddressLines");
    for (std::uint32_t kind : kLineOrder) {
      // Lines cut from the complete address are not written: it is.
      if (kind == kInputFormattedAddressLine && complete) continue;
      const char* name = kInputDataElementNames.Name(kind);
      const std::uint64_t count = input.LineCount(kind);
      for (std::uint64_t n = 1; n <= count; ++n) {
        OpenTextElement(out, 2, name);
        AppendAttribute(out, "Line", n);
        CloseTextElement(out, name, input.GetLineText(kind, static_cast<std::uint32_t>(n)));
      }
    }
    EndSection(out, "AddressLines");
  }

  if (complete) {
    OpenTextElement(out, 1, "AddressComplete");
    CloseTextElement(out, "AddressComplete", input.GetAddressComplete());
  }
  if (input.HasAddressCodeType()) {
    OpenTextElement(out, 1, "AddressCode");
    AppendAttribute(out, "Type", kAddressCodeTypeNames.Name(input.AddressCodeTypeValue()));
    CloseTextElement(out, "AddressCode", input.GetAddressCode());
  }

  AppendEndTag(out, "InputData");
  AppendLineBreak(out);
  ApplyCharsetFilter(out, charset);
}

}  // namespace QV
