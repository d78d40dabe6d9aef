// AddressCodeDatabaseFile: header and tables.

#include "refdata/AddressCodeDatabaseFile.h"

#include <cstring>

#include "refdata/HeaderReading.h"

namespace QV {

// Opens an address-code database by reading its header block and working out where the 18 tables
// lie. ReadHeader fills the header and the placements and returns a status; BuildTables then makes
// the tables from those placements, so the two must run in this order. A status other than 0 that
// comes in is passed through without reading the file.
AddressCodeDatabaseFile::AddressCodeDatabaseFile(ZBRL::Allocator* preload,
                                                 ZBRL::DatabaseFile* file, const char* path,
                                                 std::int32_t inputStatus,
                                                 FormatVersionRange range, bool preload_,
                                                 bool full, bool memoryMapped)
    : DatabaseFileBase(preload, file, path, memoryMapped, m_tables, kTableCount, m_indexes,
                       kIndexCount) {
  m_full = full;
  TablePlacement placements[kTableCount];
  m_status = ReadHeader(inputStatus, range, full, placements);
  BuildTables(placements, preload_);
}

// Returns 0 on success, 6 for a format version outside the range and 7 for a damaged file.
std::int32_t AddressCodeDatabaseFile::ReadHeader(std::int32_t inputStatus,
                                                 FormatVersionRange range, bool full,
                                                 TablePlacement* p) {
  if (m_file == nullptr || inputStatus != 0) return inputStatus;
  AddressCodeFileHeader& h = m_header;
  const std::uint64_t size = m_file->GetSize();
  try {
    std::uint8_t b[kChecksummedHeaderBytes];
    std::uint32_t checksum;
    const bool accepted = ReadHeaderBlock(b, 2, &checksum);
    // The checksum is kept even when the block is refused.
    h.checksum = static_cast<std::uint16_t>(checksum);
    if (!accepted) return 7;
    h.formatVersion = LoadU16BE(b + 2);
    h.layoutVersion = LoadU16BE(b + 4);
    CopyTextField(h.languageList, b + 11, 59);
    h.rangeDigits = b[70];
    h.encodingByte = b[374];
    std::memcpy(h.dataDate, b + 376, 3);
    std::memcpy(h.releaseDate, b + 379, 3);
    for (int i = 0; i < 11; ++i) h.sections[i] = LoadU32BE(b + 1000 + 4 * i);
    for (int i = 0; i < 3; ++i) h.counts[i] = LoadU32BE(b + 1056 + 4 * i);
    for (int k = 0; k < kIndexCount; ++k) ReadDescriptor(k, kHeaderBlockBytes + 74 * k);
  } catch (const ZBRL::Exception::BaseException&) {
    return 7;
  }
  // Set before the version and section tests, so a file they refuse still counts as having its
  // header read.
  m_headerRead = true;
  m_textEncoding = h.encodingByte != 0 ? 9 : 4;
  if (h.formatVersion != kAlwaysAcceptedVersion && !range.Accepts(h.formatVersion)) return 6;
  // No section may start beyond the end of the file.
  for (std::uint32_t s : h.sections) {
    if (s > size) return 7;
  }
  for (std::uint32_t c : h.counts) {
    if (c > size) return 7;
  }
  bool damaged = false;
  const bool counted = h.layoutVersion != 0;
  auto S = [&h](int x) { return h.S(x); };
  // SectionLength reports a bad pair of offsets through the flag, which is looked at once all
  // placements are filled.
  auto len = [&damaged, &S](int a, int b) { return SectionLength(S(a), S(b), &damaged); };
  // Each index takes three placements, so they fill p[0] to p[8].
  for (int k = 0; k < kIndexCount; ++k) IndexPlacements(k, p + 3 * k);
  p[9] = {S(1008), len(1008, 1012), 1, S(1008), true};
  p[10] = {S(1012), len(1012, 1016) / 4, 4, 0, full};
  p[11] = {S(1016), len(1016, 1032), 1, 0, full};
  p[12] = {S(1020), counted ? h.C(1056) : len(1020, 1024) / 8, 8, 1, true};
  p[13] = {S(1024), counted ? h.C(1060) : len(1024, 1028) / 8, 8, 1, true};
  p[14] = {S(1028), counted ? h.C(1064) : len(1028, 1032) / 8, 8, 1, true};
  p[15] = {S(1032), len(1032, 1036) / 24, 24, 1, true};
  p[16] = {S(1036), len(1036, 1040) / 24, 24, 1, true};
  // The last section has no successor, so the file size ends it: 2,400 bytes make 100 records of
  // 24.
  p[17] = {S(1040), SectionLength(S(1040), size, &damaged) / 24, 24, 1, true};
  return damaged ? 7 : 0;
}

}  // namespace QV
