// UsDatabaseFile: header, tables and the two 32-byte record readers.

#include "refdata/UsDatabaseFile.h"

#include <cstring>

#include "refdata/HeaderReading.h"

namespace QV {

// Opens a US database file by reading its header, working out where the 35 tables lie, and having
// the base build them. ReadHeader must run before BuildTables, since it fills the placements and
// yields the status. Empty section offsets are filled in first, because a table's length is the
// distance to a following offset. Afterwards ReadTable34 and ReadTable35 decode single records
// from the views.
UsDatabaseFile::UsDatabaseFile(ZBRL::Allocator* preload, ZBRL::DatabaseFile* file,
                               const char* path, CharsetCode textEncoding, bool mainFile,
                               std::int32_t inputStatus, FormatVersionRange range, bool preload_,
                               bool full, bool memoryMapped)
    : DatabaseFileBase(preload, file, path, memoryMapped, m_tables, kTableCount, m_indexes,
                       kIndexCount),
      m_mainFile(mainFile),
      m_texts{UniString(preload), UniString(preload), UniString(preload), UniString(preload),
              UniString(preload)} {
  m_textEncoding = textEncoding;
  m_full = full;
  TablePlacement placements[kTableCount];
  m_status = ReadHeader(inputStatus, range, full, placements);
  BuildTables(placements, preload_);
}

std::int32_t UsDatabaseFile::ReadHeader(std::int32_t inputStatus, FormatVersionRange range,
                                        bool full, TablePlacement* p) {
  // An earlier status is passed on unchanged, and a null file with status 0 gives 0; in both cases
  // the header and placements stay untouched.
  if (m_file == nullptr || inputStatus != 0) return inputStatus;
  UsFileHeader& h = m_header;
  const std::uint64_t size = m_file->GetSize();
  try {
    std::uint8_t b[300];
    m_file->ReadAt(0, b, sizeof b, false);
    h.formatVersion = LoadU16BE(b);
    // Up to three texts separated by '|' in the 64 bytes at 20; a zero byte
    // ends the list; a text not ended within the field is dropped.
    int text = 0;
    std::size_t begin = 20;
    for (std::size_t i = 20; i < 84 && text < 3; ++i) {
      const std::uint8_t c = b[i];
      if (c == '|' || c == 0) {
        // Two separators in a row give an empty text that still takes its place, so later texts
        // keep their index.
        m_texts[text] = UniString::ConstructFromCountedText(
            m_preload, reinterpret_cast<const char*>(b + begin),
            static_cast<std::uint32_t>(i - begin), 4);
        ++text;
        begin = i + 1;
        if (c == 0) break;
      }
    }
    // The scan stops at a zero byte or at the field's full width, so a text filling all 12 bytes
    // needs no terminator.
    std::size_t n = 0;
    while (n < 12 && b[84 + n] != 0) ++n;
    m_texts[3] = UniString::ConstructFromCountedText(
        m_preload, reinterpret_cast<const char*>(b + 84), static_cast<std::uint32_t>(n), 4);
    n = 0;
    while (n < 64 && b[96 + n] != 0) ++n;
    m_texts[4] = UniString::ConstructFromCountedText(
        m_preload, reinterpret_cast<const char*>(b + 96), static_cast<std::uint32_t>(n), 4);
    std::memcpy(h.dataDate, b + 164, 3);
    std::memcpy(h.releaseDate, b + 167, 3);
    for (int i = 0; i < 18; ++i) h.sections[i] = LoadU32BE(b + 170 + 4 * i);
    h.byteTableSize = LoadU32BE(b + 242);
    // The descriptors follow the 300 bytes directly; the sixth starts at 670 and ends at 743.
    for (int k = 0; k < kIndexCount; ++k) ReadDescriptor(k, 300 + 74 * k);
  } catch (const ZBRL::Exception::FileException&) {
    return 7;
  } catch (const ZBRL::Exception::AssertException&) {
    return 7;
  }
  // The last index in order with a nonzero check offset sets indexEnd, from which tables 19 and 20
  // are placed.
  for (int k = 0; k < kIndexCount; ++k) {
    if (m_indexes[k].checkOffset != 0) {
      h.indexEnd = static_cast<std::uint64_t>(m_indexes[k].checkOffset) + m_indexes[k].checkSize;
    }
  }
  // Filling runs from the end so that a zero takes the nearest later offset. With size 9000, S230
  // = 8000 and zeros in S234 and S238, both become 9000 and the section between them has length 0.
  if (h.sections[17] == 0) h.sections[17] = size;
  for (int i = 16; i >= 0; --i) {
    if (h.sections[i] == 0) h.sections[i] = h.sections[i + 1];
  }
  // Set before the version test, so a file refused with 6 still counts as having its header read.
  m_headerRead = true;
  if (!range.Accepts(h.formatVersion)) return 6;
  if (h.S(238) > size || (h.S(222) != 0 && h.S(222) > size)) return 7;

  bool damaged = false;
  auto S = [&h](int x) { return h.S(x); };
  auto len = [&damaged](std::uint64_t a, std::uint64_t b) { return SectionLength(a, b, &damaged); };
  for (int k = 0; k < kIndexCount; ++k) IndexPlacements(k, p + 3 * k);
  const std::uint64_t X = h.indexEnd;
  const std::uint64_t afterBytes = X + h.byteTableSize;
  // p counts from 0 and tables from 1, so p[18] is table 19. X is both its position and its first
  // index, which lets it be addressed by file offset.
  p[18] = {X, h.byteTableSize, 1, X, true};
  p[19] = {afterBytes, len(afterBytes, S(170)), 1, afterBytes, full};
  for (int i = 0; i < 7; ++i) {
    const int at = 170 + 4 * i;
    // Lengths become record counts: S170 = 1000 and S174 = 1080 give 10 records of 8 bytes.
    p[20 + i] = {S(at), len(S(at), S(at + 4)) / 8, 8, 1, true};
  }
  p[27] = {S(198), len(S(198), S(202)), 1, 0, true};
  p[28] = {S(202), len(S(202), S(206)), 1, 0, true};
  for (int i = 0; i < 4; ++i) {
    const int at = 206 + 4 * i;
    p[29 + i] = {S(at), len(S(at), S(at + 4)), 1, 0, full};
  }
  // Tables 34 and 35 are not adjacent; the bytes from S226 to S230 belong to neither.
  p[33] = {S(222), len(S(222), S(226)) / 32, 32, 1, full};
  p[34] = {S(230), len(S(230), S(234)) / 32, 32, 1, full};
  return damaged ? 7 : 0;
}

std::uint32_t UsDatabaseFile::ReadTable34(ContextCache* cache, std::uint32_t number,
                                          UsTable34Record* out) const {
  // Cleared before the read, so the caller finds zeros for number 0 and also when the read throws.
  std::memset(out, 0, sizeof *out);
  if (number == 0) return 0;
  const RecordBytes<32> r = View<RecordBytes<32>>(34).GetElement(cache, number);
  for (int i = 0; i < 8; ++i) out->w[i] = r.U32(4 * i);
  return out->w[7];
}

void UsDatabaseFile::ReadTable35(ContextCache* cache, std::uint32_t number,
                                 UsTable35Record* out) const {
  std::memset(out, 0, sizeof *out);
  if (number == 0) return;
  const RecordBytes<32> r = View<RecordBytes<32>>(35).GetElement(cache, number);
  std::uint32_t w[8];
  for (int i = 0; i < 8; ++i) w[i] = r.U32(4 * i);
  const std::uint32_t H = w[1] >> 16;
  // Word 1 packs two values, and the upper one decides whether the lower is raised. 0x33540002
  // gives H = 13140 and A = 2; 0x33550002 gives H = 13141 and A = 2 + 131070 = 131072.
  const std::uint32_t A = (w[1] & 0xFFFF) + (H >= 13141 ? 131070 : 0);
  // 4 * H follows each of w[2], w[3] and w[4]; with H at most 65535 it cannot overflow.
  const std::uint32_t values[13] = {w[0], A, H, w[2], 4 * H, w[3], 4 * H,
                                    w[4], 4 * H, w[5], w[6], w[7], H};
  std::memcpy(out->v, values, sizeof values);
}

}  // namespace QV
