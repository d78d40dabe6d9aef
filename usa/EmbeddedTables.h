// EmbeddedTables: the engine-wide holder of the ten reference tables that
// are compiled into the program in compressed form (the US state tables and
// the US lexicon tables), and of the six US data views that the database
// open attaches to it.
//
// The engine builds one instance at start (after the database manager,
// before the processing contexts) on its global heap; every processing
// context's ContextCache holds its address. Construction unpacks all ten
// tables, checks each against its stored checksum and records one status
// that every reader tests before it touches a table:
//
//     const EmbeddedTables* t = ...;              // from the ContextCache
//     if (t->status >= 0 && t->tables[2] != nullptr) ... t->lengths[2] ...
//
// Status: 0 all tables held and verified; -1 a table longer than the
// capacity, or its memory refused (UnpackAll, UnpackOne); -7 a table that is
// damaged (its stored chunks do not unpack to its length, or its checksum
// differs). With a negative status every table counts as absent.
//
// Stored form of one table: chunks without gaps, each a little-endian 16-bit
// length n followed by an LZ block of n bytes (base/LzBlockCodec.h); the
// chunks unpack, concatenated, to the table. The expected checksum is
// EmbeddedTableChecksum of the unpacked bytes. The built-in data is produced
// at build time by tools/usa/gen_us_tables.py and tools/usa/PackUsTables.cpp.
//
// Tables (record numbers 1-based): 0 UsAuxRecords (no reader; empty),
// 1 UsStateVariants (16-byte records by UsStateSpellingSet entry number),
// 2 UsStateNames, 3 UsStateCodes (beside the names), 4 UsStateSpellings,
// 5 UsLexiconText, 6 UsLexiconEntriesA, 7 UsLexiconCodesA,
// 8 UsLexiconEntriesB, 9 UsLexiconCodesB.
//
// Thread-safety: built (and its views attached) during the engine start,
// read without locks by every processing context afterwards, destroyed at
// teardown when no call is active. UnpackAll, UnpackOne, ReleaseAll and
// ReleaseOne are not safe while readers are active.

#ifndef QV_USA_EMBEDDEDTABLES_H
#define QV_USA_EMBEDDEDTABLES_H

#include <cstdint>

#include "base/Allocator.h"
#include "usa/ByteString.h"

namespace QV {

class StreetKeyIndex;
class CassTableSet;
class CassBitTables;
class DatabaseManager;
class ContextCache;

// The stored form of one built-in table.
struct EmbeddedTableSource {
  std::uint32_t storedSize;
  std::uint32_t length;    // unpacked length; 0: the table is not supplied
  std::uint32_t checksum;  // EmbeddedTableChecksum of the unpacked bytes
  const std::uint8_t* stored;
};

inline constexpr int kEmbeddedTableCount = 10;

// The ten tables compiled into the program (generated data).
extern const EmbeddedTableSource BuiltInUsTables[kEmbeddedTableCount];

// h = length; per byte b: h = (h << 8) XOR P[(h >> 24) XOR b] (P: the
// permutation of PearsonHash16); the result is h AND 0x04C11DB7. 0 for an
// empty input.
std::uint32_t EmbeddedTableChecksum(const std::uint8_t* bytes, std::uint32_t length);

// One of the six US data views, in slot order the StreetKeyIndex, the
// CassTableSet, the CassBitTables, the ConversionTables, the FirmSuiteLookup
// and the RecordFilePair: an owned object with the allocator it came from
// and the release that destroys it.
struct EmbeddedViewSlot {
  ZBRL::Allocator* allocator;
  void* view;
  void (*release)(void* view, ZBRL::Allocator* allocator);
};

class EmbeddedTables {
 public:
  static constexpr std::int64_t kCapacityBytes = 7340032;  // 7 MiB
  static constexpr int kStatusOk = 0;
  static constexpr int kStatusNoMemory = -1;
  static constexpr int kStatusDamaged = -7;

