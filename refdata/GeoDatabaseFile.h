// GeoDatabaseFile: the file object of the GEOCODING, GEOCODING_ARRIVAL_POINT,
// GEOCODING_PARCEL_CENTROID, GEOCODING_ROOFTOP, CAMEO and SUPPLEMENTARY
// databases: a 12,288-byte header block, six keyed-index descriptors and 28
// tables.
//
// Tables (1-based): 1-18 the six indexes; 19 bytes by offset; 20 4-byte
// words and 21 bytes (both full only); 22 8-byte records over the first half
// of its section; 23 12-byte, 24 8-byte, 25-28 12-byte records (start 1).
//
// Thread-safety: see DatabaseFileBase.

#ifndef QV_REFDATA_GEODATABASEFILE_H
#define QV_REFDATA_GEODATABASEFILE_H

#include <cstdint>

#include "refdata/DatabaseFileBase.h"
#include "refdata/DatabaseFileNames.h"

namespace QV {

struct GeoFileHeader {
  std::uint16_t formatVersion = 0;  // F, offset 2
  std::uint8_t dataDate[3] = {};     // offset 376
  std::uint8_t releaseDate[3] = {};  // offset 379
  std::uint32_t sections[12] = {};   // S1000 to S1044
  std::uint16_t checksum = 0;        // offset 12286
  // Fields of the supplementary layout (zero in the other files' headers
  // unless they use the same bytes).
  std::uint16_t countryIndex = 0;   // offset 9
  char sizeLists[3][16] = {};       // offsets 113 (15), 128 (15), 143 (10), NUL-ended
  std::uint8_t valueCharset = 0;    // offset 374: 0 UTF-8, other ISO-8859-1
  // CAMEO tables: 155 non-zero looks up results of an I status too; 156
  // non-zero: the table has street-level indexes.
  std::uint8_t cameoAllStatuses = 0;
  std::uint8_t cameoStreetLevel = 0;
  // Geocoding tables: 153 = 1 selects the alternative default strategy; 161
  // = 1 puts the dependent locality levels into the keys; 162 (4 bytes) the
  // strategy number and 166 its digit count (0: the default); 167 the
  // building levels of the condition test; 354 the unit text (20 bytes,
  // UTF-8, NUL-ended here).
  std::uint8_t alternativeOrder = 0;
  std::uint8_t localityLevels = 0;
  std::uint32_t strategyNumber = 0;
  std::uint8_t strategyDigits = 0;
  std::uint8_t conditionLevel = 0;
  char unitText[21] = {};

  std::uint64_t S(int offset) const { return sections[(offset - 1000) / 4]; }
};

class GeoDatabaseFile : public DatabaseFileBase {
 public:
  static constexpr int kTableCount = 28;
  static constexpr int kIndexCount = 6;

  GeoDatabaseFile(ZBRL::Allocator* preload, ZBRL::DatabaseFile* file, const char* path,
                  std::int32_t inputStatus, FormatVersionRange range, bool preload_, bool full,
                  bool memoryMapped);
  ~GeoDatabaseFile() override { ReleaseTables(); }

  const GeoFileHeader& Header() const { return m_header; }

 private:
  std::int32_t ReadHeader(std::int32_t inputStatus, FormatVersionRange range, bool full,
                          TablePlacement* placements);

  GeoFileHeader m_header;
  TableSlot m_tables[kTableCount];
  KeyIndex m_indexes[kIndexCount];
};

}  // namespace QV

#endif  // QV_REFDATA_GEODATABASEFILE_H
