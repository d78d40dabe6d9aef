// The delivery-point bit tables: presence of the seven tables and the
// probes of a delivery-point key.
#include "usa/checks/DeliveryPointTables.h"

#include "refdata/CassSlot.h"
#include "usa/MessageDigest.h"

namespace QV {

namespace {

// The table-set handles of the seven tables, in slot order (the set's
// sixth handle is not a delivery-point table).
constexpr int kSetHandle[DeliveryPointTables::kSlotCount] = {0, 1, 2, 3, 4, 6, 7};

// This is the largest power of two an unsigned 32-bit number can hold, and ProbeBitTable takes the
// table size in that width.
constexpr std::uint64_t kLargestTable = std::uint64_t{1} << 31;

// Zero needs its own test because 0 & (0 - 1) is also 0. A size of 4096 gives 4096 & 4095 = 0 and
// passes; 6144 gives 6144 & 6143 = 4096 and is refused.
bool IsUsableBitTable(const CassTableHandle* h) {
  if (h == nullptr || !h->IsPresent()) return false;
  const std::uint64_t size = h->m_pView->GetFile()->GetSize();
  return size != 0 && (size & (size - 1)) == 0 && size <= kLargestTable;
}

}  // namespace

bool ProbeBitTable(ContextCache* cache, const ByteView& table, std::uint32_t size,
                   const std::uint8_t key[8]) {
  Digest20 d;
  DigestSha256PrefixOf8(&d, key);
  return DigestBitsSet(cache, table, size, d);
}

// The slots point into the set's own handles, so the set must outlive this object. A null set
// leaves the slots null, and GetStatus then gives 1.
DeliveryPointTables::DeliveryPointTables(const CassTableSet* set) {
  if (set == nullptr) return;
  m_pDataFile = set->m_pExtraFile;
  for (int i = 0; i < kSlotCount; ++i) m_apSlots[i] = &set->m_aHandles[kSetHandle[i]];
}

DeliveryPointTables::DeliveryPointTables(const UsDatabaseFile* dataFile,
                                         const CassTableHandle* const slots[7])
    : m_pDataFile(dataFile) {
  for (int i = 0; i < kSlotCount; ++i) m_apSlots[i] = slots[i];
}

bool DeliveryPointTables::IsSlotPresent(Slot slot) const {
  return IsUsableBitTable(m_apSlots[slot]);
}

// Each true counts as 1, so five usable tables out of seven give 2, a partial set.
int DeliveryPointTables::GetStatus() const {
  int present = 0;
  for (int i = 0; i < kSlotCount; ++i) present += IsSlotPresent(static_cast<Slot>(i));
  return present == kSlotCount ? 0 : present == 0 ? 1 : 2;
}

bool DeliveryPointTables::TestKey(ZBRL::Allocator* allocator, ContextCache* cache, Slot slot,
                                  const ByteString& zip4, const ByteString& number,
                                  const ByteString& designator, const ByteString& unitNumber,
                                  std::uint8_t* mapped) const {
  // The key is built before the slot is looked at, so `mapped` is set even when the table is
  // absent and the answer is false. Moving the presence test up would leave `mapped` to whatever
  // the caller had in it.
  std::uint8_t key[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  BuildKey(allocator, cache, zip4, number, designator, unitNumber, mapped, key);
  if (!IsSlotPresent(slot)) return false;
  const CassTableHandle& h = *m_apSlots[slot];
  return ProbeBitTable(cache, h.m_pView->View(), h.m_ui32Size, key);
}

int DeliveryPointTables::TestDeliveryPoint(ZBRL::Allocator* allocator, ContextCache* cache,
                                           const ByteString& zip4, const ByteString& number,
                                           const ByteString& designator,
                                           const ByteString& unitNumber) const {
  std::uint8_t mapped = 0;
  if (!TestKey(allocator, cache, kDeliveryPoint, zip4, number, designator, unitNumber,
               &mapped)) {
    return 1;
  }
  // The key was found. An empty number with a mapped add-on gives 2; an empty number whose ZIP+4
  // was not mapped still gives 4.
  return number.IsEmpty() && mapped == 1 ? 2 : 4;
}

bool DeliveryPointTables::TestAttribute(ZBRL::Allocator* allocator, ContextCache* cache,
                                        Slot slot, const ByteString& zip4,
                                        const ByteString& number, const ByteString& designator,
                                        const ByteString& unitNumber) const {
  // The callee needs somewhere to report the mapping; an attribute test has no use for it.
  std::uint8_t mapped = 0;
  return TestKey(allocator, cache, slot, zip4, number, designator, unitNumber, &mapped);
}

}  // namespace QV
