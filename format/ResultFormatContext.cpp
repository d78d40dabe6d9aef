// Stand-in result-format context: values as the result record holds them.

#include "format/ResultFormatContext.h"

#include <cstring>
#include <string_view>

#include "QV_XMLParser/ResultTables.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

void Clear(UniString& out) { out.TruncateTo(0); }

void Latin1(UniString& out, const char* text, std::size_t n) {
  out.AssignLatin1(text, static_cast<std::uint32_t>(n));
}

struct SwitchField {
  std::uint32_t element;
  std::int32_t ProcessSettings::*field;
};

const SwitchField kSwitches[] = {
    {ResultElementOf("GeoCoding"), &ProcessSettings::EnrichmentGeoCoding},
    {ResultElementOf("CAMEO"), &ProcessSettings::EnrichmentCAMEO},
    {ResultElementOf("CASS"), &ProcessSettings::EnrichmentCASS},
    {ResultElementOf("SERP"), &ProcessSettings::EnrichmentSERP},
    {ResultElementOf("SNA"), &ProcessSettings::EnrichmentSNA},
    {ResultElementOf("AMAS"), &ProcessSettings::EnrichmentAMAS},
    {ResultElementOf("SendRight"), &ProcessSettings::EnrichmentSendRight},
    {ResultElementOf("SupplementaryGB"), &ProcessSettings::EnrichmentSupplementaryGB},
    {ResultElementOf("SupplementaryJP"), &ProcessSettings::EnrichmentSupplementaryJP},
    {ResultElementOf("SupplementaryRS"), &ProcessSettings::EnrichmentSupplementaryRS},
    {ResultElementOf("SupplementaryBR"), &ProcessSettings::EnrichmentSupplementaryBR},
    {ResultElementOf("SupplementaryDE"), &ProcessSettings::EnrichmentSupplementaryDE},
    {ResultElementOf("SupplementaryZA"), &ProcessSettings::EnrichmentSupplementaryZA},
    {ResultElementOf("SupplementaryCH"), &ProcessSettings::EnrichmentSupplementaryCH},
    {ResultElementOf("SupplementaryAT"), &ProcessSettings::EnrichmentSupplementaryAT},
    {ResultElementOf("SupplementaryPL"), &ProcessSettings::EnrichmentSupplementaryPL},
    {ResultElementOf("SupplementaryFR"), &ProcessSettings::EnrichmentSupplementaryFR},
    {ResultElementOf("SupplementaryBE"), &ProcessSettings::EnrichmentSupplementaryBE},
    {ResultElementOf("SupplementaryRU"), &ProcessSettings::EnrichmentSupplementaryRU},
    {ResultElementOf("SupplementaryUS"), &ProcessSettings::EnrichmentSupplementaryUS},
    {ResultElementOf("SupplementaryKR"), &ProcessSettings::EnrichmentSupplementaryKR},
    {ResultElementOf("SupplementaryIT"), &ProcessSettings::EnrichmentSupplementaryIT},
    {ResultElementOf("SupplementaryES"), &ProcessSettings::EnrichmentSupplementaryES},
    {ResultElementOf("SupplementaryCZ"), &ProcessSettings::EnrichmentSupplementaryCZ},
};

}  // namespace

ResultFormatContext::ResultFormatContext(ZBRL::Allocator*, const AddressRecord& input,
                                         const Parameters& parameters)
    : m_input(&input), m_countryType(parameters.Result.CountryType),
      m_process(parameters.Process) {
  std::memset(m_databaseInfo, '0', 20);
}

void ResultFormatContext::ApplyParameters(const Parameters& parameters, int) {
  m_countryType = parameters.Result.CountryType;
  m_process = parameters.Process;
}

void ResultFormatContext::ResetForCountry(std::int32_t recognised, std::int32_t processing,
                                          const char* databaseInfo) {
  m_recognised = recognised;
  m_country = processing;
  if (databaseInfo != nullptr) {
    std::strncpy(m_databaseInfo, databaseInfo, 20);
    m_databaseInfo[20] = '\0';
  }
}

void ResultFormatContext::PrepareForOutput(const AddressRecord& result,
                                           const AddressRecord& input) {
  m_result = &result;
  m_input = &input;
}

void ResultFormatContext::CountryCode(UniString& out) const {
  const std::string_view code = CountryAlpha3Code(m_country);
  Latin1(out, code.data(), code.size());
}

std::uint64_t ResultFormatContext::ItemCount(std::uint32_t element) const {
  if (m_result == nullptr) return 0;
  const AddressRecord& r = *m_result;
  switch (element) {
    case ResultElementOf("Key"): return r.GetKeyCount();
    case ResultElementOf("Country"): return r.GetCountryCount();
    case ResultElementOf("Locality"): return r.GetLocalityCount();
    case ResultElementOf("PostalCode"): return r.GetPostalCodeCount();
    case ResultElementOf("Province"): return r.GetProvinceCount();
    case ResultElementOf("Street"):
    case ResultElementOf("Number"): return r.GetStreetCount();
    case ResultElementOf("Building"): return r.GetBuildingCount();
    case ResultElementOf("SubBuilding"): return r.GetSubBuildingCount();
    case ResultElementOf("DeliveryService"): return r.GetDeliveryServiceCount();
    case ResultElementOf("Organization"): return r.GetOrganizationCount();
    case ResultElementOf("Contact"): return r.GetContactCount();
    case ResultElementOf("Residue"): return r.GetResidueCount();
    default: return 0;
  }
}

