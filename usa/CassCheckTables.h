// The check-table objects of the US data views that the CASS checks own:
// the address-conversion tables, the firm and suite lookup and the record
// file pair.
//
// The record-file pair's range lookup is in usa/checks/RangeLookup.cpp,
// the conversion qualification in usa/checks/ConversionQualification.cpp,
// the firm-suite list test in usa/checks/FirmSuiteList.cpp, the suite
// search in usa/checks/FirmSuiteSearch.cpp.
//
// Thread-safety: built once when the US reference data is opened, then
// read-only.

#ifndef QV_USA_CASSCHECKTABLES_H
#define QV_USA_CASSCHECKTABLES_H

#include "refdata/AddressDatabaseFile.h"
#include "refdata/CassSlot.h"
#include "refdata/DatabaseManager.h"
#include "refdata/UsDatabaseFile.h"
#include "text/UniString.h"
#include "usa/ByteString.h"
#include "usa/KeyedLineTable.h"
#include "usa/LazyByteString.h"

namespace QV {

struct FirmNameWords;

// Whether a file object is there and usable.
inline bool FileObjectUsable(const DatabaseFileBase* file) {
  return file != nullptr && file->GetStatus() == kOpenOk;
}
// Whether a CASS table view is there with its file.
inline bool CassTablePresent(const CassSlot* slot) {
  return slot != nullptr && slot->GetFile() != nullptr;
}

// The tables of the address conversion: the index of the 41-byte keys that
// begin the lines of CASS table 8 ("USA5C111.MD"), the bit table (CASS table
// 1, "USA5C104.MD") and record file 0 ("USA5C103.MD"). Without table 8 the
// bit table is not opened either; a bit table whose size is not a power of
// two counts as absent.
struct ConversionTables : KeyedLineTable {
  static constexpr std::uint32_t kKeyLength = 41;

  ConversionTables(ZBRL::Allocator* allocator, DatabaseManager* manager, ContextCache* cache,
                   const UniString& directory, bool keepFailedFiles, bool preload)
      : KeyedLineTable(allocator) {
    m_pRecordFile = manager->GetCassAddressFile(0);
    manager->OpenCassRawFile(directory, 8, keepFailedFiles, preload);
    m_pIndexTable = manager->GetCassRawFile(8);
    if (m_pIndexTable == nullptr) return;
    m_pTableView = &m_pIndexTable->View();
    const std::uint64_t size =
        m_pIndexTable->GetFile() != nullptr ? m_pIndexTable->GetFile()->GetSize() : 0;
    IndexLines(m_pIndexTable->View(), size, cache, kKeyLength);
    manager->OpenCassRawFile(directory, 1, keepFailedFiles, preload);
    m_pBitTable = manager->GetCassRawFile(1);
    // A bit table must have a power-of-two size (at most 2 GiB): any other
    // would pick its bytes wrongly, so it counts as absent.
    const std::uint64_t bits =
        m_pBitTable != nullptr && m_pBitTable->GetFile() != nullptr ? m_pBitTable->GetFile()->GetSize()
                                                                    : 0;
    if (bits == 0 || (bits & (bits - 1)) != 0 || bits > (std::uint64_t{1} << 31)) {
      m_pBitTable = nullptr;
      return;
    }
    m_pBitView = &m_pBitTable->View();
    m_ui32BitTableSize = static_cast<std::uint32_t>(bits);
  }
  bool IsReady() const {
    return CassTablePresent(m_pIndexTable) && CassTablePresent(m_pBitTable) &&
           FileObjectUsable(m_pRecordFile);
  }
  // 1 when the street key of ZIP code and parts (the name's trailing blanks
  // removed) begins a line of the table; without a name, 1 only for the
  // ZIP code "02127" with a pre-directional or `flag`. 0 without the table
  // or the bit table, or with an unusable record file.
  int IsKeyLine(const ByteString& zip, const ByteString& pre, const ByteString& name,
                const ByteString& suffix, const ByteString& post, bool flag) const;
  std::uint32_t m_ui32BitTableSize = 0;
  const ByteView* m_pBitView = nullptr;
  const AddressDatabaseFile* m_pRecordFile = nullptr;
  const CassSlot* m_pIndexTable = nullptr;
  const CassSlot* m_pBitTable = nullptr;
};

// The firm-suite lookup: the list of qualifying ZIP+4 codes (the 9-byte
// keys that begin the lines of CASS table 15, "USA5C117.MD") and the two
// firm-suite data files (US files 3 and 4, "USA5C118.MD" and
// "USA5C119.MD"; the second is optional). Usable with the table and a
// usable first data file.
struct FirmSuiteLookup : KeyedLineTable {
  static constexpr std::uint32_t kKeyLength = 9;

