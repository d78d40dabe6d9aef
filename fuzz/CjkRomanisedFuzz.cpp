// Fuzz target: the reference-reading units of the romanised and Japanese
// check handlers on hostile texts and tables.
//
// Input: byte 0 picks the cursor's kind (4 to 15) and mode (bit 4), byte 1
// the end of the region; the next bytes up to a 0xFF 0xFF pair are UTF-16
// units (little-endian pairs, lone surrogates included) of a text that is
// scanned by a TextScanCursor to the end, from the back and then from the
// front, and parsed as an area and a street record whose fields are all
// read and compared with the text. The bytes after the pair are a lookup-slot
// table (its first byte the slot count) followed by a character table, both
// in memory; every id up to two past the slot count is matched through a
// LookupTextMatcher, so offsets and lengths past the table and ids past the
// slots must raise AssertException, never read outside. Every block must go
// back to the region.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/Exceptions.h"
#include "base/MemoryRegion.h"
#include "cjk/checks/LookupTextMatcher.h"
#include "cjk/checks/TaggedRecord.h"
#include "cjk/checks/TextScanCursor.h"
#include "fuzz/FuzzSupport.h"
#include "text/UniString.h"
#include "text/charset/CharsetCodes.h"

using namespace QV;

namespace {

void Scan(ZBRL::Allocator* heap, const UniString& text, std::int32_t kind, std::uint64_t end) {
  TextScanCursor back(heap, 110, &text, kind, 0, end, 1);
  back.m_bDone = false;
  back.Advance();
  int steps = 0;
  while (back.CanAdvance() && !back.m_bDone) {
    if (back.m_usLookupText.GetCharLength() > 21) __builtin_trap();
    back.Advance();
    if (++steps > 4096) __builtin_trap();
  }
  TextScanCursor front(heap, back, 0);
  front.m_bDone = false;
  front.m_u64Front = 0;
  if (front.m_u64Back != 0) --front.m_u64Back;
  front.Advance();
  steps = 0;
  while (front.CanAdvance() && !front.m_bDone) {
    front.Advance();
    if (++steps > 4096) __builtin_trap();
  }
}

void Records(ZBRL::Allocator* heap, const UniString& text) {
  TaggedRecord record(heap);
  record.ParseAreaRecord(text);
  record.ParseStreetRecord(text);
  UniString out(heap);
  for (std::int32_t c = 0; c < 16; ++c) record.GetFieldForClass(out, c);
  record.GetA1(out);
  record.L2Equals(text);
  record.L3Matches(text);
  record.StreetEquals(text);
  UniString copy(heap, text);
  BanToDigits(9, copy);
}

void Tables(ZBRL::Allocator* heap, const UniString& candidate, const std::uint8_t* data,
            std::size_t size) {
  if (size == 0) return;
  const std::uint64_t slotCount = data[0] % 8;
  const std::size_t slotBytes = static_cast<std::size_t>(slotCount) * 8;
  if (size < 1 + slotBytes) return;
  // Aligned copies: the views read their elements in place.
  std::vector<LookupSlot> slots(slotCount);
  for (std::size_t i = 0; i < slotBytes; ++i) {
    reinterpret_cast<std::uint8_t*>(slots.data())[i] = data[1 + i];
  }
  std::vector<std::uint8_t> characters(data + 1 + slotBytes, data + size);
  LookupTextTables tables{};
  tables.database = DatabaseTables{heap, nullptr, nullptr};
  tables.searchSlots = ArrayView<LookupSlot>(nullptr, 0, slots.data(), 1, slotCount);
  tables.kindSlots = tables.searchSlots;
  tables.characters = ByteView(nullptr, 0, characters.data(), 0, characters.size());
  tables.charset = (data[0] & 0x80) ? kCharsetUtf8 : kCharsetLatin1;
  LookupTextMatcher matcher(heap, nullptr, &tables);
  for (std::uint32_t id = 0; id <= slotCount + 2; ++id) {
    RangeBuffer<StoredId> ids(heap, 1);
    ids.Append(StoredIdOf(id));
    try {
      matcher.MatchListL2(candidate, ids);
      matcher.MatchListL3(candidate, ids);
    } catch (const ZBRL::Exception::AssertException&) {
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2 || size > 4096) return 0;
  ZBRL::MemoryRegion heap = FuzzSupport::FreshHeap("CJK romanised fuzz");
  {
    std::vector<char16_t> units;
    std::size_t at = 2;
    for (; at + 1 < size; at += 2) {
      if (data[at] == 0xFF && data[at + 1] == 0xFF) break;
      const auto unit = static_cast<char16_t>(data[at] | (data[at + 1] << 8));
      units.push_back(unit == 0 ? u' ' : unit);
    }
    const UniString text = UniString::ConstructFromUnitsCountedWithAllocator(
        &heap, units.data(), static_cast<std::uint32_t>(units.size()));
    const std::int32_t kind = 4 + data[0] % 12;
    const std::uint64_t end = data[1] % (text.GetCharLength() + 1);
    Scan(&heap, text, kind, end);
    Records(&heap, text);
    if (at + 2 <= size) Tables(&heap, text, data + at + 2, size - at - 2);
  }
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}
