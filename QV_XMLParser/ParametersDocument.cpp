// Reading the Parameters document into a Parameters record.

#include "QV_XMLParser/ParametersDocument.h"

#include <cstring>
#include <limits>

#include "lexicon/CountryRecognitionDictionary.h"
#include "QV_XMLParser/DocumentGrammars.h"
#include "QV_XMLParser/XmlNameTables.h"
#include "base/Exceptions.h"

namespace QV {
namespace {

// Attribute numbers: a regular name gives its value + 1 (1 to 56), a
// special name 100 + its value + 1.
constexpr std::uint32_t kSpecial = 100;
// Applies a Parameters document to a target record, one start tag at a time. StartElement first
// resets the block or entry that the element stands for from the reference record, then hands each
// attribute to the setter of that element and reports the status to the reader. The setters try a
// table of enumerated fields first and then treat numbers, free text and the country list one by
// one. The reset has to come before the attributes, or it would wipe out what they set. The
// grammar object is told of each start and end.
constexpr std::uint32_t A(std::uint32_t v) { return v; }
// Moves the special names above the regular ones, so that one number tells both the name and its
// group: a special name at position 2 has value 3 and becomes 103, while regular names stay at 56
// or below.
constexpr std::uint32_t S(std::uint32_t v) { return kSpecial + v; }
#define QV_REGULAR(name) A(NameValue(kParametersAttributeNames1List, name))
#define QV_SPECIAL(name) S(NameValue(kParametersAttributeNames2List, name))

// The attributes named from here on hold a number, a text or a country list, or follow rules of
// their own, so the setters compare them directly instead of finding them in a field table.
constexpr std::uint32_t kAttrMaxResultCount = QV_REGULAR("MaxResultCount");
constexpr std::uint32_t kAttrFormatMaxLines = QV_REGULAR("FormatMaxLines");
constexpr std::uint32_t kAttrCasing = QV_REGULAR("Casing");
constexpr std::uint32_t kAttrMaxItemCount = QV_REGULAR("MaxItemCount");
constexpr std::uint32_t kAttrDisableCertified = QV_SPECIAL("DisableCertifiedModeISO3");
constexpr std::uint32_t kAttrMaxLength = QV_SPECIAL("MaxLength");
constexpr std::uint32_t kAttrCountryOfOrigin = QV_SPECIAL("CountryOfOriginISO3");
constexpr std::uint32_t kAttrDefaultCountry = QV_SPECIAL("DefaultCountryISO3");
constexpr std::uint32_t kAttrForceCountry = QV_SPECIAL("ForceCountryISO3");
constexpr std::uint32_t kAttrGlobalMaxLength = QV_SPECIAL("GlobalMaxLength");

// An enumerated field of a block: its attribute, its value table, the field.
template <typename Block>
struct EnumField {
  std::uint32_t attribute;
  const NameTable* table;
  // A pointer to member rather than an address, so that one row can name the same field in both
  // the target and the reference record.
  std::int32_t Block::*field;
};

using PF = EnumField<ProcessSettings>;
// Rows are found by attribute number, so their order does not matter. A new enumerated attribute
// needs a row here and nothing in the setter; without a row it is reported as an invalid
// attribute.
const PF kProcessFields[] = {
    {QV_REGULAR("Mode"), &kModeNames, &ProcessSettings::Mode},
    {QV_REGULAR("OptimizationLevel"), &kOptimizationLevelNames,
     &ProcessSettings::OptimizationLevel},
    {QV_REGULAR("MatchingScope"), &kMatchingScopeNames, &ProcessSettings::MatchingScope},
    {QV_REGULAR("MatchingAlternatives"), &kMatchingAlternativesNames,
     &ProcessSettings::MatchingAlternatives},
    {QV_REGULAR("MatchingExtendedArchive"), &kOffOnNames,
     &ProcessSettings::MatchingExtendedArchive},
    {QV_REGULAR("EnrichmentGeoCoding"), &kOffOnNames, &ProcessSettings::EnrichmentGeoCoding},
    {QV_REGULAR("EnrichmentGeoCodingType"), &kGeoCodingTypeNames,
     &ProcessSettings::EnrichmentGeoCodingType},
    {QV_REGULAR("EnrichmentCAMEO"), &kOffOnNames, &ProcessSettings::EnrichmentCAMEO},
    {QV_REGULAR("EnrichmentCASS"), &kOffOnNames, &ProcessSettings::EnrichmentCASS},
    {QV_REGULAR("EnrichmentSERP"), &kOffOnNames, &ProcessSettings::EnrichmentSERP},
    {QV_REGULAR("EnrichmentSNA"), &kOffOnNames, &ProcessSettings::EnrichmentSNA},
    {QV_REGULAR("EnrichmentAMAS"), &kOffOnNames, &ProcessSettings::EnrichmentAMAS},
    {QV_REGULAR("EnrichmentSendRight"), &kOffOnNames, &ProcessSettings::EnrichmentSendRight},
    {QV_REGULAR("EnrichmentSupplementaryGB"), &kOffOnNames,
     &ProcessSettings::EnrichmentSupplementaryGB},
    {QV_REGULAR("EnrichmentSupplementaryJP"), &kOffOnNames,
     &ProcessSettings::EnrichmentSupplementaryJP},
    {QV_REGULAR("EnrichmentSupplementaryRS"), &kOffOnNames,
     &ProcessSettings::EnrichmentSupplementaryRS},
    {QV_REGULAR("EnrichmentSupplementaryUS"), &kOffOnNames,
     &ProcessSettings::EnrichmentSupplementaryUS},
    {QV_REGULAR("EnrichmentSupplementaryBR"), &kOffOnNames,
     &ProcessSettings::EnrichmentSupplementaryBR},
    {QV_REGULAR("EnrichmentSupplementaryDE"), &kOffOnNames,
     &ProcessSettings::EnrichmentSupplementaryDE},
    {QV_REGULAR("EnrichmentSupplementaryZA"), &kOffOnNames,
     &ProcessSettings::EnrichmentSupplementaryZA},
    {QV_REGULAR("EnrichmentSupplementaryCH"), &kOffOnNames,
     &ProcessSettings::EnrichmentSupplementaryCH},
    {QV_REGULAR("EnrichmentSupplementaryFR"), &kOffOnNames,
     &ProcessSettings::EnrichmentSupplementaryFR},
    {QV_REGULAR("EnrichmentSupplementaryPL"), &kOffOnNames,
     &ProcessSettings::EnrichmentSupplementaryPL},
    {QV_REGULAR("EnrichmentSupplementaryAT"), &kOffOnNames,
     &ProcessSettings::EnrichmentSupplementaryAT},
    {QV_REGULAR("EnrichmentSupplementaryBE"), &kOffOnNames,
     &ProcessSettings::EnrichmentSupplementaryBE},
    {QV_REGULAR("EnrichmentSupplementaryRU"), &kOffOnNames,
     &ProcessSettings::EnrichmentSupplementaryRU},
    {QV_REGULAR("EnrichmentSupplementaryKR"), &kOffOnNames,
     &ProcessSettings::EnrichmentSupplementaryKR},
    {QV_REGULAR("EnrichmentSupplementaryIT"), &kOffOnNames,
     &ProcessSettings::EnrichmentSupplementaryIT},
    {QV_REGULAR("EnrichmentSupplementaryES"), &kOffOnNames,
     &ProcessSettings::EnrichmentSupplementaryES},
    {QV_REGULAR("EnrichmentSupplementaryCZ"), &kOffOnNames,
     &ProcessSettings::EnrichmentSupplementaryCZ},
};

using IF = EnumField<InputSettings>;
// Encoding, WriteXMLBOM and the format attributes carry the same numbers here as in the Result
// table. The element being read decides which table is searched, so the two blocks do not mix.
const IF kInputFields[] = {
    {QV_REGULAR("WriteXMLBOM"), &kWriteXmlBomNames, &InputSettings::WriteXMLBOM},
    {QV_REGULAR("Encoding"), &kCharsetNames, &InputSettings::Encoding},
    {QV_REGULAR("FormatType"), &kFormatTypeNames, &InputSettings::FormatType},
    {QV_REGULAR("FormatDelimiter"), &kFormatDelimiterNames, &InputSettings::FormatDelimiter},
    {QV_REGULAR("FormatAddressComplete"), &kFormatAddressCompleteNames,
     &InputSettings::FormatAddressComplete},
    {QV_REGULAR("FormatWithCountry"), &kOffOnNames, &InputSettings::FormatWithCountry},
};

using RF = EnumField<ResultSettings>;
// MaxResultCount, FormatMaxLines, GlobalMaxLength and CountryOfOriginISO3 are absent because
// SetResultAttribute handles them after this table has found no match.
const RF kResultFields[] = {
    {QV_REGULAR("WriteXMLBOM"), &kWriteXmlBomNames, &ResultSettings::WriteXMLBOM},
    {QV_REGULAR("Encoding"), &kCharsetNames, &ResultSettings::Encoding},
    {QV_REGULAR("FormatType"), &kFormatTypeNames, &ResultSettings::FormatType},
    {QV_REGULAR("FormatDelimiter"), &kFormatDelimiterNames, &ResultSettings::FormatDelimiter},
    {QV_REGULAR("FormatWithCountry"), &kOffOnNames, &ResultSettings::FormatWithCountry},
    {QV_REGULAR("CountryType"), &kCountryTypeNames, &ResultSettings::CountryType},
    {QV_REGULAR("PreferredScript"), &kPreferredScriptNames, &ResultSettings::PreferredScript},
    {QV_REGULAR("PreferredLanguage"), &kPreferredLanguageNames,
     &ResultSettings::PreferredLanguage},
    {QV_REGULAR("AddressElements"), &kAddressElementsNames, &ResultSettings::AddressElements},
    {QV_REGULAR("AddressLines"), &kOffOnNames, &ResultSettings::AddressLines},
    {QV_REGULAR("AddressComplete"), &kOffOnNames, &ResultSettings::AddressComplete},
    {QV_REGULAR("GlobalCasing"), &kGlobalCasingNames, &ResultSettings::GlobalCasing},
    {QV_REGULAR("GlobalPreferredDescriptor"), &kGlobalPreferredDescriptorNames,
     &ResultSettings::GlobalPreferredDescriptor},
    {QV_REGULAR("ElementAbbreviation"), &kOffOnNames, &ResultSettings::ElementAbbreviation},
    {QV_REGULAR("AliasStreet"), &kAliasNames, &ResultSettings::AliasStreet},
    {QV_REGULAR("AliasLocality"), &kAliasNames, &ResultSettings::AliasLocality},
    {QV_REGULAR("DualAddressPriority"), &kDualAddressPriorityNames,
     &ResultSettings::DualAddressPriority},
    {QV_REGULAR("StandardizeInvalidAddresses"), &kOffOnNames,
     &ResultSettings::StandardizeInvalidAddresses},
    {QV_REGULAR("RangesToExpand"), &kRangesToExpandNames, &ResultSettings::RangesToExpand},
    {QV_REGULAR("FlexibleRangeExpansion"), &kOffOnNames,
     &ResultSettings::FlexibleRangeExpansion},
};

using RootField = EnumField<Parameters>;
const RootField kRootFields[] = {
    {QV_REGULAR("WriteXMLBOM"), &kWriteXmlBomNames, &Parameters::WriteXMLBOM},
    {QV_REGULAR("WriteXMLEncoding"), &kCharsetNames, &Parameters::WriteXMLEncoding},
};

#undef QV_REGULAR
#undef QV_SPECIAL

// The element values of the 25 entries, in record order.
constexpr std::uint32_t kEntryElements[kStandardizeEntryCount] = {
    kParamRecipientLine,  kParamDeliveryAddressLine, kParamCountrySpecificLocalityLine,
    kParamFormattedAddressLine, kParamAddressComplete, kParamCountry,
    kParamLocality,       kParamPostalCode,          kParamProvince,
    kParamStreet,         kParamNumber,              kParamBuilding,
    kParamSubBuilding,    kParamDeliveryService,     kParamOrganization,
    kParamDepartment,     kParamContact,             kParamFirstName,
    kParamMiddleName,     kParamLastName,            kParamTitle,
    kParamFunction,       kParamSalutation,          kParamGender,
    kParamResidue,
};

// Gives the index shared by Parameters::Elements and kStandardizeEntries, or -1 for an element
// that has no entry.
int EntryOfElement(std::uint32_t element) {
  for (int i = 0; i < kStandardizeEntryCount; ++i) {
    if (kEntryElements[i] == element) return i;
  }
  return -1;
}

// Searches the regular names first and then the special ones. The result is 0 for an unknown name,
// which matches no field and so ends as an invalid attribute in the setters.
std::uint32_t LookupAttribute(const char* name, std::size_t length) {
  const std::uint32_t regular = kParametersAttributeNames1.Lookup(name, length);
  if (regular != 0) return regular;
  const std::uint32_t special = kParametersAttributeNames2.Lookup(name, length);
  return special != 0 ? kSpecial + special : 0;
}

// Returns 0 when the value was stored, kXmlErrorValueInvalid when the field was found but the
// value is not in its table, and -1 when no row has this attribute. Callers take any result of 0
// or more as final, so an error code returned here must not be negative.
template <typename Block>
int ApplyEnumField(const EnumField<Block>* fields, std::size_t count, std::uint32_t attribute,
                   Block& target, const Block& reference, const char* value,
                   std::size_t length) {
  for (std::size_t i = 0; i < count; ++i) {
    if (fields[i].attribute != attribute) continue;
    // The reference value goes in first, so a refused value leaves the reference setting and not
    // one from an earlier step.
    target.*(fields[i].field) = reference.*(fields[i].field);
    const std::uint32_t found = fields[i].table->Lookup(value, length);
    if (found == 0) return kXmlErrorValueInvalid;
    // Lookup counts from 1 and the records hold positions from 0: the third name of a table is
    // found as 3 and stored as 2.
    target.*(fields[i].field) = static_cast<std::int32_t>(found - 1);
    return 0;
  }
  return -1;
}

// A free-text value: ISO-8859-1 with references decoded.
UniString TextValue(const char* value, std::size_t length) {
  // The text length is a 32-bit number, so a longer value is cut at the largest one instead of
  // wrapping round to a small length.
  const std::uint32_t n = length > std::numeric_limits<std::uint32_t>::max()
                              ? std::numeric_limits<std::uint32_t>::max()
                              : static_cast<std::uint32_t>(length);
  return UniString::ConstructFrom8BitText(value, n, kCharsetLatin1, true);
}

void AssignText(UniString& target, const char* value, std::size_t length) {
  target.Assign(TextValue(value, length));
}

}  // namespace

// The binding holds pointers to the target and reference records, so both must outlive the
// parsing. They may be the same record; StartElement allows for that.
ParametersDocument::ParametersDocument(ZBRL::Allocator* allocator, ParametersBinding binding)
    : XmlDocument(allocator, "Parameters"), m_binding(binding), m_grammar(kParametersGrammar) {}

// Readies the reader and the grammar for another document. The target record is left as it is,
// with whatever was already applied.
void ParametersDocument::Reset() {
  XmlDocument::Reset();
  m_grammar.Reset();
}

void ParametersDocument::StartElement() {
  const std::uint32_t element = kParametersElementNames.Lookup(m_reader.name, m_reader.nameLength);
  // The grammar is told of the element before any field is touched, and also when the name is
  // unknown and the number is 0.
  m_grammar.Start(m_reader, element);
  Parameters& target = *m_binding.target;
  const Parameters& reference = *m_binding.reference;

  int entry = -1;
  switch (element) {
    case kParamRoot:
      // The root resets nothing. A block or entry that the document does not mention therefore
      // keeps the value it has in the target.
      break;
    case kParamProcess:
      // The whole block is replaced, so each Process attribute left out of the document falls back
      // to the reference. When both are one record there is nothing to copy, and the current
      // values serve as the defaults.
      if (&target != &reference) target.Process = reference.Process;
      break;
    case kParamInput:
      if (&target != &reference) target.Input = reference.Input;
      break;
    case kParamResult:
      // This also copies fields that no attribute reaches, such as ModeUsed, from the reference.
      if (&target != &reference) target.Result = reference.Result;
      break;
    case kParamAddressElementStandardize:
      // The container of the entries takes no attributes. However many it has, one error is
      // reported, at the first attribute.
      if (m_reader.attributeCount != 0) m_reader.ReportError(0, kXmlErrorAttributeInvalid);
      return;
    default:
      entry = EntryOfElement(element);
      // Elements that are neither a block nor an entry stop here, and their attributes are not
      // looked at.
      if (entry < 0) return;
      // No test for the same record is needed here: an entry is three plain integers, and copying
      // it onto itself changes nothing.
      target.Elements[entry] = reference.Elements[entry];
      break;
  }

  for (std::uint32_t i = 0; i < m_reader.attributeCount; ++i) {
    const std::uint32_t attribute =
        LookupAttribute(m_reader.attributeNames[i], m_reader.attributeNameLengths[i]);
    const char* value = m_reader.attributeValues[i];
    const std::size_t length = m_reader.attributeValueLengths[i];
    int status = kXmlErrorAttributeInvalid;
    switch (element) {
      case kParamRoot:
        status = SetRootAttribute(attribute, value, length);
        break;
      case kParamProcess:
        status = SetProcessAttribute(attribute, value, length);
        break;
      case kParamInput:
        status = SetInputAttribute(attribute, value, length);
        break;
      case kParamResult:
        status = SetResultAttribute(attribute, value, length);
        break;
      default:
        status = SetEntryAttribute(entry, attribute, value, length);
        break;
    }
    // Called for each attribute, with status 0 when the value was accepted. A refused attribute
    // does not end the loop, so the ones after it are still applied.
    m_reader.ReportError(i, status);
  }
}

int ParametersDocument::SetRootAttribute(std::uint32_t attribute, const char* value,
                                         std::size_t length) {
  const int status = ApplyEnumField(kRootFields, std::size(kRootFields), attribute,
                                    *m_binding.target, *m_binding.reference, value, length);
  return status >= 0 ? status : kXmlErrorAttributeInvalid;
}

int ParametersDocument::SetProcessAttribute(std::uint32_t attribute, const char* value,
                                            std::size_t length) {
  const int status = ApplyEnumField(kProcessFields, std::size(kProcessFields), attribute,
                                    m_binding.target->Process, m_binding.reference->Process,
                                    value, length);
  if (status >= 0) return status;
  if (attribute == kAttrDisableCertified) {
    // A bad list does not come back as a status: the call throws, and the exception leaves
    // StartElement before the remaining attributes are read.
    SetDisabledCertifiedCountries(value, length);
    return 0;
  }
  return kXmlErrorAttributeInvalid;
}

int ParametersDocument::SetInputAttribute(std::uint32_t attribute, const char* value,
                                          std::size_t length) {
  const int status = ApplyEnumField(kInputFields, std::size(kInputFields), attribute,
                                    m_binding.target->Input, m_binding.reference->Input, value,
                                    length);
  if (status >= 0) return status;
  if (attribute == kAttrDefaultCountry) {
    // The text is stored without a check against known countries, and an empty value empties the
    // field.
    AssignText(m_binding.target->Input.DefaultCountryISO3, value, length);
    return 0;
  }
  if (attribute == kAttrForceCountry) {
    AssignText(m_binding.target->Input.ForceCountryISO3, value, length);
    return 0;
  }
  return kXmlErrorAttributeInvalid;
}

int ParametersDocument::SetResultAttribute(std::uint32_t attribute, const char* value,
                                           std::size_t length) {
  ResultSettings& target = m_binding.target->Result;
  const ResultSettings& reference = m_binding.reference->Result;
  const int status =
      ApplyEnumField(kResultFields, std::size(kResultFields), attribute, target, reference,
                     value, length);
  if (status >= 0) return status;
  std::uint64_t number = 0;
  if (attribute == kAttrMaxResultCount) {
    // As for the enumerated fields, the reference value is restored first, so "0", "101" or a text
    // that is no number leaves the reference count. 1 to 100 is accepted.
    target.MaxResultCount = reference.MaxResultCount;
    if (!ParseDecimalAttribute(value, length, &number) || number < 1 || number > 100) {
      return kXmlErrorValueInvalid;
    }
    target.MaxResultCount = static_cast<std::int32_t>(number);
    return 0;
  }
  if (attribute == kAttrFormatMaxLines) {
    // The upper bound keeps the cast below from giving a negative number: 2147483647 is stored and
    // 2147483648 is refused. 0 is accepted.
    target.FormatMaxLines = reference.FormatMaxLines;
    // Any non-negative number the field can hold.
    if (!ParseDecimalAttribute(value, length, &number) ||
        number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      return kXmlErrorValueInvalid;
    }
    target.FormatMaxLines = static_cast<std::int32_t>(number);
    return 0;
  }
  if (attribute == kAttrCountryOfOrigin) {
    AssignText(target.CountryOfOriginISO3, value, length);
    return 0;
  }
  if (attribute == kAttrGlobalMaxLength) {
    // Unlike the two numbers above, a refused value leaves the field as it stands. The errors
    // differ too: a text that is no number is an invalid value, while 19 or 1025 is out of range.
    if (!ParseDecimalAttribute(value, length, &number)) return kXmlErrorValueInvalid;
    if (number < 20 || number > 1024) return kXmlErrorValueOutOfRange;
    target.GlobalMaxLength = static_cast<std::int32_t>(number);
    return 0;
  }
  return kXmlErrorAttributeInvalid;
}

int ParametersDocument::SetEntryAttribute(int entry, std::uint32_t attribute,
                                          const char* value, std::size_t length) {
  ElementStandardizeEntry& target = m_binding.target->Elements[entry];
  const ElementStandardizeEntry& reference = m_binding.reference->Elements[entry];
  const StandardizeEntryInfo& info = kStandardizeEntries[entry];
  if (attribute == kAttrCasing) {
    // An empty Casing is accepted and means the reference casing. An unknown name is refused and
    // leaves the current one.
    if (length == 0) {
      target.Casing = reference.Casing;
      return 0;
    }
    const std::uint32_t found = kCasingNames.Lookup(value, length);
    if (found == 0) return kXmlErrorValueInvalid;
    target.Casing = static_cast<std::int32_t>(found - 1);
    return 0;
  }
  if (attribute == kAttrMaxLength) {
    std::uint64_t number = 0;
    if (!ParseDecimalAttribute(value, length, &number)) return kXmlErrorValueInvalid;
    // 0 means no limit and passes for every entry. For Street, whose minimum is 20, the values 20
    // to 1024 pass and 19 is refused; here the range error is reported as an invalid value.
    if (number != 0 && (number < static_cast<std::uint64_t>(info.minMaxLength) || number > 1024)) {
      return kXmlErrorValueInvalid;
    }
    target.MaxLength = static_cast<std::int32_t>(number);
    return 0;
  }
  if (attribute == kAttrMaxItemCount) {
    // An entry without a table, which is AddressComplete, refuses every MaxItemCount and so keeps
    // its count.
    const std::uint32_t found =
        info.maxItemCounts != nullptr ? info.maxItemCounts->Lookup(value, length) : 0;
    if (found == 0) return kXmlErrorValueInvalid;
    // Nothing is taken off here, unlike for the enumerated fields, because the 1-based result is
    // itself the count. This holds only while the tables list the counts from 1 upwards without a
    // gap.
    target.MaxItemCount = static_cast<std::int32_t>(found);  // the name of v is v + 1
    return 0;
  }
  // Other regular names are a bad value here, other special names a bad
  // attribute.
  return attribute != 0 && attribute < kSpecial ? kXmlErrorValueInvalid
                                                : kXmlErrorAttributeInvalid;
}

// Reads three-character country codes separated by "|" and sets the flag of each. Codes are found
// through the country dictionary, whose result is the index into the flags.
void ParametersDocument::SetDisabledCertifiedCountries(const char* value, std::size_t length) {
  std::uint8_t* flags = m_binding.target->Process.DisableCertifiedModeISO3;
  // The list replaces the earlier one instead of adding to it, so an empty value switches all
  // flags off.
  std::memset(flags, 0, kCountryFlagCount);
  const UniString list = TextValue(value, length);
  const std::int32_t total = static_cast<std::int32_t>(list.GetCharLength());
  bool ok = true;
  if (total != 0) {
    std::int32_t at = 0;
    for (;;) {
      // Fewer than three characters left cannot be a code. In "AAA|BB" the second code starts at 4
      // of 6 characters, so only 2 remain and the list is refused.
      if (total - at < 3) {
        ok = false;
        break;
      }
      UniString code = UniString::ConstructSubstring(list, at, 3);
      const std::uint32_t country = static_cast<std::uint32_t>(FindDictionaryEntry(code));
      // 0 stands for no country, and the upper bound of 250 keeps the index inside the 251 flags.
      // A negative result would become a large unsigned number and be refused as well.
      if (country == 0 || country > static_cast<std::uint32_t>(kCountryFlagCount - 1)) {
        ok = false;
        break;
      }
      // A code given twice sets the same flag again and is not an error.
      flags[country] = 1;
      at += 3;
      if (at == total) break;
      if (list.CodePointAt(at) != '|') {
        ok = false;
        break;
      }
      ++at;
      // In "AAA|" the position after the separator is 4, equal to the length, and the list ends
      // well. In "AAA||" one character is left at that point, and the length test above refuses
      // it.
      if (at == total) break;  // one trailing "|" is accepted
    }
  }
  if (ok) return;

  // The value as given, cut to its first 1021 bytes and "..." when long.
  char text[1025];
  // The buffer has room for 1024 bytes and the closing NUL, so a value of 1024 bytes is quoted
  // whole and one of 1025 is cut.
  if (length >= sizeof text) {
    std::memcpy(text, value, 1021);
    // Copies four bytes, the three dots and their NUL, which fills the buffer exactly: 1021 + 4 =
    // 1025.
    std::memcpy(text + 1021, "...", 4);
  } else {
    std::memcpy(text, value, length);
    text[length] = '\0';
  }
  throw ZBRL::Exception::InvalidParameterException("DisableCertifiedModeISO3", text);
}

// No element of this document holds text, so a run is reported unless the flag says that it has no
// character data.
void ParametersDocument::Text(bool noCharacterData) {
  if (!noCharacterData) m_reader.ReportError(0, kXmlErrorTextNotAllowed);
}

// The name is looked up again, so the grammar gets the same number for the end tag as for the
// start tag. No field changes here, since the attributes were applied at the start.
void ParametersDocument::EndElement() {
  m_grammar.End(m_reader,
                kParametersElementNames.Lookup(m_reader.name, m_reader.nameLength));
}

}  // namespace QV