  FirmSuiteLookup(ZBRL::Allocator* allocator, DatabaseManager* manager, ContextCache* cache,
                  const UniString& directory, bool keepFailedFiles, bool preload)
      : KeyedLineTable(allocator) {
    m_pFirmFile = manager->GetCassUsFile(3);
    m_pSuiteFile = manager->GetCassUsFile(4);
    manager->OpenCassRawFile(directory, 15, keepFailedFiles, preload);
    m_pTable = manager->GetCassRawFile(15);
    if (m_pTable == nullptr) return;
    m_pTableView = &m_pTable->View();
    const std::uint64_t size = m_pTable->GetFile() != nullptr ? m_pTable->GetFile()->GetSize() : 0;
    // One expected key per 10 bytes: nine key bytes and a line feed.
    InitIndex(m_pTableView, (size + 9) / 10);
    ScanLines(*m_pTableView, size, cache, kKeyLength);
  }
  bool IsReady() const { return CassTablePresent(m_pTable) && FileObjectUsable(m_pFirmFile); }
  // Whether the ZIP+4 of `zip` (at most 5 characters) and `addOn` (at most
  // 4), blank-filled to nine bytes, begins a line of the table; false
  // without the table or a usable first data file, or with an empty part.
  bool IsListedZip4(const ByteString& zip, const ByteString& addOn) const;
  // The suites the data files list for the firm name `firm` at the address
  // (primary number, ZIP code, add-on): its record is found under the
  // SHA-256 digest of the address key and the name's first 40 characters
  // (keyed index 1 of both files, then keyed index 2 of both); `found` tells
  // whether a record was found. Each of its first 45 suites whose ZIP
  // prefix begins the ZIP code is appended to the pairs of `words` (at most
  // 45 in all). True when the first suites are found on empty pairs, or a
  // suite repeats a held pair (`matched` := that pair's index); a single
  // new suite among held pairs gives false. `matched` is also set to 0 for
  // a single suite on empty pairs, else left as it was. False without a
  // usable first data file or with an empty name. Damaged tables raise
  // AssertException.
  bool FindSuites(ZBRL::Allocator* allocator, ContextCache* cache, FirmNameWords& words,
                  const ByteString& firm, const ByteString& number, const ByteString& zip,
                  const ByteString& addOn, std::int32_t* matched, bool* found) const;

  const UsDatabaseFile* m_pFirmFile = nullptr;
  const UsDatabaseFile* m_pSuiteFile = nullptr;
  const CassSlot* m_pTable = nullptr;
};

// Record files 1 and 2.
struct RecordFilePair {
  explicit RecordFilePair(DatabaseManager* manager)
      : m_pFirst(manager->GetCassAddressFile(1)), m_pSecond(manager->GetCassAddressFile(2)) {}
  // 0 both usable, 1 both absent, 2 otherwise.
  int GetStatus() const {
    if (m_pFirst == nullptr && m_pSecond == nullptr) return 1;
    return FileObjectUsable(m_pFirst) && FileObjectUsable(m_pSecond) ? 0 : 2;
  }
  // The range of add-ons and delivery points holding the candidate (ZIP,
  // add-on, delivery point, carrier route) in the pair, with its range
  // letter and number written to the two outputs; "D" and "0000" when the
  // key has an entry but no range fits, or when it has none and the
  // footnote is one of F1, U1, G1, BB, CC, N1. False (nothing written)
  // otherwise. Only for a pair whose GetStatus() is 0. Damaged tables raise
  // AssertException.
  bool LookupRange(ZBRL::Allocator* allocator, ContextCache* cache, const ByteString& zip,
                   const ByteString& addOn, const ByteString& deliveryPoint,
                   const ByteString& route, const ByteString& footnote,
                   LazyByteString& rangeLetter, LazyByteString& rangeNumber) const;
  const AddressDatabaseFile* m_pFirst;
  const AddressDatabaseFile* m_pSecond;
};

}  // namespace QV

#endif  // QV_USA_CASSCHECKTABLES_H
