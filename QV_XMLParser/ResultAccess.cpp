// The result getters: name resolution, limits, deferred range errors.

#include "QV_XMLParser/ResultAccess.h"

#include <cstring>
#include <new>
#include <string_view>

#include "lexicon/CountryRecognitionDictionary.h"
#include "QV_XMLParser/NameTable.h"
#include "QV_XMLParser/ResultNameTables.h"
#include "QV_XMLParser/ResultTables.h"
#include "QV_XMLParser/XmlNameTables.h"
#include "text/constants/CountryIndex.h"

namespace QV {

using ZBRL::Exception::InvalidOperationException;
using ZBRL::Exception::InvalidParameterException;
using ZBRL::Exception::ParameterOutOfRangeException;

namespace {

constexpr std::uint32_t kFormattedLine = ResultElementOf("FormattedAddressLine");
constexpr std::uint32_t kDeliveryLine = ResultElementOf("DeliveryAddressLine");
constexpr std::uint32_t kRecipientLine = ResultElementOf("RecipientLine");
constexpr std::uint32_t kLocalityLine = ResultElementOf("CountrySpecificLocalityLine");
constexpr std::uint32_t kBuilding = ResultElementOf("Building");
constexpr std::uint32_t kSubBuilding = ResultElementOf("SubBuilding");
constexpr std::uint32_t kNumber = ResultElementOf("Number");
constexpr std::uint32_t kStreet = ResultElementOf("Street");
constexpr std::uint32_t kCompleteWithSubBuilding =
    NameValue(kResultBuildingTypeNamesList, "COMPLETE_WITH_SUBBUILDING") - 1;

// value + 1 of a NUL-terminated name in a table; 0 for null or no match.
std::uint32_t LookupName(const NameTable& table, const char* name) {
  if (name == nullptr) return 0;
  return table.Lookup(name, std::strlen(name));
}

const char* Shown(const char* name) { return name != nullptr ? name : "NULL"; }

[[noreturn]] void ThrowInvalid(const char* parameter, const char* value) {
  throw InvalidParameterException(parameter, Shown(value));
}

bool IsLine(std::uint32_t element) {
  return element == kFormattedLine || element == kDeliveryLine || element == kRecipientLine ||
         element == kLocalityLine;
}

// The fixed limit of an element or line; 0 for the others. A result holds
// up to 19 formatted address lines, and every one of them can be read.
std::uint32_t FixedLimit(std::uint32_t element) {
  if (element == kFormattedLine) return 19;
  if (element == kDeliveryLine || element == kRecipientLine || element == kLocalityLine) {
    return 6;
  }
  const ItemElementInfo* info = FindItemElement(element);
  return info != nullptr ? info->limit : 0;
}

// Street and Number count the street items.
std::uint32_t CountedElement(std::uint32_t element) {
  return element == kNumber ? kStreet : element;
}

void AssignLatin1(UniString& out, const char* text) {
  out.AssignLatin1(text, static_cast<std::uint32_t>(std::strlen(text)));
}

}  // namespace

// ---------------------------------------------------------------------------
// DeferredException
// ---------------------------------------------------------------------------

void DeferredException::SetOutOfRange(const char* parameterName, std::uint32_t value,
                                      std::uint32_t maximum) {
  Clear();
  void* storage = ZBRL::Allocate(m_allocator, sizeof(ParameterOutOfRangeException));
  m_exception = new (storage)
      ParameterOutOfRangeException(parameterName, value, true, std::uint32_t{1}, maximum);
  m_size = sizeof(ParameterOutOfRangeException);
}

void DeferredException::ThrowIfSet() {
  if (m_exception == nullptr) return;
  // Copy it to the stack first: the slot is emptied before the throw.
  ParameterOutOfRangeException copy(*static_cast<ParameterOutOfRangeException*>(m_exception));
  Clear();
  throw copy;
}

void DeferredException::Clear() {
  if (m_exception == nullptr) return;
  m_exception->~BaseException();
  m_allocator->Free(m_exception, m_size);
  m_exception = nullptr;
  m_size = 0;
}

// ---------------------------------------------------------------------------
// ResultAccess
// ---------------------------------------------------------------------------

ResultAccess::ResultAccess(const AddressRecordList& results, const AddressRecord& input,
                           const Parameters& parameters, ResultValueSource& context)
    : m_results(results), m_input(input), m_parameters(parameters), m_context(context) {}

CharsetCode ResultAccess::OutputCharset() const {
  return CharsetCodeOfName(static_cast<std::uint32_t>(m_parameters.Result.Encoding));
}

ResultValueSource& ResultAccess::SelectResult(std::uint64_t result) {
  m_context.PrepareForOutput(m_results[result], m_input);
  return m_context;
}

std::uint64_t ResultAccess::ElementItemCount(std::uint64_t result, const char* elementName) {
  const std::uint32_t found = LookupName(kResultElementNames, elementName);
  if (found == 0 || FindItemElement(found - 1) == nullptr) {
    ThrowInvalid("psAddressElementName", elementName);
  }
  return SelectResult(result).ItemCount(CountedElement(found - 1));
}

std::uint64_t ResultAccess::AddressLineCount(std::uint64_t result, const char* lineName) {
  const std::uint32_t found = LookupName(kResultElementNames, lineName);
  if (found == 0) ThrowInvalid("psAddressLineName", lineName);
  const std::uint32_t element = found - 1;
  if (!IsLine(element)) ThrowInvalid("psAddressLine", lineName);
  ResultValueSource& context = SelectResult(result);
  if (element == kFormattedLine) return context.BuildAddressLines();
  if (element == kLocalityLine) return 1;
  return context.LineCount(element);
}

void ResultAccess::GetElementItem(UniString& out, std::uint64_t result, const char* elementName,
                                  std::uint32_t item, const char* typeName, CharsetCode& charset,
                                  DeferredException& deferred) {
  out.TruncateTo(0);
  if (elementName == nullptr) ThrowInvalid("psAddressElementName", nullptr);
  const std::uint32_t found = LookupName(kResultElementNames, elementName);
  if (found == 0 || found - 1 >= kFirstNonAddressElement) {
    ThrowInvalid("psAddressElementName", elementName);
  }
  const std::uint32_t element = found - 1;
  const std::uint32_t limit = FixedLimit(element);
  if (limit == 0) ThrowInvalid("psAddressElementName", elementName);
  if (item == 0 || item > limit) {
    deferred.SetOutOfRange("ulItem", item, limit);
    return;
  }
  charset = OutputCharset();
  ResultValueSource& context = SelectResult(result);
  if (IsLine(element)) ThrowInvalid("psAddressElementName", elementName);
  const ItemElementInfo& info = *FindItemElement(element);

  const bool typeGiven = typeName != nullptr && typeName[0] != '\0';
  // A building text built from the sub-building when the result has no
  // building of its own: no count check.
  if (element == kBuilding && typeGiven &&
      std::strcmp(typeName, "COMPLETE_WITH_SUBBUILDING") == 0 &&
      context.ItemCount(kBuilding) == 0 && context.ItemCount(kSubBuilding) != 0) {
    context.ItemText(out, kBuilding, item - 1, kCompleteWithSubBuilding);
    return;
  }
  const std::uint64_t count = context.ItemCount(CountedElement(element));
  if (count < item) {
    deferred.SetOutOfRange("ulItem", item, static_cast<std::uint32_t>(count));
    return;
  }
  std::uint32_t type = info.defaultType;
  if (typeGiven) {
    const std::uint32_t t = LookupName(*info.types, typeName);
    if (t == 0) ThrowInvalid("psType", typeName);
    type = t - 1;
  }
  context.ItemText(out, element, item - 1, type);
}

void ResultAccess::GetAddressLine(UniString& out, std::uint64_t result, const char* lineName,
                                  std::uint32_t line, CharsetCode& charset,
                                  DeferredException& deferred) {
  out.TruncateTo(0);
  if (lineName == nullptr) ThrowInvalid("psAddressLineName", nullptr);
  const std::uint32_t found = LookupName(kResultElementNames, lineName);
  const std::uint32_t element = found - 1;
  if (found == 0 || element >= kFirstNonAddressElement || FixedLimit(element) == 0) {
    ThrowInvalid("psAddressLineName", lineName);
  }
  const std::uint32_t limit = FixedLimit(element);
  if (line == 0 || line > limit) {
    throw ParameterOutOfRangeException("ulLine", line, true, std::uint32_t{1}, limit);
  }
  charset = OutputCharset();
  ResultValueSource& context = SelectResult(result);
  if (element == kLocalityLine) {
    if (line == 1) {
      context.LineText(out, element, 0);
    } else {
      deferred.SetOutOfRange("ulLine", line,
                             static_cast<std::uint32_t>(context.LineCount(element) != 0));
    }
    return;
  }
  if (!IsLine(element)) ThrowInvalid("psAddressLine", lineName);
  const std::uint64_t count =
      element == kFormattedLine ? context.BuildAddressLines() : context.LineCount(element);
  if (count < line) {
    deferred.SetOutOfRange("ulLine", line, static_cast<std::uint32_t>(count));
    return;
  }
  if (element == kFormattedLine) {
    context.FormattedLineText(out, line - 1);
  } else {
    context.LineText(out, element, line - 1);
  }
}

void ResultAccess::GetAddressComplete(UniString& out, std::uint64_t result,
                                      CharsetCode& charset) {
  charset = OutputCharset();
  SelectResult(result).AddressCompleteText(out);
}

void ResultAccess::GetResultDataParameter(UniString& out, std::uint64_t result,
                                          const char* name, CharsetCode& charset) {
  const std::uint32_t found = LookupName(kVarAttrNames, name);
  if (found == 0) ThrowInvalid("psParameterName", name);
  if (!IsResultDataAttr(found - 1)) ThrowInvalid("eVarAttr", name);
  charset = OutputCharset();
  ResultDataParameter(out, found - 1, result);
}

void ResultAccess::ResultDataParameter(UniString& out, std::uint32_t varAttr,
                                       std::uint64_t result) {
  if (varAttr == VarAttrOf("ResultNumber")) {
    out.AssignNumber(static_cast<std::uint32_t>(result + 1));
    return;
  }
  if (!IsResultDataAttr(varAttr)) ThrowInvalid("eVarAttr", kVarAttrNames.Name(varAttr));
  SelectResult(result).ResultDataText(out, varAttr);
}

bool ResultAccess::EnrichmentElementExists(std::uint64_t result, const char* elementName) const {
  const std::uint32_t found = LookupName(kResultElementNames, elementName);
  if (found == 0) return false;
  const EnrichmentInfo* info = FindEnrichmentByElement(found - 1);
  if (info == nullptr) return false;
  return m_results[result].FindEnrichmentOfKind(info->kindBit) != AddressRecord::kNotFound;
}

void ResultAccess::GetEnrichmentElement(UniString& out, std::uint64_t result,
                                        const char* elementName, const char* typeName,
                                        CharsetCode& charset) {
  out.TruncateTo(0);
  if (elementName == nullptr) ThrowInvalid("psAddressElementName", nullptr);
  const std::uint32_t found = LookupName(kResultElementNames, elementName);
  if (found == 0) ThrowInvalid("psAddressElementName", elementName);
  charset = OutputCharset();
  ResultValueSource& context = SelectResult(result);
  const EnrichmentInfo* info = FindEnrichmentByElement(found - 1);
  if (info == nullptr) ThrowInvalid("psAddressElementName", elementName);
  if (m_results[result].FindEnrichmentOfKind(info->kindBit) == AddressRecord::kNotFound) {
    throw InvalidOperationException(info->missingMessage);
  }
  std::uint32_t type = info->defaultType;
  if (typeName != nullptr && typeName[0] != '\0') {
    const std::uint32_t t = LookupName(*info->types, typeName);
    if (t == 0) ThrowInvalid("psType", typeName);
    type = t - 1;
  }
  context.EnrichmentValue(out, info->element, type);
}

void ResultAccess::GetEnrichmentDataParameter(UniString& out, std::uint64_t result,
                                              const char* name, CharsetCode& charset) {
  const std::uint32_t found = LookupName(kVarAttrNames, name);
  if (found == 0) ThrowInvalid("psEnrichmentDataParameterName", name);
  if (FindEnrichmentByStatus(found - 1) == nullptr) ThrowInvalid("eVarAttr", name);
  charset = OutputCharset();
  EnrichmentStatus(out, found - 1, result);
}

void ResultAccess::EnrichmentStatus(UniString& out, std::uint32_t varAttr,
                                    std::uint64_t result) {
  const EnrichmentInfo* info = FindEnrichmentByStatus(varAttr);
  if (info == nullptr) ThrowInvalid("eVarAttr", kVarAttrNames.Name(varAttr));
  SelectResult(result).EnrichmentStatus(out, info->element);
}

const char* ResultAccess::StatAttrValue(std::uint32_t statAttr) const {
  const ResultSettings& r = m_parameters.Result;
  if (statAttr == StatAttrOf("ModeUsed")) {
    return kModeNames.Name(static_cast<std::uint32_t>(r.ModeUsed));
  }
  if (statAttr == StatAttrOf("PreferredScript")) {
    return kPreferredScriptNames.Name(static_cast<std::uint32_t>(r.PreferredScript));
  }
  if (statAttr == StatAttrOf("PreferredLanguage")) {
    return kPreferredLanguageNames.Name(static_cast<std::uint32_t>(r.PreferredLanguage));
  }
  ThrowInvalid("eStatAttr", kStatAttrNames.Name(statAttr));
}

void ResultAccess::VarAttrValue(UniString& out, std::uint32_t varAttr,
                                const char* processStatus) const {
  if (varAttr == VarAttrOf("ProcessStatus")) {
    AssignLatin1(out, processStatus != nullptr ? processStatus : "");
    return;
  }
  if (varAttr == VarAttrOf("CountryISO3")) {
    UniString code(out.GetAllocator());
    m_context.CountryCode(code);
    const std::string_view alpha3 =
        CountryAlpha3Code(static_cast<std::int32_t>(FindDictionaryEntry(code)));
    out.AssignLatin1(alpha3.data(), static_cast<std::uint32_t>(alpha3.size()));
    return;
  }
  ThrowInvalid("eVarAttr", kVarAttrNames.Name(varAttr));
}

void ResultAccess::GetResultParameter(UniString& out, const char* name, const char* processStatus,
                                      const char* countText, const char* countOverflow,
                                      CharsetCode& charset) {
  const std::uint32_t stat = LookupName(kStatAttrNames, name);
  if (stat != 0) {
    const std::uint32_t attr = stat - 1;
    const char* text = nullptr;
    if (attr == StatAttrOf("Count")) {
      text = countText;
    } else if (attr == StatAttrOf("CountOverflow")) {
      text = countOverflow;
    } else {
      text = StatAttrValue(attr);  // throws "eStatAttr" for Line, Type, Item
    }
    charset = OutputCharset();
    AssignLatin1(out, text != nullptr ? text : "");
    return;
  }
  const std::uint32_t var = LookupName(kVarAttrNames, name);
  if (var == 0) ThrowInvalid("psParameterName", name);
  if (var - 1 != VarAttrOf("ProcessStatus") && var - 1 != VarAttrOf("CountryISO3")) {
    ThrowInvalid("eVarAttr", name);
  }
  charset = OutputCharset();
  VarAttrValue(out, var - 1, processStatus);
}

}  // namespace QV
