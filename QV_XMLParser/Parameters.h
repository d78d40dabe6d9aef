// Parameters: the settings record that steers one processing request:
// process mode and matching options, enrichment switches, how input text is
// read, how results are formed, and per-element casing and length limits.
//
// Every enumerated field holds the 0-based position of its value's name in
// the field's name table (XmlNameTables.h), the same table the Parameters
// XML document reads and writes. The record is owned by value and copied
// field by field (CopyParameters; the strings are assigned, never shared).
//
//     Parameters p;                        // the defaults
//     p.Process.Mode == kModeBatch;        // true
//     Parameters copy;
//     CopyParameters(copy, p);
//
// The document reader resets groups of fields from a reference record: the
// Process, Input and Result blocks and each element standardisation entry.
//
// The engine holds the default record as a member and every address object
// its own copy, taken from the default when the object is built, taken and
// released, and changed by QV_SetParametersXML.
//
// Thread-safety: a record belongs to one holder, used by one thread at a
// time.

#ifndef QV_XMLPARSER_PARAMETERS_H
#define QV_XMLPARSER_PARAMETERS_H

#include <cstdint>

#include "QV_XMLParser/NameTable.h"
#include "QV_XMLParser/XmlNameTables.h"
#include "text/UniString.h"

namespace QV {

// Codes (0-based positions) of values the defaults and callers name.
constexpr std::int32_t ValueCode(std::uint32_t valuePlusOne) {
  return static_cast<std::int32_t>(valuePlusOne) - 1;
}
inline constexpr std::int32_t kSwitchOff = ValueCode(NameValue(kOffOnNamesList, "OFF"));
inline constexpr std::int32_t kSwitchOn = ValueCode(NameValue(kOffOnNamesList, "ON"));
inline constexpr std::int32_t kModeCertified = ValueCode(NameValue(kModeNamesList, "CERTIFIED"));
inline constexpr std::int32_t kModeBatch = ValueCode(NameValue(kModeNamesList, "BATCH"));
inline constexpr std::int32_t kEncodingLatin1 = 15;  // "ISO-8859-1" in the charset-name table

// Number of entries of the element standardisation table.
inline constexpr int kStandardizeEntryCount = 25;
// Flags of DisableCertifiedModeISO3: one per CountryIndex 0 to 250.
inline constexpr int kCountryFlagCount = 251;

struct ElementStandardizeEntry {
  std::int32_t Casing;        // kCasingNames
  std::int32_t MaxLength;     // 0: no limit, else up to 1024
  std::int32_t MaxItemCount;  // items a result carries
};

struct ProcessSettings {
  std::int32_t MatchingAlternatives = ValueCode(NameValue(kMatchingAlternativesNamesList, "ALL"));
  std::int32_t MatchingExtendedArchive = kSwitchOff;
  std::int32_t MatchingScope = ValueCode(NameValue(kMatchingScopeNamesList, "ALL"));
  std::int32_t OptimizationLevel = ValueCode(NameValue(kOptimizationLevelNamesList, "STANDARD"));
  std::int32_t Mode = kModeBatch;
  // A set flag runs a CERTIFIED request for that country as BATCH; entry 0
  // (no country) is never set.
  std::uint8_t DisableCertifiedModeISO3[kCountryFlagCount] = {};
  std::int32_t EnrichmentGeoCoding = kSwitchOff;
  std::int32_t EnrichmentGeoCodingType =
      ValueCode(NameValue(kGeoCodingTypeNamesList, "ARRIVAL_POINT"));
  std::int32_t EnrichmentCASS = kSwitchOff;
  std::int32_t EnrichmentSERP = kSwitchOff;
  std::int32_t EnrichmentSNA = kSwitchOff;
  std::int32_t EnrichmentAMAS = kSwitchOff;
  std::int32_t EnrichmentSendRight = kSwitchOff;
  std::int32_t EnrichmentSupplementaryGB = kSwitchOff;
  std::int32_t EnrichmentSupplementaryJP = kSwitchOff;
  std::int32_t EnrichmentSupplementaryRS = kSwitchOff;
  std::int32_t EnrichmentSupplementaryUS = kSwitchOff;
  std::int32_t EnrichmentSupplementaryBR = kSwitchOff;
  std::int32_t EnrichmentSupplementaryDE = kSwitchOff;
  std::int32_t EnrichmentSupplementaryZA = kSwitchOff;
  std::int32_t EnrichmentSupplementaryCH = kSwitchOff;
  std::int32_t EnrichmentSupplementaryFR = kSwitchOff;
  std::int32_t EnrichmentSupplementaryPL = kSwitchOff;
  std::int32_t EnrichmentSupplementaryAT = kSwitchOff;
  std::int32_t EnrichmentSupplementaryBE = kSwitchOff;
  std::int32_t EnrichmentSupplementaryRU = kSwitchOff;
  std::int32_t EnrichmentSupplementaryKR = kSwitchOff;
  std::int32_t EnrichmentSupplementaryIT = kSwitchOff;
  std::int32_t EnrichmentSupplementaryES = kSwitchOff;
  std::int32_t EnrichmentSupplementaryCZ = kSwitchOff;
  std::int32_t EnrichmentCAMEO = kSwitchOff;
};

struct InputSettings {
  std::int32_t WriteXMLBOM = ValueCode(NameValue(kWriteXmlBomNamesList, "IF_NECESSARY"));
  std::int32_t Encoding = kEncodingLatin1;
  std::int32_t FormatType = ValueCode(NameValue(kFormatTypeNamesList, "ALL"));
  std::int32_t FormatDelimiter = ValueCode(NameValue(kFormatDelimiterNamesList, "CRLF"));
  std::int32_t FormatAddressComplete =
      ValueCode(NameValue(kFormatAddressCompleteNamesList, "FORMATTED_ADDRESS_LINE"));
  std::int32_t FormatWithCountry = kSwitchOff;
  UniString DefaultCountryISO3;  // free text, stored unchanged
  UniString ForceCountryISO3;
};

struct ResultSettings {
  std::int32_t WriteXMLBOM = ValueCode(NameValue(kWriteXmlBomNamesList, "IF_NECESSARY"));
  std::int32_t Encoding = kEncodingLatin1;
  std::int32_t MaxResultCount = 20;
  std::int32_t FormatType = ValueCode(NameValue(kFormatTypeNamesList, "ALL"));
  std::int32_t FormatDelimiter = ValueCode(NameValue(kFormatDelimiterNamesList, "CRLF"));
  std::int32_t FormatWithCountry = kSwitchOff;
  std::int32_t FormatMaxLines = 19;
  std::int32_t CountryType = ValueCode(NameValue(kCountryTypeNamesList, "NAME_EN"));
  UniString CountryOfOriginISO3;
  std::int32_t PreferredScript = ValueCode(NameValue(kPreferredScriptNamesList, "DATABASE"));
  std::int32_t PreferredLanguage = ValueCode(NameValue(kPreferredLanguageNamesList, "DATABASE"));
  std::int32_t AddressElements = ValueCode(NameValue(kAddressElementsNamesList, "STANDARD"));
  std::int32_t AddressLines = kSwitchOn;
  std::int32_t AddressComplete = kSwitchOn;
  std::int32_t GlobalCasing = ValueCode(NameValue(kGlobalCasingNamesList, "NATIVE"));
  std::int32_t GlobalMaxLength = 1024;
  std::int32_t GlobalPreferredDescriptor =
      ValueCode(NameValue(kGlobalPreferredDescriptorNamesList, "DATABASE"));
  std::int32_t ElementAbbreviation = kSwitchOff;
  std::int32_t AliasStreet = ValueCode(NameValue(kAliasNamesList, "OFFICIAL"));
  std::int32_t AliasLocality = ValueCode(NameValue(kAliasNamesList, "OFFICIAL"));
  std::int32_t DualAddressPriority =
      ValueCode(NameValue(kDualAddressPriorityNamesList, "POSTAL_ADMIN"));
  std::int32_t StandardizeInvalidAddresses = kSwitchOff;
  std::int32_t RangesToExpand = ValueCode(NameValue(kRangesToExpandNamesList, "NONE"));
  std::int32_t FlexibleRangeExpansion = kSwitchOn;
  // A reserved setting that no document reaches and nothing reads; it is
  // copied with the record.
  std::int32_t Reserved = 1;
  // The mode the last process call actually used (values of Mode), reported
  // as the result parameter "ModeUsed"; no document reaches it.
  std::int32_t ModeUsed = kModeBatch;
};

// What an entry of the element standardisation table is and accepts.
struct StandardizeEntryInfo {
  const char* name;                 // its element name in the Parameters document
  std::int32_t minMaxLength;        // smallest MaxLength other than 0
  const NameTable* maxItemCounts;   // accepted MaxItemCount texts; null: none
  ElementStandardizeEntry defaults;
};

// The 25 entries in record order, RecipientLine to Residue.
extern const StandardizeEntryInfo kStandardizeEntries[kStandardizeEntryCount];

struct Parameters {
  // The defaults of every field; strings empty on the default allocator.
  Parameters();

  // Attributes of the root element.
  std::int32_t WriteXMLBOM = ValueCode(NameValue(kWriteXmlBomNamesList, "IF_NECESSARY"));
  std::int32_t WriteXMLEncoding = kEncodingLatin1;
  ProcessSettings Process;
  InputSettings Input;
  ResultSettings Result;
  ElementStandardizeEntry Elements[kStandardizeEntryCount];
};

// Copies every field of `source` into `destination` (strings assigned).
void CopyParameters(Parameters& destination, const Parameters& source);

}  // namespace QV

#endif  // QV_XMLPARSER_PARAMETERS_H
