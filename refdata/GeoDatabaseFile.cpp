// GeoDatabaseFile: header and tables.

#include "refdata/GeoDatabaseFile.h"

#include <cstring>

#include "refdata/HeaderReading.h"

namespace QV {

// Reads and checks the header of a geo database file and turns its section offsets into table
// placements. ReadHeader must run before BuildTables, because it fills the `placements` that
// BuildTables takes. Status 0 means the header was accepted, 6 that its format version was refused
// and 7 that the header is damaged or unreadable. A non-zero status passed in is kept, and then
// nothing is read.
GeoDatabaseFile::GeoDatabaseFile(ZBRL::Allocator* preload, ZBRL::DatabaseFile* file,
                                 const char* path, std::int32_t inputStatus,
                                 FormatVersionRange range, bool preload_, bool full,
                                 bool memoryMapped)
    : DatabaseFileBase(preload, file, path, memoryMapped, m_tables, kTableCount, m_indexes,
                       kIndexCount) {
  m_full = full;
  TablePlacement placements[kTableCount];
  m_status = ReadHeader(inputStatus, range, full, placements);
  BuildTables(placements, preload_);
}

std::int32_t GeoDatabaseFile::ReadHeader(std::int32_t inputStatus, FormatVersionRange range,
                                         bool full, TablePlacement* p) {
  if (m_file == nullptr || inputStatus != 0) return inputStatus;
  GeoFileHeader& h = m_header;
  const std::uint64_t size = m_file->GetSize();
  try {
    std::uint8_t b[kChecksummedHeaderBytes];
    std::uint32_t checksum;
    const bool accepted = ReadHeaderBlock(b, 2, &checksum);
    // Stored before the verdict is tested, so the header shows the checksum of a rejected block
    // too.
    h.checksum = static_cast<std::uint16_t>(checksum);
    if (!accepted) return 7;
    h.formatVersion = LoadU16BE(b + 2);
    std::memcpy(h.dataDate, b + 376, 3);
    std::memcpy(h.releaseDate, b + 379, 3);
    for (int i = 0; i < 12; ++i) h.sections[i] = LoadU32BE(b + 1000 + 4 * i);
    h.countryIndex = LoadU16BE(b + 9);
    static constexpr struct { std::uint32_t at, width; } kSizeLists[3] = {
        {113, 15}, {128, 15}, {143, 10}};
    for (int i = 0; i < 3; ++i) {
      // A list not ended within its field is cut at the field's end.
      std::memcpy(h.sizeLists[i], b + kSizeLists[i].at, kSizeLists[i].width);
      h.sizeLists[i][kSizeLists[i].width] = '\0';
    }
    h.valueCharset = b[374];
    h.cameoAllStatuses = b[155];
    h.cameoStreetLevel = b[156];
    h.alternativeOrder = b[153];
    h.localityLevels = b[161];
    h.strategyNumber = LoadU32BE(b + 162);
    h.strategyDigits = b[166];
    h.conditionLevel = b[167];
    std::memcpy(h.unitText, b + 354, 20);
    h.unitText[20] = '\0';
    // The descriptors follow the header block back to back, 74 bytes each: descriptor 2 starts 148
    // bytes past the block.
    for (int k = 0; k < kIndexCount; ++k) ReadDescriptor(k, kHeaderBlockBytes + 74 * k);
  } catch (const ZBRL::Exception::BaseException&) {
    return 7;
  }
  // Set before the version test, so a file refused with 6 still counts as having its header read.
  m_headerRead = true;
  if (h.formatVersion != kAlwaysAcceptedVersion && !range.Accepts(h.formatVersion)) return 6;
  // With each start inside the file, the length of the last section, `size` - S(1044), cannot be
  // reversed.
  for (std::uint32_t s : h.sections) {
    if (s > size) return 7;
  }
  bool damaged = false;
  auto S = [&h](int x) { return h.S(x); };
  auto len = [&damaged, &S](int a, int b) { return SectionLength(S(a), S(b), &damaged); };
  // Index k fills p[3k] to p[3k + 2], so the six take p[0] to p[17]; 1-based table n is p[n - 1].
  for (int k = 0; k < kIndexCount; ++k) IndexPlacements(k, p + 3 * k);
  // The start index is the section's own file offset, so this table is addressed by file offsets.
  p[18] = {S(1008), len(1008, 1012), 1, S(1008), true};
  p[19] = {S(1012), len(1012, 1016) / 4, 4, 0, full};
  p[20] = {S(1016), len(1016, 1020), 1, 0, full};
  // Dividing by 16 while the records are 8 bytes wide covers the first half of the section: 160
  // bytes give 10 records, 80 bytes.
  p[21] = {S(1020), len(1020, 1024) / 16, 8, 1, true};
  p[22] = {S(1024), len(1024, 1028) / 12, 12, 1, true};
  p[23] = {S(1028), len(1028, 1032) / 8, 8, 1, true};
  p[24] = {S(1032), len(1032, 1036) / 12, 12, 1, true};
  p[25] = {S(1036), len(1036, 1040) / 12, 12, 1, true};
  p[26] = {S(1040), len(1040, 1044) / 12, 12, 1, true};
  p[27] = {S(1044), SectionLength(S(1044), size, &damaged) / 12, 12, 1, true};
  return damaged ? 7 : 0;
}

}  // namespace QV
