// The engine information document.

#include "QV_XMLParser/GetConfigDocument.h"

#include <cstdio>
#include <string_view>

#include "QV_XMLParser/XmlNameTables.h"
#include "QV_XMLParser/XmlWriter.h"
#include "text/UniString.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Writes the engine settings as one XML text and, when reading, only checks the tags of such a
// text. Writing runs front to back: a short-lived helper per element places the line breaks
// between attributes, and a charset filter goes over the finished text. The reading callbacks turn
// each tag name into its value and pass it to the grammar state, which has to be reset before
// another parse.
void Ascii(UniString& out, const char* text) { out.AppendAsciiN(text, -1); }

// The attributes of one element: the first on the element's line, every
// further one on a line of its own beginning with two tabs.
class Attributes {
 public:
  // Use a new object for each element: the count starts at 0, and that is what keeps the first
  // attribute on the tag's own line.
  explicit Attributes(UniString& out) : m_out(out) {}
  void Text(const char* name, const UniString& value) {
    Next();
    AppendAttribute(m_out, name, value);
  }
  void Name(const char* name, const char* value) {
    Next();
    AppendAttribute(m_out, name, value);
  }
  void Number(const char* name, std::uint32_t value) {
    Next();
    AppendAttribute(m_out, name, static_cast<std::uint64_t>(value));
  }
  void Country(std::int32_t index) {
    // The code is a view with its own length, so the length is passed on instead of relying on a
    // terminating zero.
    const std::string_view code = CountryAlpha3Code(index);
    UniString text(m_out.GetAllocator());
    text.AssignLatin1(code.data(), static_cast<std::uint32_t>(code.size()));
    Text("CountryISO3", text);
  }

 private:
  void Next() {
    // The test sees the count before the increment: 0 for the first attribute, so no break; 1 for
    // the second, so a break goes in front of it.
    if (m_count++ != 0) Ascii(m_out, "\n\t\t");
  }
  UniString& m_out;
  int m_count = 0;
};

// Element values of the engine information document (value + 1 of the
// element-name table).
constexpr std::uint32_t kGeneral = NameValue(kEngineInfoElementNamesList, "General");
constexpr std::uint32_t kSupport = NameValue(kEngineInfoElementNamesList, "EnrichmentSupportInfo");
constexpr std::uint32_t kDataBase = NameValue(kEngineInfoElementNamesList, "DataBase");
constexpr std::uint32_t kRoot = NameValue(kEngineInfoElementNamesList, "GetConfig");

constexpr DocumentGrammar MakeGetConfigGrammar() {
  DocumentGrammar g(4);
  g.SetRoots(ElementBit(kRoot));
  // The groups fix the order: after a DataBase closes, another may follow, but an
  // EnrichmentSupportInfo may not.
  g.SetChildren(kRoot, false,
                {{ElementBit(kGeneral), true, false},
                 {ElementBit(kSupport), false, true},
                 {ElementBit(kDataBase), false, true}});
  return g;
}

constinit const DocumentGrammar kGetConfigGrammar = MakeGetConfigGrammar();

// The cast turns a negative value into a large index: -1 reaches the table as 4294967295.
const char* NameOf(const NameTable& table, std::int32_t value) {
  return table.Name(static_cast<std::uint32_t>(value));
}

}  // namespace

GetConfigDocument::GetConfigDocument(ZBRL::Allocator* allocator, const EngineSettings& settings)
    : XmlDocument(allocator, "GetConfig"), m_settings(settings), m_grammar(kGetConfigGrammar) {}

void GetConfigDocument::Reset() {
  XmlDocument::Reset();
  m_grammar.Reset();
}

void GetConfigDocument::StartElement() {
  const std::uint32_t element =
      kEngineInfoElementNames.Lookup(m_reader.name, m_reader.nameLength);
  m_grammar.Start(m_reader, element);
  // Only the root's attributes are checked; those of the other elements are passed over, as
  // nothing read here is stored.
  if (element == kRoot && m_reader.attributeCount != 0) {
    m_reader.ReportError(0, kXmlErrorAttributeInvalid);
  }
}

void GetConfigDocument::EndElement() {
  m_grammar.End(m_reader, kEngineInfoElementNames.Lookup(m_reader.name, m_reader.nameLength));
}

