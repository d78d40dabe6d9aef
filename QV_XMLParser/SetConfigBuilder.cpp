// The SetConfig attribute setters.

#include "QV_XMLParser/SetConfigBuilder.h"

#include <limits>

#include "QV_XMLParser/CountryDictionary.h"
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

// Decimal digits only, at least one, value below 2^32.
bool ParseDecimal(const char* value, std::size_t length, std::uint32_t* out) {
  if (length == 0) return false;
  std::uint64_t n = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const char c = value[i];
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
    if (n > std::numeric_limits<std::uint32_t>::max()) return false;
  }
  *out = static_cast<std::uint32_t>(n);
  return true;
}

}  // namespace

SetConfigBuilder::SetConfigBuilder(EngineSettings& target) : m_target(target) {}

void SetConfigBuilder::BeginDocument() {
  m_current.Assign(m_template);
  m_scratch = ScratchSettings();
  m_target.databases.Clear();
}

int SetConfigBuilder::SetEnumeratedSetting(std::uint32_t attribute, const char* value,
                                           std::size_t valueLength, std::int32_t& bom,
                                           std::int32_t& encoding, std::int32_t& cache,
                                           std::int32_t& preloading) {
  const NameTable* table = nullptr;
  std::int32_t* target = nullptr;
  switch (attribute) {
    case kAttrWriteXmlBom:
      table = &kWriteXmlBomNames;
      target = &bom;
      break;
    case kAttrWriteXmlEncoding:
      table = &kCharsetNames;
      target = &encoding;
      break;
    case kAttrCacheSize:
      table = &kCacheSizeNames;
      target = &cache;
      break;
    case kAttrPreloadingMethod:
      table = &kPreloadingMethodNames;
      target = &preloading;
      break;
    default:
      return -1;
  }
  const std::uint32_t found = table->Lookup(value, valueLength);
  if (found == 0) return kXmlErrorValueInvalid;
  *target = static_cast<std::int32_t>(found - 1);
  return 0;
}

int SetConfigBuilder::SetGeneralAttribute(const char* name, std::size_t nameLength,
                                          const char* value, std::size_t valueLength) {
  const std::uint32_t attribute = LookupAttribute(name, nameLength);
  const int enumerated =
      SetEnumeratedSetting(attribute, value, valueLength, m_target.WriteXMLBOM,
                           m_target.WriteXMLEncoding, m_target.CacheSize,
                           m_target.PreloadingMethod);
  if (enumerated >= 0) return enumerated;

  std::uint32_t number = 0;
  switch (attribute) {
    case kAttrMaxThreadCount:
      if (!ParseDecimal(value, valueLength, &number) || number < 1 || number > 1024) {
        return kXmlErrorValueInvalid;
      }
      m_target.MaxThreadCount = number;
      return 0;
    case kAttrMaxAddressObjectCount:
      if (!ParseDecimal(value, valueLength, &number) || number < 1 || number > 102400) {
        return kXmlErrorValueInvalid;
      }
      m_target.MaxAddressObjectCount = number;
      return 0;
    case kAttrMaxMemoryUsageMB:
      if (!ParseDecimal(value, valueLength, &number)) return kXmlErrorValueInvalid;
      m_target.MaxMemoryUsageMB = number;
      return 0;
    case kAttrMaxResultCount: {
      const std::uint32_t found = kMaxResultCountNames.Lookup(value, valueLength);
      if (found == 0) return kXmlErrorValueInvalid;
      m_target.MaxResultCount = found;  // the name of value v is the number v + 1
      return 0;
    }
    // Accepted on General for symmetry with DataBase; no entry exists yet
    // for them to set.
    case kAttrPreloadingType:
      return kPreloadingTypeNames.Lookup(value, valueLength) != 0 ? 0 : kXmlErrorValueInvalid;
    case kAttrType:
      return kDatabaseTypeNames.Lookup(value, valueLength) != 0 ? 0 : kXmlErrorValueInvalid;
    default:
      return kXmlErrorAttributeInvalid;
  }
}

void SetConfigBuilder::BeginDatabase() { m_current.Assign(m_template); }

int SetConfigBuilder::SetDatabaseAttribute(const char* name, std::size_t nameLength,
                                           const char* value, std::size_t valueLength,
                                           CharsetCode charset, bool decode) {
  const std::uint32_t attribute = LookupAttribute(name, nameLength);
  const int enumerated =
      SetEnumeratedSetting(attribute, value, valueLength, m_scratch.WriteXMLBOM,
                           m_scratch.WriteXMLEncoding, m_scratch.CacheSize,
                           m_scratch.PreloadingMethod);
  if (enumerated >= 0) return enumerated;

  switch (attribute) {
    case kAttrType: {
      const std::uint32_t found = kDatabaseTypeNames.Lookup(value, valueLength);
      if (found == 0) return kXmlErrorValueInvalid;
      m_current.type = static_cast<std::int32_t>(found - 1);
      return 0;
    }
    case kAttrPreloadingType: {
      const std::uint32_t found = kPreloadingTypeNames.Lookup(value, valueLength);
      if (found == 0) return kXmlErrorValueInvalid;
      m_current.PreloadingType = static_cast<std::int32_t>(found - 1);
      return 0;
    }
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
    const std::uint32_t country = FindDictionaryEntry(text);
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
