// The ZIP+4 detail records of record file 0 ("USA5C103.MD"): for each ZIP+4
// the delivery addresses that carry it, one "|"-separated text each:
//
//   street (pre_name_suffix_post) | primary range (low_high_parity) |
//   unit designator | unit range (low_high_parity) | record type |
//   carrier route | (skipped) | city | city abbreviated | city indicator |
//   preferred city | state | county
//
// A record is parsed into a probe candidate and the range text the number
// search reads: the low number, "-" and the high number when they differ,
// the byte 0xA7, the carrier route and the record type ("100-198\xA7C005S").
//
// The probe's fields, as the candidate names them: the abbreviated city is
// its LocalityVariant, the city indicator its NameUsage, the preferred
// city its LocalityLastLine, the county its CountyName.
//
// Thread-safety: the file is shared and read-only; the cache is the
// caller's.

#ifndef QV_USA_CHECKS_ZIP4DETAILRECORDS_H
#define QV_USA_CHECKS_ZIP4DETAILRECORDS_H

#include <cstdint>

#include "refdata/AddressDatabaseFile.h"
#include "usa/ByteString.h"
#include "usa/checks/RecordFileReads.h"

namespace QV {

struct CassCandidate;

// The entry of a ZIP+4 in the file's second keyed index (0: none).
std::uint32_t FindZip4Entry(const AddressDatabaseFile& file, ContextCache* cache,
                            const ByteString& zip4);
// The detail-record ids of an entry.
RecordIds ReadZip4Ids(const AddressDatabaseFile& file, ContextCache* cache, std::uint32_t entry);
// The text of detail record `id` (0: empty), stored in the common 8-bit
// charset whatever the file declares.
ByteString ReadZip4DetailText(ZBRL::Allocator* allocator, const AddressDatabaseFile& file,
                              ContextCache* cache, std::uint32_t id);

struct Zip4Detail {
  explicit Zip4Detail(ZBRL::Allocator* a) : rangeText(a), unitDesignator(a), unitRange(a) {}
  ByteString rangeText;
  bool bothParities = false;  // the primary range's parity is "B"
  ByteString unitDesignator;  // field 3
  ByteString unitRange;       // field 4
};

// Parses record text `text` into the probe (its street parts only when
// `poBox` is false) and `out`. Missing fields read as empty.
void ParseZip4DetailRecord(const ByteString& text, CassCandidate& probe, bool poBox,
                           Zip4Detail& out);

}  // namespace QV

#endif  // QV_USA_CHECKS_ZIP4DETAILRECORDS_H
