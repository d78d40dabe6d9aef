// The region-name table and its records (see RegionNameTable.h).

#include "text/tables/RegionNameTable.h"

#include <cstring>

#include "base/Allocator.h"
#include "base/KeyFilter.h"
#include "text/constants/CountryIndex.h"
#include "text/tables/UnsplitWordTable.h"
#include "text/tables/WordTableData.h"

namespace QV {

namespace {

constexpr PerfectHashLayout kRegionLayout = {0x11A25CCA, 0x1FFFF, 17};
// Three of the 28 key bytes are kept for the country code, which leaves 25 for the name.
constexpr std::uint32_t kMaxNameWithCountry = kMaxWordTableKey - 3;

const WordTableData::RegionTableData& Data() { return WordTableData::kRegionTableData; }

// Assembles the number byte by byte, so it works at the odd offset 1 of a record and on a host of
// either byte order.
std::uint32_t BigEndian32(const unsigned char* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

// With normalize set, PrepareKey works on the caller's string itself, so a caller that needs the
// original must pass a copy. A result of 0 means there is no usable key, and the table is not
// consulted.
std::uint32_t LookupPrepared(UniString& name, bool normalize, bool testFirst) {
  char bytes[kMaxWordTableKey + 1];
  const std::uint32_t n = WordTableDetail::PrepareKey(name, normalize, testFirst, bytes);
  return n == 0 ? 0 : LookupRegionNameBytes(reinterpret_cast<const std::uint8_t*>(bytes), n);
}

// A pool slice as a string in `charset`; the empty string when the slice
// lies outside the pool.
UniString PoolText(ZBRL::Allocator* allocator, const char* pool, std::uint32_t poolSize,
                   std::uint32_t offset, std::uint32_t length, CharsetCode charset) {
  // The offset is tested first so that the subtraction cannot wrap. In a pool of 100 bytes, offset
  // 90 with length 20 fails because only 10 bytes remain.
  if (offset > poolSize || length > poolSize - offset || length == 0) {
    return UniString(allocator);
  }
  return UniString::ConstructFromCountedText(allocator, pool + offset, length, charset);
}

}  // namespace

std::uint32_t RegionNameCount() { return Data().hash.size; }

std::uint32_t LookupRegionNameBytes(const std::uint8_t* key, std::uint32_t length) {
  // A key that the filter turns away gives 0 without a hash lookup; one that it admits still has
  // to pass the 16-bit check.
  if (!KeyFilterAdmits(Data().keyFilter, Data().keyFilterBits, key, length)) {
    return 0;
  }
  return PerfectHashLookup(Data().hash, kRegionLayout, key, length, length, false);
}

std::uint32_t LookupRegionNameKey(const std::uint8_t* key, std::uint32_t length) {
  if (length == 0 || length > kMaxWordTableKey) return 0;
  return LookupRegionNameBytes(key, length);
}

std::uint32_t LookupRegionName(UniString& name, bool normalize) {
  return LookupPrepared(name, normalize, false);
}

std::uint32_t LookupRegionNameChecked(UniString& name, bool normalize) {
  return LookupPrepared(name, normalize, true);
}

std::uint32_t LookupRegionNameForCountry(UniString& name, std::int32_t country,
                                         bool normalize) {
  const std::uint32_t n = name.GetCharLength();
  if (country < 1) {
    return n >= 1 && n <= kMaxWordTableKey ? LookupRegionName(name, normalize) : 0;
  }
  const std::string_view code = CountryAlpha3Code(country);
  // The limit applies to the name as given, before normalising takes out spaces, so a name of 26
  // characters gives 0 even if spaces are among them.
  if (n < 1 || n > kMaxNameWithCountry || code.empty()) return 0;
  // The code is appended to a copy, so the caller's name keeps its text; "BAYERN" is looked up as
  // "BAYERNDEU". Normalising comes after the append and covers the code as well.
  UniString key(name.GetAllocator(), name);
  key.AppendAsciiN(code.data(), static_cast<std::int32_t>(code.size()));
  return LookupRegionName(key, normalize);
}

int DecodeRegionRecord(std::uint32_t id, RegionRecord& record) {
  // Id i has record (i - 1) mod 60,000 of table (i - 1) / 60,000; the
  // generated tables are stored back to back, so that is record i - 1.
  if (id == 0 || (id - 1) / kRegionRecordsPerTable >= kRegionRecordTables ||
      id > Data().recordCount) {
    return kRegionRecordNotFound;
  }
  // Records start at id 1 here, so id 1 reads byte 0. This differs from the country-word table,
  // where record 0 is skipped.
  const auto* r = reinterpret_cast<const unsigned char*>(Data().records) + 16 * (id - 1);
  if (r[0] == 0) return kRegionRecordNotFound;  // a slot without a key
  record.kind = r[0];
  record.nameOffset = BigEndian32(r + 1);
  record.nameLength = r[5];
  record.shortLength = r[6];
  record.charset = r[7];
  record.searchOffset = BigEndian32(r + 8);
  record.searchLength = r[13];
  return 0;
}

UniString RegionSearchForm(ZBRL::Allocator* allocator, const RegionRecord& record) {
  // The cut differs from that of the names: a stored length of 46 becomes 45 here, while
  // RegionStandardName keeps all 46 bytes.
  const std::uint32_t n = record.searchLength >= 46 ? 45 : record.searchLength;
  return PoolText(allocator, Data().searchPool, Data().searchPoolSize, record.searchOffset, n,
                  kCharsetLatin1);
}

UniString RegionStandardName(ZBRL::Allocator* allocator, std::uint32_t id) {
  RegionRecord record;
  if (DecodeRegionRecord(id, record) != 0) return UniString(allocator);
  const std::uint32_t n = record.nameLength > 46 ? 46 : record.nameLength;
  return PoolText(allocator, Data().namePool, Data().namePoolSize, record.nameOffset, n,
                  record.charset);
}

UniString RegionShortForm(std::uint32_t id) {
  ZBRL::Allocator* allocator = ZBRL::GetDefaultAllocator();
  RegionRecord record;
  if (DecodeRegionRecord(id, record) != 0) return UniString(allocator);
  // The short pool runs parallel to the name pool: the same offset and the length of the standard
  // name delimit the padded short form, and namePoolSize bounds both. For "Northern Territory" the
  // slice is 18 bytes, and trimming "NT" with its 16 spaces brings n down to 2.
  std::uint32_t n = record.nameLength > 46 ? 46 : record.nameLength;
  const char* pool = Data().shortPool;
  // This has to come before the trimming loop, which reads the pool directly; the same test in
  // PoolText would run too late to guard it.
  if (record.nameOffset > Data().namePoolSize || n > Data().namePoolSize - record.nameOffset) {
    return UniString(allocator);
  }
  while (n > 0 && pool[record.nameOffset + n - 1] == ' ') --n;
  // A slice of nothing but spaces arrives with n at 0, for which PoolText returns the empty
  // string.
  return PoolText(allocator, pool, Data().namePoolSize, record.nameOffset, n, record.charset);
}

}  // namespace QV
