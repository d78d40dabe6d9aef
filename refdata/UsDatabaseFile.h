// UsDatabaseFile: the file object of the US database "USA5BI.MD" (which
// serves BATCH_INTERACTIVE and CERTIFIED) and of the CASS US files: a short
// header, six keyed-index descriptors at offsets 300 to 743, and 35 tables.
//
// Tables (1-based): 1-18 the six indexes; 19 the byte table after the last
// index (by offset, Z bytes); 20 the bytes up to S170 (full only); 21-27
// 8-byte records (start 1) between S170 and S198; 28-29 bytes; 30-33 bytes
// (full only); 34 and 35 32-byte records (full only). Texts are Latin-1.
//
// Thread-safety: see DatabaseFileBase.

#ifndef QV_REFDATA_USDATABASEFILE_H
#define QV_REFDATA_USDATABASEFILE_H

#include <cstdint>

#include "refdata/DatabaseFileBase.h"
#include "refdata/DatabaseFileNames.h"

namespace QV {

class ContextCache;

struct UsFileHeader {
  std::uint16_t formatVersion = 0;  // F, offset 0
  std::uint8_t dataDate[3] = {};     // offset 164
  std::uint8_t releaseDate[3] = {};  // offset 167
  std::uint64_t sections[18] = {};   // S170 to S238, empty ones filled
  std::uint32_t byteTableSize = 0;   // Z, offset 242
  std::uint64_t indexEnd = 0;        // X

  std::uint64_t S(int offset) const { return sections[(offset - 170) / 4]; }
};

// A 32-byte record of table 34 decoded as eight words.
struct UsTable34Record {
  std::uint32_t w[8];
};
// A 32-byte record of table 35 decoded into thirteen values.
struct UsTable35Record {
  std::uint32_t v[13];
};

class UsDatabaseFile : public DatabaseFileBase {
 public:
  static constexpr int kTableCount = 35;
  static constexpr int kIndexCount = 6;

  UsDatabaseFile(ZBRL::Allocator* preload, ZBRL::DatabaseFile* file, const char* path,
                 CharsetCode textEncoding, bool mainFile, std::int32_t inputStatus,
                 FormatVersionRange range, bool preload_, bool full, bool memoryMapped);
  ~UsDatabaseFile() override { ReleaseTables(); }

  const UsFileHeader& Header() const { return m_header; }
  bool IsMainFile() const { return m_mainFile; }
  // Header texts T1 to T5 (index 0 to 4), decoded as UTF-8.
  const UniString& Text(int i) const { return m_texts[i]; }

  // Record `number` of table 34 (0: all zero, nothing read); returns w7.
  std::uint32_t ReadTable34(ContextCache* cache, std::uint32_t number,
                            UsTable34Record* out) const;
  // Record `number` of table 35 (0: all zero).
  void ReadTable35(ContextCache* cache, std::uint32_t number, UsTable35Record* out) const;

 private:
  std::int32_t ReadHeader(std::int32_t inputStatus, FormatVersionRange range, bool full,
                          TablePlacement* placements);

  bool m_mainFile;
  UsFileHeader m_header;
  UniString m_texts[5];
  TableSlot m_tables[kTableCount];
  KeyIndex m_indexes[kIndexCount];
};

}  // namespace QV

#endif  // QV_REFDATA_USDATABASEFILE_H
