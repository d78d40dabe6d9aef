// AddressCodeDatabaseFile: the file object of an ADDRESS_CODE_LOOKUP
// database: a 12,288-byte header block, the three keyed indexes of the
// address-code lookup (kinds 1, 2, 3) and 18 tables.
//
// Tables (1-based): 1-9 the three indexes; 10 characters (by offset); 11
// ids (4 bytes, start 0, full only); 12 record texts (bytes, full only);
// 13-15 lookup slots (8 bytes, start 1); 16-18 the 24-byte code records of
// kinds 1, 2, 3 (start 1). The header also carries the language list (at
// offset 11) and the range-digit count L (at offset 70) of the lookup.
//
// Thread-safety: see DatabaseFileBase.

#ifndef QV_REFDATA_ADDRESSCODEDATABASEFILE_H
#define QV_REFDATA_ADDRESSCODEDATABASEFILE_H

#include <cstdint>

#include "refdata/DatabaseFileBase.h"
#include "refdata/DatabaseFileNames.h"

namespace QV {

struct AddressCodeFileHeader {
  std::uint16_t formatVersion = 0;  // F, offset 2
  std::uint16_t layoutVersion = 0;  // L, offset 4: counts present when not 0
  char languageList[60] = {};       // offset 11, 59 bytes
  std::uint8_t rangeDigits = 0;     // offset 70
  std::uint8_t encodingByte = 0;    // offset 374
  std::uint8_t dataDate[3] = {};     // offset 376
  std::uint8_t releaseDate[3] = {};  // offset 379
  std::uint32_t sections[11] = {};  // S1000 to S1040
  std::uint32_t counts[3] = {};     // C1056, C1060, C1064
  std::uint16_t checksum = 0;       // offset 12286

  std::uint64_t S(int offset) const { return sections[(offset - 1000) / 4]; }
  std::uint64_t C(int offset) const { return counts[(offset - 1056) / 4]; }
};

class AddressCodeDatabaseFile : public DatabaseFileBase {
 public:
  static constexpr int kTableCount = 18;
  static constexpr int kIndexCount = 3;

  AddressCodeDatabaseFile(ZBRL::Allocator* preload, ZBRL::DatabaseFile* file, const char* path,
                          std::int32_t inputStatus, FormatVersionRange range, bool preload_,
                          bool full, bool memoryMapped);
  ~AddressCodeDatabaseFile() override { ReleaseTables(); }

  const AddressCodeFileHeader& Header() const { return m_header; }

 private:
  std::int32_t ReadHeader(std::int32_t inputStatus, FormatVersionRange range, bool full,
                          TablePlacement* placements);

  AddressCodeFileHeader m_header;
  TableSlot m_tables[kTableCount];
  KeyIndex m_indexes[kIndexCount];
};

}  // namespace QV

#endif  // QV_REFDATA_ADDRESSCODEDATABASEFILE_H
