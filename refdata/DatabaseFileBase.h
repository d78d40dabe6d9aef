// DatabaseFileBase: the common part of every reference-database file object,
// and TableSlot, one table of such an object.
//
// A file object is built once by the database manager: its constructor reads
// and checks the header (the object's OpenStatus), computes where each table
// lies, checks every table's range against the file in 64-bit arithmetic,
// and copies (or maps) the tables the preloading asks for. Afterwards it is
// only read; the manager may close the file's descriptor once every table
// is in memory.
//
//     const AddressDatabaseFile* deu = manager.GetAddressDatabase(Country::kDEU, 5);
//     if (deu != nullptr && deu->GetStatus() == kOpenOk) {
//       ArrayView<StoredId> ids = deu->View<StoredId>(11);
//     }
//
// A missing file (status 2) or a database without a file (5) gives an object
// with zero header fields and empty tables; reading them raises the
// ArrayView assertions.
//
// Thread-safety: built on the initialising thread; then read-only and
// shared by every processing thread.

#ifndef QV_REFDATA_DATABASEFILEBASE_H
#define QV_REFDATA_DATABASEFILEBASE_H

#include <atomic>
#include <cstdint>
#include <optional>

#include "base/Allocator.h"
#include "base/DatabaseFile.h"
#include "base/FileView.h"
#include "refdata/ArrayView.h"
#include "refdata/KeyIndex.h"
#include "text/UniString.h"

namespace QV {

// Longest path a file object keeps (bytes, without the terminating 0).
inline constexpr std::uint32_t kMaxDatabasePathBytes = 2047;
// Size of the header block of every class but the US one.
inline constexpr std::uint32_t kHeaderBlockBytes = 12288;
// The bytes of second-level and check tables of one file that may be read
// through an on-demand mapping (BuildTables): what a file may add to the
// resident size beyond its first levels.
inline constexpr std::uint64_t kMappedIndexBudget = 32ull << 20;
// Bytes covered by the header checksum.
inline constexpr std::uint32_t kChecksummedHeaderBytes = 12272;

// Where one table lies and how it is held.
struct TableSlot {
  std::optional<ZBRL::FileView> block;  // the in-memory copy, when made
  ZBRL::DatabaseFile* file = nullptr;
  std::uint64_t base = 0;         // file offset of the first element
  std::uint64_t start = 0;        // index of the first element
  std::uint64_t count = 0;        // number of elements
  std::uint32_t elementSize = 1;  // bytes per element
  bool preloadWanted = false;
  const std::uint8_t* data = nullptr;  // the copy's bytes, or null
  // A read-only mapping made on demand for a table that is not preloaded
  // (data then points into it) and the length it was mapped for, in bytes;
  // null and 0 when none. It does not count as held (HeldBytes).
  const std::uint8_t* onDemand = nullptr;
  std::uint64_t onDemandLength = 0;

  std::uint64_t ByteLength() const { return count * elementSize; }
  std::uint64_t HeldBytes() const { return block ? block->HeldSize() : 0; }
  bool Failed() const { return block && block->Failed(); }

  template <typename T>
  ArrayView<T> View() const {
    return ArrayView<T>(file, base, reinterpret_cast<const T*>(data), start, count);
  }
};

// Table placement as computed from a header: base, count, element size,
// start index, and whether it is preloaded.
struct TablePlacement {
  std::uint64_t base = 0;
  std::uint64_t count = 0;
  std::uint32_t elementSize = 1;
  std::uint64_t start = 0;
  bool preload = false;
};

class DatabaseFileBase {
 public:
  virtual ~DatabaseFileBase() = default;
  DatabaseFileBase(const DatabaseFileBase&) = delete;
  DatabaseFileBase& operator=(const DatabaseFileBase&) = delete;

  ZBRL::DatabaseFile* GetFile() const { return m_file; }
  const char* GetPath() const { return m_path; }
  bool IsMemoryMapped() const { return m_memoryMapped; }
  bool IsHeaderRead() const { return m_headerRead; }
  CharsetCode GetTextEncoding() const { return m_textEncoding; }
  std::int32_t GetStatus() const { return m_status; }
  bool IsFull() const { return m_full; }

