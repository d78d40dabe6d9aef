// The SetConfig attribute setters.

#include "QV_XMLParser/SetConfigBuilder.h"

#include <limits>

#include "lexicon/CountryRecognitionDictionary.h"
#include "QV_XMLParser/XmlNameTables.h"
#include "QV_XMLParser/XmlReader.h"

namespace QV {
namespace {

// Attribute numbers: the first engine-information attribute table gives
// its value + 1, the second 100 + its value + 1.
constexpr std::uint32_t First(std::uint32_t v) { return v; }
constexpr std::uint32_t Second(std::uint32_t v) { return 100 + v; }
constexpr std::uint32_t kAttrPreloadingType =
    First(NameValue(kEngineInfoAttributeNames1List, "PreloadingType"));
constexpr std::uint32_t kAttrPreloadingMethod =
    First(NameValue(kEngineInfoAttributeNames1List, "PreloadingMethod"));
constexpr std::uint32_t kAttrWriteXmlBom =
    First(NameValue(kEngineInfoAttributeNames1List, "WriteXMLBOM"));
constexpr std::uint32_t kAttrType = First(NameValue(kEngineInfoAttributeNames1List, "Type"));
constexpr std::uint32_t kAttrCacheSize =
    First(NameValue(kEngineInfoAttributeNames1List, "CacheSize"));
constexpr std::uint32_t kAttrMaxResultCount =
    First(NameValue(kEngineInfoAttributeNames1List, "MaxResultCount"));
constexpr std::uint32_t kAttrWriteXmlEncoding =
    First(NameValue(kEngineInfoAttributeNames1List, "WriteXMLEncoding"));
constexpr std::uint32_t kAttrMaxThreadCount =
    Second(NameValue(kEngineInfoAttributeNames2List, "MaxThreadCount"));
constexpr std::uint32_t kAttrCountryIso3 =
    Second(NameValue(kEngineInfoAttributeNames2List, "CountryISO3"));
constexpr std::uint32_t kAttrMaxMemoryUsageMB =
    Second(NameValue(kEngineInfoAttributeNames2List, "MaxMemoryUsageMB"));
constexpr std::uint32_t kAttrMaxAddressObjectCount =
    Second(NameValue(kEngineInfoAttributeNames2List, "MaxAddressObjectCount"));
constexpr std::uint32_t kAttrPath = Second(NameValue(kEngineInfoAttributeNames2List, "Path"));

std::uint32_t LookupAttribute(const char* name, std::size_t length) {
  const std::uint32_t first = kEngineInfoAttributeNames1.Lookup(name, length);
  if (first != 0) return first;
  const std::uint32_t second = kEngineInfoAttributeNames2.Lookup(name, length);
  return second != 0 ? 100 + second : 0;
}

// The enumerated attributes of both elements, with the field each one sets
// on General (of the settings) and on DataBase (of the current entry). A null
// field: the value is checked against the table and then ignored there.
struct EnumeratedAttribute {
  std::uint32_t attribute;
  const NameTable* values;
  std::int32_t EngineSettings::*general;
  std::int32_t DatabaseInfo::*database;
};

const EnumeratedAttribute kEnumeratedAttributes[] = {
    {kAttrWriteXmlBom, &kWriteXmlBomNames, &EngineSettings::WriteXMLBOM, nullptr},
    {kAttrWriteXmlEncoding, &kCharsetNames, &EngineSettings::WriteXMLEncoding, nullptr},
    {kAttrCacheSize, &kCacheSizeNames, &EngineSettings::CacheSize, nullptr},
    {kAttrPreloadingMethod, &kPreloadingMethodNames, &EngineSettings::PreloadingMethod, nullptr},
    {kAttrPreloadingType, &kPreloadingTypeNames, nullptr, &DatabaseInfo::PreloadingType},
    {kAttrType, &kDatabaseTypeNames, nullptr, &DatabaseInfo::type},
};

const EnumeratedAttribute* FindEnumerated(std::uint32_t attribute) {
  for (const EnumeratedAttribute& e : kEnumeratedAttributes) {
    if (e.attribute == attribute) return &e;
  }
  return nullptr;
}

// Looks the value up in the attribute's table: 0 with the value stored into
// `field` (when not null), or kXmlErrorValueInvalid.
int SetEnumerated(const EnumeratedAttribute& e, const char* value, std::size_t length,
                  std::int32_t* field) {
  const std::uint32_t found = e.values->Lookup(value, length);
  if (found == 0) return kXmlErrorValueInvalid;
  if (field != nullptr) *field = static_cast<std::int32_t>(found - 1);
  return 0;
}

// A decimal attribute within [low, high].
bool ReadNumber(const char* value, std::size_t length, std::uint64_t low, std::uint64_t high,
                std::uint32_t* out) {
  std::uint64_t number = 0;
  if (!ParseDecimalAttribute(value, length, &number) || number < low || number > high) {
    return false;
  }
  *out = static_cast<std::uint32_t>(number);
  return true;
}

}  // namespace

SetConfigBuilder::SetConfigBuilder(EngineSettings& target) : m_target(target) {}

void SetConfigBuilder::BeginDocument() {
  m_current.Assign(m_template);
  m_target.databases.Clear();
}

int SetConfigBuilder::SetGeneralAttribute(const char* name, std::size_t nameLength,
                                          const char* value, std::size_t valueLength) {
  const std::uint32_t attribute = LookupAttribute(name, nameLength);
  // PreloadingType and Type are accepted on General for symmetry with
  // DataBase; no entry exists yet for them to set.
  if (const EnumeratedAttribute* e = FindEnumerated(attribute)) {
    return SetEnumerated(*e, value, valueLength,
                         e->general != nullptr ? &(m_target.*(e->general)) : nullptr);
  }

  switch (attribute) {
    case kAttrMaxThreadCount:
      return ReadNumber(value, valueLength, 1, 1024, &m_target.MaxThreadCount)
                 ? 0
                 : kXmlErrorValueInvalid;
    case kAttrMaxAddressObjectCount:
      return ReadNumber(value, valueLength, 1, 102400, &m_target.MaxAddressObjectCount)
                 ? 0
                 : kXmlErrorValueInvalid;
    case kAttrMaxMemoryUsageMB:
      return ReadNumber(value, valueLength, 0, std::numeric_limits<std::uint32_t>::max(),
                        &m_target.MaxMemoryUsageMB)
                 ? 0
                 : kXmlErrorValueInvalid;
    case kAttrMaxResultCount: {
      const std::uint32_t found = kMaxResultCountNames.Lookup(value, valueLength);
      if (found == 0) return kXmlErrorValueInvalid;
      m_target.MaxResultCount = found;  // the name of value v is the number v + 1
      return 0;
    }
    default:
      return kXmlErrorAttributeInvalid;
  }
}

void SetConfigBuilder::BeginDatabase() { m_current.Assign(m_template); }

int SetConfigBuilder::SetDatabaseAttribute(const char* name, std::size_t nameLength,
                                           const char* value, std::size_t valueLength,
                                           CharsetCode charset, bool decode) {
  const std::uint32_t attribute = LookupAttribute(name, nameLength);
  // The General-only settings are checked on DataBase and then ignored.
  if (const EnumeratedAttribute* e = FindEnumerated(attribute)) {
    return SetEnumerated(*e, value, valueLength,
                         e->database != nullptr ? &(m_current.*(e->database)) : nullptr);
  }

  switch (attribute) {
    case kAttrCountryIso3:
    case kAttrPath:
      break;
    default:
      return kXmlErrorAttributeInvalid;
  }

  if (valueLength > std::numeric_limits<std::uint32_t>::max()) return kXmlErrorValueInvalid;
  UniString text = UniString::ConstructFrom8BitText(
      value, static_cast<std::uint32_t>(valueLength), charset, decode);

  if (attribute == kAttrCountryIso3) {
    text.ToUpper();
    UniString word(text);  // the lookup normalises its string in place
    const std::uint32_t country = static_cast<std::uint32_t>(FindDictionaryEntry(word));
    if (country != 0) {
      m_current.country = static_cast<std::int32_t>(country);
      return 0;
    }
    if (text.EqualsAscii("ALL")) {
      m_current.country = 0;
      return 0;
    }
    return kXmlErrorValueInvalid;
  }

  // Path: the files are opened through an 8-bit Latin-1 path of bounded
  // length, so a directory with a character that path cannot carry (it
  // would become '_'), or one too long for it (it would be cut), would open
  // another directory: refuse it.
  if (text.GetCharLength() > kMaxDatabaseDirectoryLength) return kXmlErrorValueInvalid;
  const char16_t* units = text.GetUnits();
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (units[i] > 0xFF) return kXmlErrorValueInvalid;
  }
  m_current.Path.Assign(text);
  return 0;
}

void SetConfigBuilder::EndDatabase() {
  DatabaseInfoList& list = m_target.databases;
  const std::uint64_t index = list.Append();
  list[index].Assign(m_current);
}

}  // namespace QV
