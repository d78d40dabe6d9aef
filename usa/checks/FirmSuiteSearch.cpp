// The firm-suite search: the secondary units the firm-suite data files list
// for a firm name at an address, found under the SHA-256 digest of the
// address key and the name.

#include <cstring>

#include "refdata/LookupString.h"
#include "usa/CassCheckTables.h"
#include "usa/MessageDigest.h"
#include "usa/checks/FirmNameWords.h"
#include "usa/checks/SuiteAddressKey.h"
#include "usa/checks/UsDataFileRoles.h"
#include "usa/matcher/UsTableAccess.h"

namespace QV {

namespace {

// Finds the suites of a firm by hashing a fixed 48-byte input, 8 bytes of address key and 40 of
// name, and looking up the digest's letter code in the keyed indexes of two files. The record
// found leads to a list of ids, and each id to a text holding designator, number and ZIP prefix.
// Accepted pairs collect in the caller's FirmNameWords, so later searches are compared with what
// earlier ones left there.
constexpr std::uint32_t kNameBytes = 40;
constexpr std::uint32_t kMaxIdsOfRecordTable2 = 126000;

bool Usable(const UsDatabaseFile* file) { return file != nullptr && file->GetStatus() == 0; }

// The first ids of record `number` of record table 1 or 2: at most `keep`
// of them, the whole list checked against the data table first.
void ReadSuiteIds(const UsTableAccess& t, int recordTable, std::uint32_t number,
                  std::uint32_t keep, UsWordList& ids) {
  std::uint32_t count = 0;
  std::uint32_t offset = 0;
  if (recordTable == 1) {
    UsZipRecord record;
    t.ReadZipRecord(record, number);
    count = record.idCount;
    offset = record.secondListOffset;
  } else {
    std::uint8_t b[UsDataFileRoles::kRecordTable2Bytes];
    const std::uint8_t* r = UsTableView::ReadBytes(
        t.m_pCache, t.Table(UsDataFileRoles::kRecordTable2),
        std::uint64_t{number - 1} * UsDataFileRoles::kRecordTable2Bytes,
        UsDataFileRoles::kRecordTable2Bytes, b, false);
    count = LoadU32BE(r) & 0xFFFFFF;
    offset = LoadU32BE(r + 8);
    // An implausible count or a zero offset leaves the list empty, and FindSuites then returns
    // false with `found` still set.
    if (count > kMaxIdsOfRecordTable2 || offset == 0) return;
  }
  if (count == 0) return;
  const ByteView data = t.Table(UsTableRoles::kDataTable);
  data.CheckRange(offset, std::uint64_t{count} * 4);
  t.ReadRecordIdList(0, count < keep ? count : keep, offset, ids, false);
}

// The suite text of an id: lookup-slot table 1 in the file's charset, or
// lookup-slot table 2 in the common 8-bit charset.
ByteString ReadSuiteText(const UsTableAccess& t, int slotTable, std::uint32_t id) {
  ByteString out(t.m_pAllocator);
  if (id == 0) return out;
  if (slotTable == 1) return t.ReadText(UsDataFileRoles::kSlotTable1, id);
  out.AssignUniString(ReadLookupString(
      t.m_pAllocator, t.m_pCache, t.m_pDatabase->View<LookupSlot>(UsDataFileRoles::kSlotTable2),
      t.Table(UsTableRoles::kLookupCharacters), id, kCharsetLatin1));
  return out;
}

}  // namespace

// Returns true when a listed pair is the first one held or equals one already held. `matched` is
// written only for an equal pair or a lone first one; otherwise it keeps the caller's value.
bool FirmSuiteLookup::FindSuites(ZBRL::Allocator* allocator, ContextCache* cache,
                                 FirmNameWords& words, const ByteString& firm,
                                 const ByteString& number, const ByteString& zip,
                                 const ByteString& addOn, std::int32_t* matched,
                                 bool* found) const {
  *found = false;
  if (!Usable(m_pFirmFile) || firm.GetLength() == 0) return false;
  // Without the suite file the search goes on with the firm file's two probes alone.
  const UsDatabaseFile* secondary = Usable(m_pSuiteFile) ? m_pSuiteFile : nullptr;
  std::uint8_t input[8 + kNameBytes];
  BuildSuiteAddressKey(allocator, cache, m_pFirmFile, secondary, number, zip, addOn, input);
  std::memset(input + 8, ' ', kNameBytes);
  // Names are cut at 40 bytes, so longer ones that agree that far share a digest at the same
  // address key.
  std::memcpy(input + 8, firm.GetBuffer(),
              firm.GetLength() < kNameBytes ? firm.GetLength() : kNameBytes);
  Sha256Context context;
  std::uint8_t digest[32];
  Sha256Reset(&context);
  Sha256Input(&context, input, sizeof input);
  Sha256Result(&context, digest);
  ByteString code(allocator);
  EncodeBytesAsLetters(digest, code);

  // Keyed index 1 of both files, then keyed index 2 of both.
  struct Probe {
    const UsDatabaseFile* file;
    int table;
  } const probes[] = {{m_pFirmFile, 1}, {secondary, 1}, {m_pFirmFile, 2}, {secondary, 2}};
  const UsTableAccess* hit = nullptr;
  UsTableAccess t{};
  int table = 0;
  std::uint32_t record = 0;
  // The first hit wins, and `t` keeps that probe's file, because the record number and ids mean
  // something only there.
  for (const Probe& probe : probes) {
    if (probe.file == nullptr) continue;
    t = UsTableAccess{allocator, probe.file, cache};
    record = t.FindText(probe.table == 1 ? UsDataFileRoles::kKeyIndex1 : UsDataFileRoles::kKeyIndex2,
                        code);
    if (record != 0) {
      hit = &t;
      table = probe.table;
      break;
    }
  }
  if (hit == nullptr) return false;
  *found = true;
  UsWordList ids(allocator);
  ReadSuiteIds(t, table, record, FirmNameWords::kMaxPairs, ids);
  // Counted before the ZIP test below, so a record with two ids is not single even if one of them
  // is dropped.
  const bool single = ids.Count() == 1;
  bool result = false;
  const ByteString bar(allocator, "|");
  ByteString designator(allocator), rest(allocator), value(allocator), prefix(allocator);
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    const ByteString text = ReadSuiteText(t, table, ids.Value(i));
    text.SplitAt(bar, designator, rest, -1);
    rest.SplitAt(bar, value, prefix, -1);
    // The prefix must start the ZIP: "123" admits 12345, "124" does not.
    if (prefix.GetLength() == 0 || zip.Find(prefix, 0) != 0) continue;
    if (designator.GetLength() == 0) {
      designator.Assign(value);
      value.Clear();
    }
    // Read anew for each id, so suites of one record are compared with each other too. If a first
    // search lists STE 1 and STE 2, it returns true with `matched` untouched; a later one listing
    // only STE 2 sets it to 1.
    const std::uint32_t n = words.m_ui32PairCount;
    // Once the list is full, ids are neither compared nor appended.
    if (n > FirmNameWords::kMaxPairs - 1) continue;
    if (n == 0) {
      result = true;
      if (single) *matched = 0;
    } else {
      bool equal = false;
      for (std::uint32_t k = 0; k < n && !equal; ++k) {
        if (designator.Equals(words.m_aDesignators[k]) && value.Equals(words.m_aNumbers[k])) {
          equal = true;
          result = true;
          *matched = static_cast<std::int32_t>(k);
        }
      }
      if (!equal && single) result = false;
    }
    // Equal pairs are appended again, so the held list may contain repeats.
    words.AppendPair(designator, value);
  }
  return result;
}

}  // namespace QV