void GetConfigDocument::Write(UniString& out, std::uint32_t encoding, CharsetCode& charset,
                              std::uint32_t bomMode, bool& bomFlag) const {
  const EngineSettings& s = m_settings;
  // A size estimate to save regrowth: three databases give 8192 + 2700 = 10892. It is compared
  // with the limit before the cast to 32 bits, and above the limit the reservation is simply left
  // out.
  const std::uint64_t reserve = 8192 + 900 * s.databases.Count();
  if (reserve < 0x3FFFFFF0u) out.EnsureCapacity(static_cast<std::uint32_t>(reserve));
  // Has to come first: it sets the charset that the filter at the end uses.
  BeginXmlText(out, encoding, bomMode, charset, bomFlag);
  AppendStartTag(out, "GetConfig");
  Ascii(out, "\n\t");
  AppendOpenTag(out, "General");
  {
    Attributes a(out);
    a.Text("EngineVersion", s.EngineVersion);
    a.Text("AMASVersion", s.AMASVersion);
    a.Text("CASSVersion", s.CASSVersion);
    a.Text("SERPVersion", s.SERPVersion);
    a.Text("SendRightVersion", s.SendRightVersion);
    a.Text("SNAVersion", s.SNAVersion);
    a.Name("WriteXMLBOM", NameOf(kWriteXmlBomNames, s.WriteXMLBOM));
    a.Name("WriteXMLEncoding", NameOf(kCharsetNames, s.WriteXMLEncoding));
    a.Name("CacheSize", NameOf(kCacheSizeNames, s.CacheSize));
    a.Number("MaxThreadCount", s.MaxThreadCount);
    a.Number("MaxAddressObjectCount", s.MaxAddressObjectCount);
    a.Number("MaxMemoryUsageMB", s.MaxMemoryUsageMB);
    // Written signed, as the setting is declared in the document.
    char digits[16];
    // A stored 4294967295 comes out as -1. The longest result, -2147483648, takes 11 characters
    // and the terminator, so 16 are enough.
    std::snprintf(digits, sizeof digits, "%d", static_cast<std::int32_t>(s.MaxResultCount));
    a.Name("MaxResultCount", digits);
    a.Name("PreloadingMethod", NameOf(kPreloadingMethodNames, s.PreloadingMethod));
  }
  Ascii(out, "/>\n\n");

  for (std::uint64_t i = 0; i < s.enrichmentSupport.Count(); ++i) {
    const EnrichmentSupportRecord& e = s.enrichmentSupport[i];
    AppendOpenTag(out, "EnrichmentSupportInfo");
    Attributes a(out);
    a.Country(e.country);
    // The kind is the first name of the table for each record; it is not taken from the record.
    a.Name("Type", kEnrichmentKindNames.Name(0));
    // The start tag is still open while attributes are added, so it must be closed before the
    // text.
    Ascii(out, ">");
    AppendEscapedText(out, e.text);
    AppendEndTag(out, "EnrichmentSupportInfo");
    Ascii(out, "\n\n");
  }

  for (std::uint64_t i = 0; i < s.databases.Count(); ++i) {
    const DatabaseInfo& d = s.databases[i];
    AppendOpenTag(out, "DataBase");
    Attributes a(out);
    a.Country(d.country);
    a.Name("Type", NameOf(kDatabaseTypeNames, d.type));
    a.Text("Path", d.Path);
    // Status counts from 1 and the name table from 0, so Status 1 selects name 0.
    a.Name("Status", NameOf(kDatabaseStatusNames, d.Status - 1));
    a.Number("Size", static_cast<std::uint32_t>(d.Size));
    a.Text("Version", d.Version);
    a.Text("ReleaseDate", d.ReleaseDate);
    a.Text("DataDate", d.DataDate);
    a.Name("Encoding", NameOf(kDatabaseEncodingNames, d.Encoding));
    a.Name("PreloadingType", NameOf(kPreloadingTypeNames, d.PreloadingType));
    a.Number("PreloadingSize", static_cast<std::uint32_t>(d.PreloadingSize));
    Ascii(out, "/>\n\n");
  }
  AppendEndTag(out, "GetConfig");
  Ascii(out, "\n");
  // Runs last so that it covers everything appended above, with the charset chosen at the start.
  ApplyCharsetFilter(out, charset);
}

}  // namespace QV