  int GetTableCount() const { return m_tableCount; }
  // Table n, 1-based as the table lists number them.
  const TableSlot& Table(int n) const { return m_tables[n - 1]; }
  template <typename T>
  ArrayView<T> View(int n) const {
    return m_tables[n - 1].View<T>();
  }
  int GetIndexCount() const { return m_indexCount; }
  const KeyIndex& Index(int k) const { return m_indexes[k]; }

  // The bytes all table copies hold in memory, modulo 2^64.
  std::uint64_t PreloadedBytes() const;
  // True when any table's copy failed.
  bool AnyTableFailed() const;
  // True when every non-empty table has its copy in memory.
  bool AllTablesInMemory() const;
  // True when some table is read through an on-demand mapping.
  bool HasMappedTables() const { return m_mappedEnd != 0; }
  // Checks that the file still holds every on-demand mapping (one fstat);
  // when it no longer does, the keyed lookups read the mapped tables from
  // the file for good and the answer is false. True without mappings.
  // Safe to call from any processing thread.
  bool CheckMappedTables();
  // Lets the keyed lookups read the mapped tables from the file for good.
  void ReadMappedTablesFromFile() { m_mappingsReadable.store(false, std::memory_order_release); }

 protected:
  DatabaseFileBase(ZBRL::Allocator* preload, ZBRL::DatabaseFile* file, const char* path,
                   bool memoryMapped, TableSlot* tables, int tableCount, KeyIndex* indexes,
                   int indexCount);

  // Sets the tables from their placements, checking each range against the
  // file; a range outside the file makes the status 7 and leaves every
  // table empty. Copies the tables whose placement asks for it when the
  // status is 0 and preloading is on.
  void BuildTables(const TablePlacement* placements, bool preload);
  // The three table placements of index descriptor k (first-level,
  // second-level, check), byte views with start 0.
  void IndexPlacements(int k, TablePlacement out[3]) const;
  // Reads the first 12,272 header bytes into `block` and the checksum of
  // `checksumWidth` bytes (2 or 4) at 12,288 - 2 or - 4 into *checksum;
  // true when the checksum accepts the block. Read failures throw.
  bool ReadHeaderBlock(std::uint8_t* block, int checksumWidth, std::uint32_t* checksum);
  // Reads the descriptor at `offset` into index k.
  void ReadDescriptor(int k, std::uint64_t offset);
  // Releases the table copies, last table first.
  void ReleaseTables();

  ZBRL::Allocator* m_preload;
  ZBRL::DatabaseFile* m_file;
  char m_path[kMaxDatabasePathBytes + 1] = {};
  bool m_memoryMapped;
  bool m_headerRead = false;
  CharsetCode m_textEncoding = 4;
  std::int32_t m_status = 0;
  bool m_full = false;

 private:
  TableSlot* m_tables;
  int m_tableCount;
  KeyIndex* m_indexes;
  int m_indexCount;
  // End (file offset) of the furthest on-demand mapping; 0 when none.
  std::uint64_t m_mappedEnd = 0;
  // Cleared when the file was found shorter than m_mappedEnd.
  std::atomic<bool> m_mappingsReadable{true};
};

// The digest of `length` bytes of `file` from `offset`: BlockHash256 fed in
// 16 KiB chunks, each in pieces of 4,096 bytes; state words 0-3 big-endian.
// 0 on success, 4 when a read comes up short.
int ComputeFileDigest(ZBRL::DatabaseFile* file, std::uint64_t offset, std::uint64_t length,
                      std::uint8_t out[16]);

// The size of a regular file (low 32 bits), or -1 when the path cannot be
// examined or is not a regular file.
std::int64_t QueryFileSize(const char* path);

// The seed of every state word of the full-file digest.
inline constexpr std::uint32_t kDigestSeed = 0x51A7E5EDu;

}  // namespace QV

#endif  // QV_REFDATA_DATABASEFILEBASE_H
