// HashedLookup: reading reference tables keyed by a minimal perfect hash,
// and the values of the supplementary table file of a country.
//
// A hashed table stores no keys: its 74-byte descriptor (KeyIndex) maps the
// bytes of a key to a record number 1..N, and the check variants (1, 3, 5)
// reject most strangers. The supplementary file (the country's alpha-3
// code followed by "5E1.MD") is a GeoDatabaseFile: its six descriptors have
// record arrays in tables 23-28 (sections S6 to the end; descriptor 1's
// records are 8 bytes and hold no value) and the value bytes lie in table
// 21 (sections S4-S5). A 12-byte record holds, at 4, the value's length L
// and, at 8, its offset O within the value area.
//
//     const std::uint32_t r = HashedLookup(file.Index(0), cache, key, n);
//     if (r != 0) UniString v = ReadSupplementaryValue(file, cache, 0, r, allocator);
//
// Errors: an inconsistent file raises AssertException (a key variant above
// 5: "false"; a record or value outside its table: the ArrayView texts);
// short reads raise FileException. Not found is 0, no error.
//
// Thread-safety: read-only over a shared file object; each thread passes
// its own cache.

#ifndef QV_REFDATA_HASHEDLOOKUP_H
#define QV_REFDATA_HASHEDLOOKUP_H

#include <cstdint>

#include "base/Allocator.h"
#include "refdata/ContextCache.h"
#include "refdata/GeoDatabaseFile.h"
#include "refdata/KeyIndex.h"
#include "text/UniString.h"

namespace QV {

// Values up to this length are read into a fixed buffer; longer ones into
// a buffer of exactly their length on the caller's allocator.
inline constexpr std::uint32_t kShortValueBytes = 256;

// The record number 1..N of the n key bytes, or 0: also for a key of 0
// bytes or of more than 28 bytes and for an empty table.
std::uint32_t HashedLookup(const KeyIndex& descriptor, ContextCache* cache,
                           const std::uint8_t* key, std::uint64_t n);

// The charset of the supplementary file's values: 4 (UTF-8) when the byte
// at 374 is 0, else 9 (ISO-8859-1).
CharsetCode SupplementaryValueCharset(const GeoFileHeader& header);

// The table holding the record array of descriptor k (0-5): 23 + k.
int SupplementaryRecordTable(int descriptor);

// The value of record `record` of descriptor `descriptor`'s record array,
// decoded on `allocator` in the file's value charset and cut at an embedded
// 0 byte; an empty string for L = 0. Descriptor 1 (8-byte records without
// a value) or one outside 0-5 raises AssertException "false"; a record
// beyond the array, an offset at or past the value area's end ("kstIndex -
// m_kstStartIndex < m_kstArraySize") or a value running past it (the range
// text) raise AssertException whatever the value's length.
UniString ReadSupplementaryValue(const GeoDatabaseFile& file, ContextCache* cache,
                                 int descriptor, std::uint32_t record,
                                 ZBRL::Allocator* allocator);

}  // namespace QV

#endif  // QV_REFDATA_HASHEDLOOKUP_H