  // Slots of the six views, in order.
  enum ViewSlot {
    kUsSlotListView,
    kUsSlotSetView,
    kUsSlotPairView,
    kUsSlotIndexView,
    kUsSlotRangeView,
    kUsFilePairView,
    kViewSlotCount
  };

  // EmbeddedTables::Unpack: sets every member and unpacks tables 0 to 9 in
  // order from `sources` (the built-in tables when null), stopping at the
  // first failure; the result is in `status`. A refused allocation releases
  // what was unpacked and propagates as OutOfMemoryException.
  explicit EmbeddedTables(ZBRL::Allocator* allocator,
                          const EmbeddedTableSource* sources = nullptr);
  // EmbeddedTables::Destroy: releases the tables, zeroes the capacity and
  // the remaining bytes, releases the views from the last slot to the first,
  // then the database path.
  ~EmbeddedTables();

  EmbeddedTables(const EmbeddedTables&) = delete;
  EmbeddedTables& operator=(const EmbeddedTables&) = delete;

  // A negative status is returned unchanged. Otherwise unpacks every table
  // (which must not be held) as the constructor does, reporting a refused
  // allocation as -1; stores and returns the status.
  int UnpackAll();
  // A negative status is returned unchanged; 0 for a table of length 0 or
  // one already held; otherwise unpacks table `table`: -1 when it exceeds
  // the capacity or its memory is refused, -7 when damaged, 0 when good.
  // Does not write `status`. A number outside 0-9 gives -1.
  int UnpackOne(int table);
  // Returns a held table's memory and adds its length back to
  // remainingBytes; `status` is not touched. Returns 0.
  int ReleaseOne(int table);
  // ReleaseOne for tables 0 to 9, then status = 0. Returns 0.
  int ReleaseAll();

  // EmbeddedTables::AttachUsViews: opens the US data files from
  // databasePath (which ends with a separator) and builds each of the six
  // views that does not exist yet. mode 2 preloads, mode 1 or 2 reads
  // through the cache. Cells 1 to 8 (cells[0] to cells[7]): 0 usable, 205
  // not usable, -1 a refused allocation. True when cells 1, 2, 3, 5, 6 and
  // 7 are 0. A refused allocation is caught and the sequence goes on.
  bool AttachUsViews(ZBRL::Allocator* allocator, DatabaseManager* manager, ContextCache* cache,
                     int mode, bool openOption, bool keepFailedFiles, std::int32_t cells[8]);

  // The attached views (null while absent).
  const StreetKeyIndex* GetStreetKeyIndex() const {
    return static_cast<const StreetKeyIndex*>(views[kUsSlotListView].view);
  }
  const CassTableSet* GetCassTableSet() const {
    return static_cast<const CassTableSet*>(views[kUsSlotSetView].view);
  }
  const CassBitTables* GetCassBitTables() const {
    return static_cast<const CassBitTables*>(views[kUsSlotPairView].view);
  }

  // The table's bytes when the status is not negative and it is held, else
  // null; its length is lengths[table].
  const std::uint8_t* GetTable(int table) const {
    return status >= 0 && table >= 0 && table < kEmbeddedTableCount ? tables[table] : nullptr;
  }

  ZBRL::Allocator* tableAllocator;
  ByteString databasePath;
  EmbeddedViewSlot views[kViewSlotCount];
  std::int32_t status;
  std::int64_t remainingBytes;
  std::int64_t capacityBytes;
  std::uint8_t* tables[kEmbeddedTableCount];
  std::uint32_t lengths[kEmbeddedTableCount];

 private:
  // Unpacks one table that is not held; throws OutOfMemoryException.
  int UnpackTable(int table);
  // Tables 0-9 in order until the first failure.
  int UnpackTables();

  const EmbeddedTableSource* m_pSources;
};

}  // namespace QV

#endif  // QV_USA_EMBEDDEDTABLES_H
