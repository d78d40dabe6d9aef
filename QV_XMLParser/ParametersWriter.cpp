// Writing a Parameters record as Parameters XML.

#include <string_view>

#include "QV_XMLParser/ParametersDocument.h"
#include "QV_XMLParser/XmlNameTables.h"
#include "QV_XMLParser/XmlWriter.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Writes the attributes of one element in the layout of the output: the
// first on the element's line, every further one on a line of its own that
// begins with two tabs (or all on one line for the entries).
class AttributeWriter {
 public:
  AttributeWriter(UniString& out, bool oneLine) : m_out(out), m_oneLine(oneLine) {}

  void Value(const char* name, const NameTable& table, std::int32_t code) {
    Next();
    AppendAttribute(m_out, name, table.Name(static_cast<std::uint32_t>(code)));
  }
  void Number(const char* name, std::int32_t value) {
    Next();
    AppendAttribute(m_out, name, static_cast<std::uint64_t>(static_cast<std::uint32_t>(value)));
  }
  void Text(const char* name, const UniString& value) {
    Next();
    AppendAttribute(m_out, name, value);
  }
  void Text(const char* name, const char* latin1) {
    Next();
    AppendAttribute(m_out, name, latin1);
  }

 private:
  void Next() {
    if (m_count++ != 0 && !m_oneLine) m_out.AppendAsciiN("\n\t\t", 3);
  }

  UniString& m_out;
  bool m_oneLine;
  int m_count = 0;
};

void OpenElement(UniString& out, const char* name) {
  out.AppendAsciiN("\t", 1);
  AppendOpenTag(out, name);
}

void CloseElement(UniString& out) { out.AppendAsciiN("/>\n\n", 4); }

void WriteProcess(UniString& out, const ProcessSettings& p) {
  OpenElement(out, "Process");
  AttributeWriter w(out, false);
  w.Value("MatchingAlternatives", kMatchingAlternativesNames, p.MatchingAlternatives);
  w.Value("MatchingExtendedArchive", kOffOnNames, p.MatchingExtendedArchive);
  w.Value("MatchingScope", kMatchingScopeNames, p.MatchingScope);
  w.Value("OptimizationLevel", kOptimizationLevelNames, p.OptimizationLevel);
  w.Value("Mode", kModeNames, p.Mode);
  // The flagged countries by their codes, in CountryIndex order.
  char countries[kCountryFlagCount * 4 + 1];
  std::size_t used = 0;
  for (std::int32_t c = 1; c < kCountryFlagCount; ++c) {
    if (p.DisableCertifiedModeISO3[c] == 0) continue;
    const std::string_view code = CountryAlpha3Code(c);
    if (code.empty()) continue;
    if (used != 0) countries[used++] = '|';
    code.copy(countries + used, code.size());
    used += code.size();
  }
  countries[used] = '\0';
  w.Text("DisableCertifiedModeISO3", countries);
  w.Value("EnrichmentGeoCoding", kOffOnNames, p.EnrichmentGeoCoding);
  w.Value("EnrichmentGeoCodingType", kGeoCodingTypeNames, p.EnrichmentGeoCodingType);
  w.Value("EnrichmentCAMEO", kOffOnNames, p.EnrichmentCAMEO);
  w.Value("EnrichmentCASS", kOffOnNames, p.EnrichmentCASS);
  w.Value("EnrichmentSERP", kOffOnNames, p.EnrichmentSERP);
  w.Value("EnrichmentSNA", kOffOnNames, p.EnrichmentSNA);
  w.Value("EnrichmentAMAS", kOffOnNames, p.EnrichmentAMAS);
  w.Value("EnrichmentSendRight", kOffOnNames, p.EnrichmentSendRight);
  w.Value("EnrichmentSupplementaryGB", kOffOnNames, p.EnrichmentSupplementaryGB);
  w.Value("EnrichmentSupplementaryJP", kOffOnNames, p.EnrichmentSupplementaryJP);
  w.Value("EnrichmentSupplementaryRS", kOffOnNames, p.EnrichmentSupplementaryRS);
  w.Value("EnrichmentSupplementaryUS", kOffOnNames, p.EnrichmentSupplementaryUS);
  w.Value("EnrichmentSupplementaryBR", kOffOnNames, p.EnrichmentSupplementaryBR);
  w.Value("EnrichmentSupplementaryDE", kOffOnNames, p.EnrichmentSupplementaryDE);
  w.Value("EnrichmentSupplementaryZA", kOffOnNames, p.EnrichmentSupplementaryZA);
  w.Value("EnrichmentSupplementaryCH", kOffOnNames, p.EnrichmentSupplementaryCH);
  w.Value("EnrichmentSupplementaryPL", kOffOnNames, p.EnrichmentSupplementaryPL);
  w.Value("EnrichmentSupplementaryFR", kOffOnNames, p.EnrichmentSupplementaryFR);
  w.Value("EnrichmentSupplementaryAT", kOffOnNames, p.EnrichmentSupplementaryAT);
  w.Value("EnrichmentSupplementaryBE", kOffOnNames, p.EnrichmentSupplementaryBE);
  w.Value("EnrichmentSupplementaryRU", kOffOnNames, p.EnrichmentSupplementaryRU);
  w.Value("EnrichmentSupplementaryKR", kOffOnNames, p.EnrichmentSupplementaryKR);
  w.Value("EnrichmentSupplementaryIT", kOffOnNames, p.EnrichmentSupplementaryIT);
  w.Value("EnrichmentSupplementaryES", kOffOnNames, p.EnrichmentSupplementaryES);
  w.Value("EnrichmentSupplementaryCZ", kOffOnNames, p.EnrichmentSupplementaryCZ);
  CloseElement(out);
}

