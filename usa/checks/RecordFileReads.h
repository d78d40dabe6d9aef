// Reads of the CASS record files (address database files): a key through
// one of the file's keyed indexes to its entry, the id list of an entry,
// and the text of an id through a slot table and the text pool.
//
//     std::uint32_t entry = FindRecordEntry(file, cache, 1, zip4);       // 0: absent
//     RecordIds ids = ReadRecordIds(file, cache, 17, entry);
//     for (std::uint64_t i = 0; i < ids.count; ++i)
//       ByteString text = ReadRecordText(a, file, cache, 14, IdAt(file, cache, ids, i), kCharsetLatin1);
//
// Entries are 16 bytes: id count at bytes 4-7, byte offset of the first id
// in the id table (table 11) at 8-11, 0xFFFFFFFC standing for none. Every
// read is bounds-checked by the file's views (AssertException).
//
// Thread-safety: the files are shared and read-only; the cache is the
// caller's.

#ifndef QV_USA_CHECKS_RECORDFILEREADS_H
#define QV_USA_CHECKS_RECORDFILEREADS_H

#include <cstdint>

#include "refdata/AddressDatabaseFile.h"
#include "text/charset/CharsetCodes.h"
#include "usa/ByteString.h"

namespace QV {

// The entry number of `key` in keyed index `index` (0 to 2) of the file; 0
// for an empty key, one of more than 28 characters or one not held.
std::uint32_t FindRecordEntry(const AddressDatabaseFile& file, ContextCache* cache, int index,
                              const ByteString& key);

struct RecordIds {
  std::uint32_t count = 0;
  std::uint64_t first = 0;  // element of the id table
};

// The id list of entry `entry` of entry table `table`.
RecordIds ReadRecordIds(const AddressDatabaseFile& file, ContextCache* cache, int table,
                        std::uint32_t entry);

// Id i of the list.
std::uint32_t RecordIdAt(const AddressDatabaseFile& file, ContextCache* cache,
                         const RecordIds& ids, std::uint64_t i);

// The text of id `id` (0: empty) through slot table `slots` and the text
// pool (table 10), read in `charset` and kept as 8-bit text (characters
// above U+00FF become a blank).
ByteString ReadRecordText(ZBRL::Allocator* allocator, const AddressDatabaseFile& file,
                          ContextCache* cache, int slots, std::uint32_t id, CharsetCode charset);

}  // namespace QV

#endif  // QV_USA_CHECKS_RECORDFILEREADS_H
