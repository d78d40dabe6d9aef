// AddressDatabaseFile: header, preload plan and tables.

#include "refdata/AddressDatabaseFile.h"

#include <cstring>

#include "refdata/HeaderReading.h"

namespace QV {

// Opens one address database file: the constructor reads its header, works out where each table
// lies, chooses the tables to preload within a memory budget and then builds them. ReadHeader does
// the checking and planning, and passes its result on through the placement array, the preload
// flags in m_tables and the returned status. A status of 0 means no check failed, 6 an unaccepted
// format version and 7 a damaged or unreadable file. The language getters read the file's own list
// once the header has been read, and the list given to the constructor until then.
AddressDatabaseFile::AddressDatabaseFile(ZBRL::Allocator* preload, ZBRL::DatabaseFile* file,
                                         const char* path, std::int32_t inputStatus,
                                         FormatVersionRange range, bool preload_, bool full,
                                         bool memoryMapped, std::uint32_t partialShare,
                                         const char* languageList)
    : DatabaseFileBase(preload, file, path, memoryMapped, m_tables, kTableCount, m_indexes,
                       kIndexCount) {
  if (languageList != nullptr) {
    std::strncpy(m_builtInLanguages, languageList, sizeof m_builtInLanguages - 1);
  }
  m_full = full;
  TablePlacement placements[kTableCount];
  m_status = ReadHeader(inputStatus, range, preload_, full, partialShare, placements);
  BuildTables(placements, preload_);
}

std::int32_t AddressDatabaseFile::ReadHeader(std::int32_t inputStatus, FormatVersionRange range,
                                             bool preload, bool full, std::uint32_t share,
                                             TablePlacement* p) {
  // With no file, or after an earlier failure, the given status is handed back untouched. A null
  // file with status 0 therefore yields 0 while m_headerRead stays unset.
  if (m_file == nullptr || inputStatus != 0) return inputStatus;
  AddressFileHeader& h = m_header;
  const std::uint64_t size = m_file->GetSize();
  try {
    std::uint8_t b[kChecksummedHeaderBytes];
    if (!ReadHeaderBlock(b, 4, &h.checksum)) return 7;
    h.formatVersion = LoadU16BE(b + 2);
    h.layoutVersion = LoadU16BE(b + 4);
    std::memcpy(h.versionDigits, b + 112, 7);
    CopyTextField(h.languageList, b + 120, 59);
    h.encodingByte = b[315];
    h.referenceVersion = LoadU16BE(b + 6);
    h.tokenScheme = LoadU16BE(b + 8);
    h.optionByte1 = b[99];
    h.shortestPostalCode = b[100];
    h.matchOptionFlags = LoadU16BE(b + 101);
    h.candidateRules = LoadU16BE(b + 103);
    h.outcomeOptions = LoadU16BE(b + 105);
    h.postalKeyForm = LoadU16BE(b + 107);
    h.minKeyLength = b[109];
    h.maxKeyLength = b[110];
    h.optionByte5 = b[119];
    // The word list ends before byte 302, the longest postal code.
    CopyTextField(h.wordList, b + 179, 123);
    h.longestPostalCode = b[302];
    std::memcpy(h.extraBytes, b + 307, 8);
    h.referenceQuality = b[316];
    h.optionByte6 = b[317];
    h.extraByte9 = b[318];
    h.referenceOptionByte = b[536];
    h.extraValue = LoadU32BE(b + 610);
    h.elementOptions = LoadU16BE(b + 678);
    h.referenceKindFlags = LoadU16BE(b + 680);
    h.kindFlags2 = LoadU16BE(b + 682);
    h.referenceFlags = LoadU32BE(b + 684);
    h.kindValue = LoadU32BE(b + 688);
    h.elementOptionByte = b[692];
    h.dataVariant = b[2000];
    h.streetLevelMode = b[2001];
    h.localityLevelMode = b[2002];
    h.deliveryTypesPresent = b[2003];
    CopyTextField(h.deliveryServiceWords, b + 2004, 128);
    for (int i = 0; i < AddressFileHeader::kTypeMaskCount; ++i) {
      h.typeMasks[i] = LoadU32BE(b + 2132 + 4 * i);
    }
    std::memcpy(h.dataDate, b + 319, 3);
    std::memcpy(h.releaseDate, b + 322, 3);
    CopyTextField(h.versionText, b + 614, 64);
    // The offsets occupy header bytes 1000 to 1055 and the counts 1056 to 1087. S and C are called
    // with those byte positions, so S(1048) refers to the value stored in sections[12].
    for (int i = 0; i < 14; ++i) h.sections[i] = LoadU32BE(b + 1000 + 4 * i);
    for (int i = 0; i < 8; ++i) h.counts[i] = LoadU32BE(b + 1056 + 4 * i);
    h.length1144 = LoadU32BE(b + 1144);
    h.length1148 = LoadU32BE(b + 1148);
    h.fileSize1152 = LoadU32BE(b + 1152);
    std::memcpy(h.digest, b + 12256, 16);
    // The index descriptors follow the header block, 74 bytes each, so descriptor 2 starts 148
    // bytes after it.
    for (int k = 0; k < kIndexCount; ++k) ReadDescriptor(k, kHeaderBlockBytes + 74 * k);
  } catch (const ZBRL::Exception::BaseException&) {
    return 7;
  }
  // Set before the checks below, so a file rejected with 6 or 7 from here on still answers with
  // its own language list.
  m_headerRead = true;
  m_textEncoding = h.encodingByte != 0 ? 9 : 4;
  const std::uint32_t L = h.layoutVersion;
  const std::uint32_t F = h.formatVersion;
  if (L > 773 && h.fileSize1152 != size) return 7;
  if (F != kAlwaysAcceptedVersion && !range.Accepts(F)) return 6;
  auto S = [&h](int x) { return static_cast<std::uint64_t>(h.S(x)); };
  // The two optional lengths must end inside the file, and the sections at 1040 and 1020 must not
  // be empty, hence >= and not >.
  if (size < S(1048) + h.length1144 || size < S(1052) + h.length1148 || S(1040) >= S(1044) ||
      S(1020) >= S(1024)) {
    return 7;
  }

  // Where the tables lie; a reversed range is damage.
  bool damaged = false;
  // From layout 774 on, the header supplies record counts. Older layouts derive them from section
  // length and record size: 160 bytes of 16-byte records give 10.
  const bool counted = L >= 774;
  // End of the section at 1036: the start of the optional last section, or the end of the file
  // when that offset is 0.
  const std::uint64_t E = S(1052) != 0 ? S(1052) : size;
  auto len = [&damaged, &S](int a, int b) { return SectionLength(S(a), S(b), &damaged); };
  // Index k fills the three placements from p[3k]; the section tables follow from p[9].
  for (int k = 0; k < kIndexCount; ++k) IndexPlacements(k, p + 3 * k);
  p[9] = {S(1008), len(1008, 1012), 1, S(1008), false};
  p[10] = {S(1012), len(1012, 1016) / 4, 4, 0, false};
  p[11] = {S(1016), len(1016, 1020), 1, 0, false};
  p[12] = {S(1020), counted ? h.C(1056) : len(1020, 1024) / 8, 8, 1, false};
  p[13] = {S(1024), counted ? h.C(1060) : len(1024, 1028) / 8, 8, 1, false};
  p[14] = {S(1028), counted ? h.C(1064) : len(1028, 1040) / 8, 8, 1, false};
  p[15] = {S(1040), counted ? h.C(1076) : len(1040, 1044) / 16, 16, 1, false};
  // The sections do not lie in header order: 1028 runs up to 1040, and 1048 up to 1032.
  p[16] = {S(1044), counted ? h.C(1080) : len(1044, 1048) / 16, 16, 1, false};
  p[17] = {S(1048), counted ? h.C(1084) : len(1048, 1032) / 16, 16, 1, false};
  p[18] = {S(1032), counted ? h.C(1068) : len(1032, 1036) / 16, 16, 1, false};
  // Both tables start at the same offset. The format version decides which one receives the count,
  // 16-byte records below 2816 and 20-byte records from there on; the other stays empty.
  if (counted) {
    p[19] = {S(1036), F < 2816 ? h.C(1072) : 0, 16, 1, false};
    p[20] = {S(1036), F >= 2816 ? h.C(1072) : 0, 20, 1, false};
  } else {
    const std::uint64_t tail = SectionLength(S(1036), E, &damaged);
    p[19] = {S(1036), tail / 16, 16, 1, false};
    p[20] = {S(1036), F >= 2816 ? tail / 20 : 0, 20, 1, false};
  }
  p[21] = {S(1052), S(1052) != 0 ? SectionLength(S(1052), size, &damaged) : 0, 1, 0, false};
  if (damaged) return 7;
  for (int t = 0; t < kTableCount; ++t) p[t].preload = false;

  if (full) {
    if (L > 773) {
      std::uint8_t digest[16];
      // The size test comes first because the unsigned subtraction would wrap for a smaller value.
      // The digest covers everything after the header block.
      if (h.fileSize1152 < kHeaderBlockBytes ||
          ComputeFileDigest(m_file, kHeaderBlockBytes, h.fileSize1152 - kHeaderBlockBytes,
                            digest) != 0 ||
          std::memcmp(digest, h.digest, 16) != 0) {
        return 7;
      }
    }
    share = 100;
  }
  if (preload) {
    // The plan: index tables first, then records, slots and the rest, each
    // table taken when it still fits into the budget.
    const std::uint64_t budget = static_cast<std::uint64_t>(share) * size / 100;
    std::uint64_t total = 0;
    // A table that does not fit is passed over without ending the plan: with a budget of 100 and
    // 70 taken, a length of 40 is skipped but a later 20 still fits. Table numbers here count from
    // 1, placements from 0.
    auto consider = [&](std::uint64_t length, std::initializer_list<int> tables) {
      if (total + length > budget) return;
      total += length;
      for (int t : tables) p[t - 1].preload = true;
    };
    for (int t = 1; t <= 9; ++t) consider(p[t - 1].count, {t});
    consider(LengthOrZero(S(1040), S(1044)), {16});
    consider(LengthOrZero(S(1044), S(1048)), {17});
    consider(LengthOrZero(S(1048), S(1032)), {18});
    consider(LengthOrZero(S(1032), S(1036)), {19});
    // Tables 20 and 21 share one section, so its length is charged once.
    consider(LengthOrZero(S(1036), E), {20, 21});
    consider(LengthOrZero(S(1008), S(1012)), {10});
    consider(LengthOrZero(S(1012), S(1016)), {11});
    consider(LengthOrZero(S(1016), S(1020)), {12});
    consider(LengthOrZero(S(1020), S(1024)), {13});
    consider(LengthOrZero(S(1024), S(1028)), {14});
    consider(LengthOrZero(S(1028), S(1040)), {15});
    consider(S(1052) != 0 ? LengthOrZero(S(1052), size) : 0, {22});
  }
  for (int t = 0; t < kTableCount; ++t) m_tables[t].preloadWanted = p[t].preload;
  return 0;
}

const char* AddressDatabaseFile::GetLanguageList() const {
  return m_headerRead ? m_header.languageList : m_builtInLanguages;
}

// Finds the digit n in the list and takes the three capitals after "n;", so n = 2 in "1;ENG2;DEU"
// gives DEU. The result is empty when the number, the list or the entry does not fit this form.
UniString AddressDatabaseFile::GetLanguageCode(ZBRL::Allocator* allocator,
                                               std::uint32_t n) const {
  UniString out(allocator);
  const char* list = GetLanguageList();
  // Numbers are single digits in the list, so anything outside 1 to 9 has no character to search
  // for.
  if (n < 1 || n > 9 || list[0] == '\0') return out;
  const char* at = std::strchr(list, static_cast<char>('0' + n));
  if (at == nullptr || at[1] != ';') return out;
  char code[3];
  for (int i = 0; i < 3; ++i) {
    const char c = at[2 + i];
    // This also stops at the terminator of a list that is cut short, before anything beyond it is
    // read.
    if (c < 'A' || c > 'Z') return out;
    code[i] = c;
  }
  // FRE passes all three tests and becomes FRA; FRA itself fails the last one and is copied
  // unchanged below.
  if (code[0] == 'F' && code[1] > 'Q' && code[2] > 'D') {
    out.AssignLatin1("FRA", 3);
  } else {
    out.AssignLatin1(code, 3);
  }
  return out;
}

}  // namespace QV