void WriteInput(UniString& out, const InputSettings& p) {
  OpenElement(out, "Input");
  AttributeWriter w(out, false);
  w.Value("Encoding", kCharsetNames, p.Encoding);
  w.Value("FormatType", kFormatTypeNames, p.FormatType);
  w.Value("FormatDelimiter", kFormatDelimiterNames, p.FormatDelimiter);
  w.Value("FormatAddressComplete", kFormatAddressCompleteNames, p.FormatAddressComplete);
  w.Value("FormatWithCountry", kOffOnNames, p.FormatWithCountry);
  w.Text("DefaultCountryISO3", p.DefaultCountryISO3);
  w.Text("ForceCountryISO3", p.ForceCountryISO3);
  CloseElement(out);
}

void WriteResult(UniString& out, const ResultSettings& p) {
  OpenElement(out, "Result");
  AttributeWriter w(out, false);
  w.Value("WriteXMLBOM", kWriteXmlBomNames, p.WriteXMLBOM);
  w.Value("Encoding", kCharsetNames, p.Encoding);
  w.Number("MaxResultCount", p.MaxResultCount);
  w.Value("FormatType", kFormatTypeNames, p.FormatType);
  w.Value("FormatDelimiter", kFormatDelimiterNames, p.FormatDelimiter);
  w.Value("FormatWithCountry", kOffOnNames, p.FormatWithCountry);
  w.Number("FormatMaxLines", p.FormatMaxLines);
  w.Value("CountryType", kCountryTypeNames, p.CountryType);
  w.Text("CountryOfOriginISO3", p.CountryOfOriginISO3);
  w.Value("PreferredScript", kPreferredScriptNames, p.PreferredScript);
  w.Value("PreferredLanguage", kPreferredLanguageNames, p.PreferredLanguage);
  w.Value("AddressElements", kAddressElementsNames, p.AddressElements);
  w.Value("AddressLines", kOffOnNames, p.AddressLines);
  w.Value("AddressComplete", kOffOnNames, p.AddressComplete);
  w.Value("GlobalCasing", kGlobalCasingNames, p.GlobalCasing);
  w.Number("GlobalMaxLength", p.GlobalMaxLength);
  w.Value("GlobalPreferredDescriptor", kGlobalPreferredDescriptorNames,
          p.GlobalPreferredDescriptor);
  w.Value("ElementAbbreviation", kOffOnNames, p.ElementAbbreviation);
  w.Value("AliasStreet", kAliasNames, p.AliasStreet);
  w.Value("AliasLocality", kAliasNames, p.AliasLocality);
  w.Value("DualAddressPriority", kDualAddressPriorityNames, p.DualAddressPriority);
  w.Value("StandardizeInvalidAddresses", kOffOnNames, p.StandardizeInvalidAddresses);
  w.Value("RangesToExpand", kRangesToExpandNames, p.RangesToExpand);
  w.Value("FlexibleRangeExpansion", kOffOnNames, p.FlexibleRangeExpansion);
  CloseElement(out);
}

void WriteEntries(UniString& out, const Parameters& p) {
  out.AppendAsciiN("\t<AddressElementStandardize>\n", -1);
  for (int i = 0; i < kStandardizeEntryCount; ++i) {
    const StandardizeEntryInfo& info = kStandardizeEntries[i];
    const ElementStandardizeEntry& e = p.Elements[i];
    out.AppendAsciiN("\t\t", 2);
    AppendOpenTag(out, info.name);
    AttributeWriter w(out, true);
    w.Value("Casing", kCasingNames, e.Casing);
    w.Number("MaxLength", e.MaxLength);
    if (info.maxItemCounts != nullptr) w.Number("MaxItemCount", e.MaxItemCount);
    out.AppendAsciiN("/>\n", 3);
  }
  out.AppendAsciiN("\t</AddressElementStandardize>\n</Parameters>\n", -1);
}

}  // namespace

void ParametersDocument::Write(UniString& out, std::int32_t encoding, CharsetCode* charsetOut,
                               std::int32_t bomMode, bool* bomPlaceholder) const {
  const Parameters& p = *m_binding.target;
  CharsetCode charset = kCharsetLatin1;
  bool placeholder = false;
  BeginXmlText(out, static_cast<std::uint32_t>(encoding), static_cast<std::uint32_t>(bomMode),
               charset, placeholder);
  out.AppendAsciiN("<Parameters>\n", -1);
  WriteProcess(out, p.Process);
  WriteInput(out, p.Input);
  WriteResult(out, p.Result);
  WriteEntries(out, p);
  ApplyCharsetFilter(out, charset);
  if (charsetOut != nullptr) *charsetOut = charset;
  if (bomPlaceholder != nullptr) *bomPlaceholder = placeholder;
}

}  // namespace QV