void ResultFormatContext::ItemText(UniString& out, std::uint32_t element, std::uint64_t index,
                                   std::uint32_t type) const {
  Clear(out);
  if (m_result == nullptr || index >= ItemCount(element)) return;
  const AddressRecord& r = *m_result;
  // Only the complete text of an entry is known before formatting exists:
  // the default type of each element.
  const ItemElementInfo* info = FindItemElement(element);
  if (element == ResultElementOf("Country")) {
    const std::string_view code = CountryAlpha3Code(r.GetCountryIndex(index));
    if (!code.empty()) {
      Latin1(out, code.data(), code.size());
    } else {
      out.Assign(r.GetCountryElementList(index, 0).JoinText());
    }
    return;
  }
  if (info == nullptr || type != info->defaultType) return;
  switch (element) {
    case ResultElementOf("Key"): out.Assign(r.GetKeyElementList(index, 0).JoinText()); break;
    case ResultElementOf("Locality"): r.GetLocalityText(index, out, false); break;
    case ResultElementOf("PostalCode"): r.GetPostalCodeText(index, out); break;
    case ResultElementOf("Province"): r.GetProvinceText(index, out); break;
    case ResultElementOf("Street"): r.GetStreetText(index, out, false, false); break;
    case ResultElementOf("Building"): r.GetBuildingText(index, out, true, false); break;
    case ResultElementOf("SubBuilding"): r.GetSubBuildingText(index, out, true); break;
    case ResultElementOf("DeliveryService"):
      r.GetDeliveryServiceText(index, out, true, false);
      break;
    case ResultElementOf("Organization"): r.GetOrganizationText(index, out); break;
    case ResultElementOf("Contact"): r.GetContactText(index, out); break;
    case ResultElementOf("Residue"):
      out.Assign(r.GetResidueElementList(index, 0).JoinText());
      break;
    default: break;
  }
}

std::uint64_t ResultFormatContext::LineCount(std::uint32_t element) const {
  if (m_result == nullptr) return 0;
  if (element == ResultElementOf("RecipientLine")) return m_result->GetRecipientLineCount();
  if (element == ResultElementOf("DeliveryAddressLine")) {
    return m_result->GetDeliveryAddressLineCount();
  }
  if (element == ResultElementOf("CountrySpecificLocalityLine")) {
    return m_result->GetCountrySpecificLocalityLineCount() != 0 ? 1 : 0;
  }
  return 0;
}

void ResultFormatContext::LineText(UniString& out, std::uint32_t element,
                                   std::uint64_t index) const {
  Clear(out);
  if (index >= LineCount(element)) return;
  const AddressRecord& r = *m_result;
  if (element == ResultElementOf("RecipientLine")) {
    out.Assign(r.GetRecipientLineElementList(index, 0).JoinText());
  } else if (element == ResultElementOf("DeliveryAddressLine")) {
    out.Assign(r.GetDeliveryAddressLineElementList(index, 0).JoinText());
  } else {
    out.Assign(r.GetCountrySpecificLocalityLineElementList(index, 0).JoinText());
  }
}

std::uint64_t ResultFormatContext::BuildAddressLines() {
  return m_result != nullptr ? m_result->GetFormattedAddressLineCount() : 0;
}

void ResultFormatContext::FormattedLineText(UniString& out, std::uint64_t index) const {
  Clear(out);
  if (m_result == nullptr || index >= m_result->GetFormattedAddressLineCount()) return;
  out.Assign(m_result->GetFormattedAddressLineElementList(index, 0).JoinText());
}

void ResultFormatContext::AddressCompleteText(UniString& out) {
  Clear(out);
  if (m_result == nullptr || m_result->GetAddressCompleteCount() == 0) return;
  out.Assign(m_result->GetAddressCompleteElementList(0, 0).JoinText());
}

void ResultFormatContext::ResultDataText(UniString& out, std::uint32_t varAttr) const {
  Clear(out);
  if (m_result == nullptr) return;
  const AddressRecord& r = *m_result;
  switch (varAttr) {
    case VarAttrOf("ElementResultStatus"):
      Latin1(out, r.elementResultStatus, std::strlen(r.elementResultStatus));
      break;
    case VarAttrOf("ElementInputStatus"):
      Latin1(out, r.elementInputStatus, std::strlen(r.elementInputStatus));
      break;
    case VarAttrOf("MailabilityScore"): out.AssignNumber(static_cast<std::uint32_t>(r.mailabilityScore)); break;
    case VarAttrOf("ResultPercentage"): out.Assign(r.resultTexts[kResultPercentage]); break;
    case VarAttrOf("ElementRelevance"): out.Assign(r.resultTexts[kElementRelevance]); break;
    case VarAttrOf("AddressType"): out.Assign(r.resultTexts[kAddressType]); break;
    case VarAttrOf("LanguageISO3"): out.Assign(r.resultTexts[kLanguageIso3]); break;
    default: break;  // AddressResolutionCode, ExtElementStatus: not yet formatted
  }
}

void ResultFormatContext::EnrichmentStatus(UniString& out, std::uint32_t element) const {
  const EnrichmentInfo* info = FindEnrichmentByElement(element);
  if (info == nullptr) {
    Clear(out);
    return;
  }
  Latin1(out, info->notProcessedCode, std::strlen(info->notProcessedCode));
}

bool ResultFormatContext::EnrichmentSwitch(std::uint32_t element) const {
  for (const SwitchField& s : kSwitches) {
    if (s.element == element) return m_process.*(s.field) == kSwitchOn;
  }
  return false;
}

void ResultFormatContext::EnrichmentValue(UniString& out, std::uint32_t, std::uint32_t) const {
  Clear(out);
}

}  // namespace QV
