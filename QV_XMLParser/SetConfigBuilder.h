// SetConfigBuilder: stores the attributes of a SetConfig document into the
// engine's EngineSettings.
//
// General attributes go straight into the settings; each DataBase element
// is collected in a current DatabaseInfo (reset from a template with the
// record's defaults) and appended to the settings' database list when its
// start tag has been read. Every setter answers a status that the document
// raises as the reader error of the same number: 0 accepted, 4 unknown
// attribute name (kXmlErrorAttributeInvalid), 5 bad value
// (kXmlErrorValueInvalid).
//
//     SetConfigBuilder builder(settings);
//     builder.BeginDocument();                               // empties the list
//     builder.SetGeneralAttribute("MaxThreadCount", 14, "4", 1);   // 0
//     builder.BeginDatabase();
//     builder.SetDatabaseAttribute("CountryISO3", 11, "FRA", 3, 9, true);
//     builder.EndDatabase();                                 // one entry, FRA
//
// Thread-safety: used by one thread (engine initialisation).

#ifndef QV_XMLPARSER_SETCONFIGBUILDER_H
#define QV_XMLPARSER_SETCONFIGBUILDER_H

#include <cstddef>
#include <cstdint>

#include "QV_XMLParser/EngineSettings.h"
#include "refdata/DatabaseInfo.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

// The longest database directory, in characters, that a DataBase Path may
// give: the directory, a separator and the longest database file name must
// fit the 2,047-byte Latin-1 path with which the files are opened.
inline constexpr std::uint32_t kMaxDatabaseDirectoryLength = 2047 - 1 - 32;

class SetConfigBuilder {
 public:
  explicit SetConfigBuilder(EngineSettings& target);
  SetConfigBuilder(const SetConfigBuilder&) = delete;
  SetConfigBuilder& operator=(const SetConfigBuilder&) = delete;

  // Resets the current entry from the template and empties the target's
  // database list (entries freed, storage kept).
  void BeginDocument();

  // A General attribute: MaxThreadCount (1-1024), MaxAddressObjectCount
  // (1-102400), MaxMemoryUsageMB (any 32-bit number), MaxResultCount ("1" to
  // "100"), CacheSize, PreloadingMethod, WriteXMLBOM, WriteXMLEncoding (a
  // charset name, exact case); PreloadingType and Type are checked and
  // ignored. Numbers are decimal digits only. Writes into the target.
  int SetGeneralAttribute(const char* name, std::size_t nameLength, const char* value,
                          std::size_t valueLength);

  // The current entry becomes a copy of the template.
  void BeginDatabase();

  // A DataBase attribute, its value read in `charset` (references decoded
  // when `decode`): CountryISO3 (a country word, or "ALL" in any case for
  // all countries), Type, PreloadingType, Path (refused when a character
  // cannot be carried by the 8-bit file path, or when longer than
  // kMaxDatabaseDirectoryLength); WriteXMLBOM, WriteXMLEncoding, CacheSize
  // and PreloadingMethod are checked and then ignored.
  int SetDatabaseAttribute(const char* name, std::size_t nameLength, const char* value,
                           std::size_t valueLength, CharsetCode charset, bool decode);

  // Appends a new entry with the current entry's fields to the target's
  // database list. Throws OutOfMemoryException when the list cannot grow.
  void EndDatabase();

  const DatabaseInfo& Current() const { return m_current; }

 private:
  EngineSettings& m_target;
  DatabaseInfo m_template;
  DatabaseInfo m_current;
};

}  // namespace QV

#endif  // QV_XMLPARSER_SETCONFIGBUILDER_H
