// The result XML writer.

#include "QV_XMLParser/ResultDocument.h"

#include <cinttypes>
#include <cstdio>

#include "QV_XMLParser/ResultNameTables.h"
#include "QV_XMLParser/ResultTables.h"
#include "QV_XMLParser/XmlNameTables.h"
#include "QV_XMLParser/XmlWriter.h"
#include "text/CharClass.h"

namespace QV {
namespace {

// Name lookups count from 1, while the settings and the value source count from 0, hence the "- 1"
// here and wherever a name is resolved in the code below.
constexpr std::uint32_t kAddressElementsDetailed =
    NameValue(kAddressElementsNamesList, "DETAILED") - 1;
constexpr std::uint32_t kAddressElementsStandard =
    NameValue(kAddressElementsNamesList, "STANDARD") - 1;
// Compared with the ModeUsed setting in WriteResult, where this mode suppresses the address lines
// and the complete address.
constexpr std::int32_t kModeCountryRecognition =
    NameValue(kModeNamesList, "COUNTRYRECOGNITION") - 1;
// Fallback for a country type outside the range that WriteElements accepts.
constexpr std::int32_t kCountryTypeNameEn = NameValue(kCountryTypeNamesList, "NAME_EN") - 1;

// Appends markup exactly as given, without escaping. Element values must go through
// AppendEscapedText instead.
void Ascii(UniString& out, const char* text) { out.AppendAsciiN(text, -1); }

void Tabs(UniString& out, int n) {
  for (int i = 0; i < n; ++i) Ascii(out, "\t");
}

const char* ElementName(std::uint32_t element) { return kResultElementNames.Name(element); }

// Not empty, and (for Number) not made of blanks only.
bool NonBlank(const UniString& text) {
  // The flags are compared for equality, not tested for one bit, so "12 a" still counts as text
  // although it contains a blank.
  return !text.IsEmpty() && text.GetClassFlags() != CharClassOf(0x20);
}

// n tabs, "<element[ Type="type"][ Item="n"]>" value "</element>\n".
void AppendValueElement(UniString& out, int tabs, std::uint32_t element, const char* typeName,
                        const char* numberName, std::uint64_t number, const UniString& value) {
  // AppendOpenTag leaves the tag unfinished so that attributes can follow, and the ">" is written
  // separately below. AppendStartTag, used elsewhere, serves elements without attributes.
  Tabs(out, tabs);
  AppendOpenTag(out, ElementName(element));
  if (typeName != nullptr) AppendAttribute(out, "Type", typeName);
  // The null test is on the name, so a caller without a number passes nullptr and the 0 it hands
  // over is ignored.
  if (numberName != nullptr) AppendAttribute(out, numberName, number);
  Ascii(out, ">");
  AppendEscapedText(out, value);
  AppendEndTag(out, ElementName(element));
  Ascii(out, "\n");
}

// One row of the standard form, which writes a single type per element and no Type attribute.
struct StandardItem {
  std::uint32_t element;
  const NameTable* types;  // null: the Country type
  // Passed to ItemText. The 0 in the Country row is a filler, because WriteElements takes the
  // configured country type for that element.
  std::uint32_t type;
  bool blankCheck;         // Number: skipped when blank
};

// `list` yields the type's number and `table` is the matching lookup table, so both must belong to
// the element named in the first argument.
#define QV_STANDARD(element, list, table, type, blank) \
  {ResultElementOf(element), &table, NameValue(list, type) - 1, blank}

// Elements that the writer treats specially are kept as constants, since the loops compare against
// them for each row.
constexpr std::uint32_t kCountry = ResultElementOf("Country");
constexpr std::uint32_t kStreet = ResultElementOf("Street");
constexpr std::uint32_t kNumber = ResultElementOf("Number");
constexpr std::uint32_t kBuilding = ResultElementOf("Building");
constexpr std::uint32_t kResidue = ResultElementOf("Residue");

// Row order is output order. Residue is absent because it writes two types per item, which a row
// with one type cannot express; WriteElements adds it after the loop.
const StandardItem kStandardItems[] = {
    QV_STANDARD("Key", kResultKeyTypeNamesList, kResultKeyTypeNames, "RECORD_ID", false),
    {kCountry, nullptr, 0, false},
    QV_STANDARD("Locality", kResultLocalityTypeNamesList, kResultLocalityTypeNames, "COMPLETE",
                false),
    QV_STANDARD("PostalCode", kResultPostalCodeTypeNamesList, kResultPostalCodeTypeNames,
                "FORMATTED", false),
    QV_STANDARD("Province", kResultProvinceTypeNamesList, kResultProvinceTypeNames,
                "COUNTRY_STANDARD", false),
    QV_STANDARD("Street", kResultStreetTypeNamesList, kResultStreetTypeNames, "COMPLETE", false),
    QV_STANDARD("Number", kResultNumberTypeNamesList, kResultNumberTypeNames, "COMPLETE", true),
    QV_STANDARD("Building", kResultBuildingTypeNamesList, kResultBuildingTypeNames, "COMPLETE",
                false),
    QV_STANDARD("SubBuilding", kResultSubBuildingTypeNamesList, kResultSubBuildingTypeNames,
                "COMPLETE", false),
    QV_STANDARD("DeliveryService", kResultDeliveryServiceTypeNamesList,
                kResultDeliveryServiceTypeNames, "COMPLETE", false),
    QV_STANDARD("Organization", kResultOrganizationTypeNamesList, kResultOrganizationTypeNames,
                "COMPLETE", false),
    QV_STANDARD("Contact", kResultContactTypeNamesList, kResultContactTypeNames, "COMPLETE",
                false),
};
#undef QV_STANDARD

// The detailed form: per element its types in output order.
struct DetailedElement {
  std::uint32_t element;
  const NameTable* types;  // null: the Country type
  const char* const* typeNames;
  // The Country row has 1 here with a null typeNames: its type loop runs once and takes the name
  // from the settings instead of indexing the array.
  int typeCount;
};

// The order within each of these arrays is the order of the Type elements for one item. The names
// are resolved through the element's table while writing, so they must be spelled exactly as they
// are there.
constexpr const char* kKeyDetailed[] = {"RECORD_ID", "TRANSACTION_KEY"};
constexpr const char* kLocalityDetailed[] = {"COMPLETE", "NAME", "PREFERRED_NAME",
                                             "SORTING_CODE", "ADD_INFO"};
constexpr const char* kPostalCodeDetailed[] = {"FORMATTED", "UNFORMATTED", "BASE", "ADD_ON"};
constexpr const char* kProvinceDetailed[] = {"COUNTRY_STANDARD", "ABBREVIATION", "EXTENDED",
                                             "ISO"};
constexpr const char* kStreetDetailed[] = {"COMPLETE",        "COMPLETE_WITH_NUMBER",
                                           "NAME",            "PRE_DESCRIPTOR",
                                           "POST_DESCRIPTOR", "PRE_DIRECTIONAL",
                                           "POST_DIRECTIONAL", "ADD_INFO"};
constexpr const char* kNumberDetailed[] = {"COMPLETE", "DESCRIPTOR", "NUMBER", "ADD_INFO"};
constexpr const char* kBuildingDetailed[] = {"COMPLETE", "NAME", "NUMBER", "DESCRIPTOR"};
constexpr const char* kSubBuildingDetailed[] = {"COMPLETE", "NAME", "NUMBER", "DESCRIPTOR"};
constexpr const char* kDeliveryServiceDetailed[] = {"COMPLETE", "NUMBER", "DESCRIPTOR",
                                                    "ADD_INFO"};
constexpr const char* kOrganizationDetailed[] = {"COMPLETE", "NAME", "DESCRIPTOR", "DEPARTMENT"};
constexpr const char* kContactDetailed[] = {"COMPLETE", "FIRST_NAME", "MIDDLE_NAME",
                                            "LAST_NAME", "NAME",       "TITLE",
                                            "FUNCTION", "SALUTATION", "GENDER"};
// SUPERFLUOUS appears only in the detailed form; the standard form writes just the other two.
constexpr const char* kResidueDetailed[] = {"NECESSARY", "UNRECOGNIZED", "SUPERFLUOUS"};

// The count comes from the array itself, so adding a type name to an array is enough to have it
// written.
#define QV_DETAILED(element, table, names) \
  {ResultElementOf(element), &table, names, static_cast<int>(std::size(names))}

// Row order is output order. The Building row is followed by additional elements that
// WriteElements produces outside the table.
const DetailedElement kDetailedElements[] = {
    QV_DETAILED("Key", kResultKeyTypeNames, kKeyDetailed),
    {kCountry, nullptr, nullptr, 1},
    QV_DETAILED("Locality", kResultLocalityTypeNames, kLocalityDetailed),
    QV_DETAILED("PostalCode", kResultPostalCodeTypeNames, kPostalCodeDetailed),
    QV_DETAILED("Province", kResultProvinceTypeNames, kProvinceDetailed),
    QV_DETAILED("Street", kResultStreetTypeNames, kStreetDetailed),
    QV_DETAILED("Number", kResultNumberTypeNames, kNumberDetailed),
    QV_DETAILED("Building", kResultBuildingTypeNames, kBuildingDetailed),
    QV_DETAILED("SubBuilding", kResultSubBuildingTypeNames, kSubBuildingDetailed),
    QV_DETAILED("DeliveryService", kResultDeliveryServiceTypeNames, kDeliveryServiceDetailed),
    QV_DETAILED("Organization", kResultOrganizationTypeNames, kOrganizationDetailed),
    QV_DETAILED("Contact", kResultContactTypeNames, kContactDetailed),
    QV_DETAILED("Residue", kResultResidueTypeNames, kResidueDetailed),
};
#undef QV_DETAILED

// Runtime counterpart of NameValue, for names held in arrays; returns the 0-based type that
// ItemText expects.
std::uint32_t TypeValue(const NameTable& table, const char* name) {
  return table.Lookup(name, std::char_traits<char>::length(name)) - 1;
}

}  // namespace

// m_value is the one scratch text for the whole document. Each getter call fills it anew, so a
// value has to be appended before the next getter runs.
ResultDocument::ResultDocument(ZBRL::Allocator* allocator, ResultAccess& access)
    : XmlDocument(allocator, "Result"), m_access(access), m_value(allocator) {}

// BeginXmlText comes first because it sets the charset that ApplyCharsetFilter needs. The filter
// comes last so that it covers the complete text, including the values of all results.
void ResultDocument::Write(const char* processStatus, const char* countOverflow, UniString& out,
                           CharsetCode& charset, std::uint32_t bomMode, bool& bomFlag) {
  const ResultSettings& settings = m_access.OutputSettings();
  BeginXmlText(out, static_cast<std::uint32_t>(settings.Encoding), bomMode, charset, bomFlag);
  WriteRoot(out, processStatus, countOverflow);
  const std::uint64_t count = m_access.ResultCount();
  // With no results the root element is still written, with Count 0 and no ResultData.
  for (std::uint64_t i = 0; i < count; ++i) WriteResult(out, i);
  AppendEndTag(out, "Result");
  Ascii(out, "\n");
  ApplyCharsetFilter(out, charset);
}

// Writes the root tag but not its end, which Write appends after the results. It must run before
// the first WriteResult, because CountryISO3 is read from the shared context, which SelectResult
// then turns to a result.
void ResultDocument::WriteRoot(UniString& out, const char* processStatus,
                               const char* countOverflow) {
  AppendOpenTag(out, "Result");
  Ascii(out, "\t");
  // A null text becomes an empty attribute, so the attribute is present in either case.
  AppendAttribute(out, "ProcessStatus", processStatus != nullptr ? processStatus : "");
  Ascii(out, "\n\t");
  AppendAttribute(out, "ModeUsed", m_access.StatAttrValue(StatAttrOf("ModeUsed")));
  Ascii(out, "\n\t");
  AppendAttribute(out, "Count", m_access.ResultCount());
  Ascii(out, "\n\t");
  AppendAttribute(out, "CountOverflow", countOverflow != nullptr ? countOverflow : "");
  Ascii(out, "\n\t");
  m_access.CountryISO3(m_value);
  AppendAttribute(out, "CountryISO3", m_value);
  Ascii(out, "\n\t");
  AppendAttribute(out, "PreferredScript", m_access.StatAttrValue(StatAttrOf("PreferredScript")));
  Ascii(out, "\n\t");
  AppendAttribute(out, "PreferredLanguage",
                  m_access.StatAttrValue(StatAttrOf("PreferredLanguage")));
  Ascii(out, ">\n\n");
}

void ResultDocument::WriteResult(UniString& out, std::uint64_t result) {
  AppendOpenTag(out, "ResultData");
  // These attributes are fetched by result index through m_access, so they do not depend on
  // SelectResult, which follows only after the tag is closed.
  for (int k = 0; k < kResultDataAttrCount; ++k) {
    if (k != 0) Ascii(out, "\n\t");
    m_access.ResultDataParameter(m_value, kResultDataAttrs[k], result);
    AppendAttribute(out, kVarAttrNames.Name(kResultDataAttrs[k]), m_value);
  }
  Ascii(out, ">\n");

  // From here on the context stands for this result. The element, line and enrichment writers read
  // through it and must not run before this call.
  ResultValueSource& context = m_access.SelectResult(result);
  // The snapshot of the output settings taken at the start of each result.
  const ResultSettings settings = m_access.OutputSettings();
  // Country recognition drops the lines and the complete address even when their switches are on;
  // address elements and enrichments are still written.
  const bool recognitionOnly = settings.ModeUsed == kModeCountryRecognition;
  // A setting other than these two values leaves out the AddressElements block entirely.
  if (settings.AddressElements == static_cast<std::int32_t>(kAddressElementsStandard) ||
      settings.AddressElements == static_cast<std::int32_t>(kAddressElementsDetailed)) {
    WriteElements(out, context,
                  settings.AddressElements == static_cast<std::int32_t>(kAddressElementsDetailed));
  }
  if (settings.AddressLines == kSwitchOn && !recognitionOnly) WriteLines(out, context);
  if (settings.AddressComplete == kSwitchOn && !recognitionOnly) {
    context.AddressCompleteText(m_value);
    Ascii(out, "\t");
    AppendStartTag(out, "AddressComplete");
    AppendEscapedText(out, m_value);
    AppendEndTag(out, "AddressComplete");
    Ascii(out, "\n");
  }
  WriteEnrichments(out, context, result);
  AppendEndTag(out, "ResultData");
  Ascii(out, "\n");
}

void ResultDocument::WriteElements(UniString& out, ResultValueSource& context, bool detailed) {
  Ascii(out, "\t");
  AppendStartTag(out, "AddressElements");
  Ascii(out, "\n");
  std::int32_t countryType = context.CountryType();
  // Values 0 to 21 are kept; -1 or 22, for example, becomes NAME_EN. The check comes before the
  // name lookup, and the same number then selects both the text and the Type label, so the two
  // agree.
  if (countryType < 0 || countryType > 21) countryType = kCountryTypeNameEn;
  const char* countryTypeName =
      kResultCountryTypeNames.Name(static_cast<std::uint32_t>(countryType));

  if (!detailed) {
    for (const StandardItem& s : kStandardItems) {
      // House numbers are counted by street, so that Number item n belongs to Street item n.
      const std::uint64_t n = context.ItemCount(s.element == kNumber ? kStreet : s.element);
      for (std::uint64_t k = 0; k < n; ++k) {
        // Country carries a Type attribute even in the standard form, and it skips the empty check
        // below, so an empty country still gives an element.
        if (s.element == kCountry) {
          context.ItemText(m_value, kCountry, k, static_cast<std::uint32_t>(countryType));
          AppendValueElement(out, 2, kCountry, countryTypeName, "Item", k + 1, m_value);
          continue;
        }
        context.ItemText(m_value, s.element, k, s.type);
        // Skipping leaves gaps in the numbering on purpose of position: with two streets of which
        // only the second has a number, the sole Number element has Item="2".
        if (s.blankCheck ? !NonBlank(m_value) : m_value.IsEmpty()) continue;
        AppendValueElement(out, 2, s.element, nullptr, "Item", k + 1, m_value);
      }
    }
    // Residue: the necessary and the unrecognised part of each item.
    const std::uint64_t n = context.ItemCount(kResidue);
    for (std::uint64_t k = 0; k < n; ++k) {
      // Both parts carry the same Item number and no Type, so one item with both filled gives two
      // Residue elements with Item="1".
      for (const char* type : {"NECESSARY", "UNRECOGNIZED"}) {
        context.ItemText(m_value, kResidue, k, TypeValue(kResultResidueTypeNames, type));
        if (m_value.IsEmpty()) continue;
        AppendValueElement(out, 2, kResidue, nullptr, "Item", k + 1, m_value);
      }
    }
  } else {
    // Unlike the standard form, empty values are written here: one Key item gives two elements,
    // RECORD_ID and TRANSACTION_KEY, even if both are empty. Number is the exception.
    for (const DetailedElement& d : kDetailedElements) {
      const std::uint64_t n = context.ItemCount(d.element == kNumber ? kStreet : d.element);
      for (std::uint64_t k = 0; k < n; ++k) {
        for (int t = 0; t < d.typeCount; ++t) {
          const bool country = d.types == nullptr;
          const char* typeName = country ? countryTypeName : d.typeNames[t];
          const std::uint32_t type = country ? static_cast<std::uint32_t>(countryType)
                                             : TypeValue(*d.types, typeName);
          context.ItemText(m_value, d.element, k, type);
          // Tested for each type, so a street with only a NUMBER part gets that one element and no
          // blank ones.
          if (d.element == kNumber && !NonBlank(m_value)) continue;
          AppendValueElement(out, 2, d.element, typeName, "Item", k + 1, m_value);
        }
      }
      if (d.element == kBuilding) {
        const std::uint32_t type =
            TypeValue(kResultBuildingTypeNames, "COMPLETE_WITH_SUBBUILDING");
        // Asks for positions 0 to 5 regardless of the building count, so these elements can appear
        // for a result without Building items. Empty positions are skipped and the others keep
        // their position as Item.
        for (std::uint64_t k = 0; k < 6; ++k) {
          context.ItemText(m_value, kBuilding, k, type);
          if (m_value.IsEmpty()) continue;
          AppendValueElement(out, 2, kBuilding, "COMPLETE_WITH_SUBBUILDING", "Item", k + 1,
                             m_value);
        }
      }
    }
  }
  Ascii(out, "\t");
  AppendEndTag(out, "AddressElements");
  Ascii(out, "\n");
}

void ResultDocument::WriteLines(UniString& out, ResultValueSource& context) {
  Ascii(out, "\t");
  AppendStartTag(out, "AddressLines");
  Ascii(out, "\n");
  // The line groups follow a fixed order: recipient, delivery address, locality, formatted. Empty
  // lines are written too, which keeps the Line numbers continuous.
  for (const std::uint32_t element :
       {ResultElementOf("RecipientLine"), ResultElementOf("DeliveryAddressLine")}) {
    const std::uint64_t n = context.LineCount(element);
    for (std::uint64_t k = 0; k < n; ++k) {
      context.LineText(m_value, element, k);
      AppendValueElement(out, 2, element, nullptr, "Line", k + 1, m_value);
    }
  }
  const std::uint32_t localityLine = ResultElementOf("CountrySpecificLocalityLine");
  if (context.LineCount(localityLine) != 0) {
    context.LineText(m_value, localityLine, 0);
    AppendValueElement(out, 2, localityLine, nullptr, "Line", 1, m_value);
  }
  // Must precede FormattedLineText: this call prepares the lines and returns how many can be read.
  const std::uint64_t n = context.BuildAddressLines();
  for (std::uint64_t k = 0; k < n; ++k) {
    context.FormattedLineText(m_value, k);
    AppendValueElement(out, 2, ResultElementOf("FormattedAddressLine"), nullptr, "Line", k + 1,
                       m_value);
  }
  Ascii(out, "\t");
  AppendEndTag(out, "AddressLines");
  Ascii(out, "\n");
}

// Works in two passes, since all status attributes must be in the open tag before the first child
// element. The present array carries the decision from the first pass to the second.
void ResultDocument::WriteEnrichments(UniString& out, ResultValueSource& context,
                                      std::uint64_t result) {
  bool anySwitch = false;
  for (const EnrichmentInfo& e : kEnrichments) {
    anySwitch = anySwitch || context.EnrichmentSwitch(e.element);
  }
  // With every switch off the whole element is omitted. One switch that is on brings the status
  // attributes of all enrichments, including those switched off.
  if (!anySwitch) return;
  bool present[kEnrichmentCount] = {};
  bool anyPresent = false;
  Ascii(out, "\t");
  AppendOpenTag(out, "EnrichmentData");
  for (int i = 0; i < kEnrichmentCount; ++i) {
    const EnrichmentInfo& e = kEnrichments[i];
    Ascii(out, "\n\t\t");
    m_access.EnrichmentStatus(m_value, e.statusAttr, result);
    AppendAttribute(out, kVarAttrNames.Name(e.statusAttr), m_value);
    // m_value still holds the status fetched above. An enrichment gets child elements only if it
    // is switched on and its status differs from its own "not processed" code.
    present[i] = context.EnrichmentSwitch(e.element) && !m_value.EqualsAscii(e.notProcessedCode);
    anyPresent = anyPresent || present[i];
  }
  Ascii(out, ">");
  // Without children the end tag follows directly on the same line, so the line break and the
  // closing indentation are written only here.
  if (anyPresent) {
    Ascii(out, "\n");
    for (int i = 0; i < kEnrichmentCount; ++i) {
      if (!present[i]) continue;
      const EnrichmentInfo& e = kEnrichments[i];
      // Writes the types listed for this enrichment in their listed order, empty values included.
      // There is one value per type, so no Item number is passed.
      for (std::uint32_t t = 0; t < e.writtenTypeCount; ++t) {
        context.EnrichmentValue(m_value, e.element, e.writtenTypes[t]);
        AppendValueElement(out, 3, e.element, e.types->Name(e.writtenTypes[t]), nullptr, 0,
                           m_value);
      }
    }
    Ascii(out, "\t");
  }
  AppendEndTag(out, "EnrichmentData");
  Ascii(out, "\n");
}

}  // namespace QV
