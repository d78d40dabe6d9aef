// EngineSettings: the engine-wide settings that the SetConfig document fills
// once at initialisation and the engine information document writes back:
// version texts, limits, cache and preloading choices, the encoding of the
// engine's own XML, and the list of configured reference databases.
//
// The engine holds its EngineSettings as a member, built with the engine,
// its lists on the engine's "Pre init" heap.
//
// Thread-safety: filled by the initialising thread under the engine mutex,
// read only afterwards.

#ifndef QV_XMLPARSER_ENGINESETTINGS_H
#define QV_XMLPARSER_ENGINESETTINGS_H

#include <cstdint>

#include "QV_XMLParser/XmlWriter.h"
#include "base/Allocator.h"
#include "refdata/DatabaseInfo.h"
#include "text/UniString.h"

namespace QV {

// Values of the CacheSize and PreloadingMethod name tables (those of
// WriteXMLBOM are in XmlWriter.h).
enum CacheSize : std::int32_t { kCacheNone = 0, kCacheSmall = 1, kCacheLarge = 2 };
enum PreloadingMethod : std::int32_t { kPreloadLoad = 0, kPreloadMap = 1 };

// Value of ISO-8859-1 in the charset-name table, the documents' default
// encoding.
inline constexpr std::int32_t kCharsetNameLatin1 = 15;

struct EngineSettings {
  // The defaults of a newly built engine; both lists are empty, use growth
  // mode 1 and take their storage from `preInitHeap` (not null).
  explicit EngineSettings(ZBRL::Allocator* preInitHeap);
  EngineSettings(const EngineSettings&) = delete;
  EngineSettings& operator=(const EngineSettings&) = delete;

  // Version texts, in charset 9 (ISO-8859-1).
  UniString EngineVersion;     // kEngineVersionText, "5.13.0.45184"
  UniString AMASVersion;       // "5.12.0"
  UniString CASSVersion;       // "05.08.00.N"
  UniString SERPVersion;       // "5.12.0"
  UniString SendRightVersion;  // "5.12.0"
  UniString SNAVersion;        // "5.12.0"
  std::int32_t WriteXMLBOM = kBomIfNecessary;
  std::int32_t WriteXMLEncoding = kCharsetNameLatin1;  // charset-name table value
  std::int32_t CacheSize = kCacheLarge;
  std::uint32_t MaxThreadCount = 1;
  std::uint32_t MaxAddressObjectCount = 1;
  std::uint32_t MaxMemoryUsageMB = 100;
  std::uint32_t MaxResultCount = 20;
  std::int32_t PreloadingMethod = kPreloadMap;
  EnrichmentSupportList enrichmentSupport;
  DatabaseInfoList databases;
};

}  // namespace QV

#endif  // QV_XMLPARSER_ENGINESETTINGS_H
