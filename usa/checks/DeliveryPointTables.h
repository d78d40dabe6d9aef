// DeliveryPointTables: the delivery-point bit tables of a US certified run
// and the 8-byte delivery-point key they are probed with.
//
//     DeliveryPointTables dp(tableSet);          // over the opened CASS table set
//     if (dp.GetStatus() == 0) {
//       int code = dp.TestDeliveryPoint(allocator, cache, zip4, number, designator, unit);
//     }
//
// The key packs the ZIP code, the add-on that the ZIP+4 maps to through
// "USA5C116.MD", the last seven digits of the normalised primary number,
// unit designator and unit number, and the codes of their last two letters
// into one 64-bit value (most significant byte first). A test digests the
// key with SHA-256 and checks nine bits of one table (see CassTables.h).
//
// The seven tables are the first five and the last two handles of the
// CassTableSet (files "USA5C113.MD", "USA5C114.MD", "USA5C126.MD",
// "USA5C127.MD", "USA5C128.MD", "USA5C120.MD", "USA5C121.MD"). A table
// counts as present only when its file is open and its size is a non-zero
// power of two of at most 2^31 bytes: the byte index is masked with
// size - 1, so any other size would assert on a probe or read wrong bits.
//
// Failures: reads of "USA5C116.MD" outside a table throw AssertException;
// a refused allocation throws OutOfMemoryException; nothing is caught.
//
// Thread-safety: the object only reads the shared tables; each thread
// passes its own context cache.

#ifndef QV_USA_CHECKS_DELIVERYPOINTTABLES_H
#define QV_USA_CHECKS_DELIVERYPOINTTABLES_H

#include <cstdint>

#include "base/Allocator.h"
#include "refdata/ContextCache.h"
#include "usa/ByteString.h"
#include "usa/CassTables.h"

namespace QV {

class UsDatabaseFile;

// Where the ZIP+4 mapping of "USA5C116.MD" lies in its US database file.
namespace DeliveryPointRoles {
inline constexpr int kZip4Index = 1;       // keyed index of the ZIP+4 texts
inline constexpr int kZip4Records = 29;    // 16-byte records: id count, id list offset
inline constexpr int kZip4RecordBytes = 16;
inline constexpr int kZip4Ids = 20;        // the data table, addressed by file offset
inline constexpr int kAddOnTexts = 21;     // 8-byte slots over the characters of table 19
}  // namespace DeliveryPointRoles

// The nine windows of the first 20 bytes of SHA-256(key) all hit set bits
// of a table of `size` bytes (a power of two).
bool ProbeBitTable(ContextCache* cache, const ByteView& table, std::uint32_t size,
                   const std::uint8_t key[8]);

class DeliveryPointTables {
 public:
  enum Slot { kDeliveryPoint, kCmra, kPbsa, kDoorNotAccessible, kNoSecureLocation, kVacant,
              kNoStats, kSlotCount };

  // Binds the tables of `set` (null: no table, no data file).
  explicit DeliveryPointTables(const CassTableSet* set);
  // For tests and tools: the data file and seven handles given directly.
  DeliveryPointTables(const UsDatabaseFile* dataFile, const CassTableHandle* const slots[7]);

  // 0 when all seven tables are present, 1 when none is, 2 otherwise.
  int GetStatus() const;
  bool IsSlotPresent(Slot slot) const;

  // The add-on text that ZIP+4 `zip4` maps to: "0000" (true) when it is not
  // all digits and blanks; otherwise `addOn` first takes its last four
  // characters, and false is given when the data file is unusable or does
  // not list it. A listed ZIP+4 whose id list is empty or starts with id 0
  // maps to the empty text.
  bool LookupAddOn(ZBRL::Allocator* allocator, ContextCache* cache, const ByteString& zip4,
                   ByteString& addOn) const;
  // The delivery-point key of the four texts (not changed) into `key`
  // (always all 8 bytes); `mapped` 1 when LookupAddOn gave true. Gives 0.
  int BuildKey(ZBRL::Allocator* allocator, ContextCache* cache, const ByteString& zip4,
               const ByteString& number, const ByteString& designator,
               const ByteString& unitNumber, std::uint8_t* mapped,
               std::uint8_t key[8]) const;

  // The key of the four texts is present in the table of `slot`; false for
  // an absent table.
  bool TestKey(ZBRL::Allocator* allocator, ContextCache* cache, Slot slot,
               const ByteString& zip4, const ByteString& number, const ByteString& designator,
               const ByteString& unitNumber, std::uint8_t* mapped) const;
  // 1 absent; present: 2 when `number` is empty and the ZIP+4 was mapped,
  // else 4.
  int TestDeliveryPoint(ZBRL::Allocator* allocator, ContextCache* cache, const ByteString& zip4,
                        const ByteString& number, const ByteString& designator,
                        const ByteString& unitNumber) const;
  bool TestAttribute(ZBRL::Allocator* allocator, ContextCache* cache, Slot slot,
                     const ByteString& zip4, const ByteString& number,
                     const ByteString& designator, const ByteString& unitNumber) const;

 private:
  const UsDatabaseFile* m_pDataFile = nullptr;
  const CassTableHandle* m_apSlots[kSlotCount] = {};
};

}  // namespace QV

#endif  // QV_USA_CHECKS_DELIVERYPOINTTABLES_H
