// KeyedLineTable: a hash index over the lines of a reference text table
// whose lines begin with a fixed-width key; it answers whether a key occurs
// as the beginning of some line. Keys are not copied: the index holds their
// positions in the table file and every comparison reads the key bytes back
// (from the preloaded copy, or through ReadDatabaseBlock without a cache).
//
//     KeyedLineTable index(allocator);
//     index.InitIndex(&view, (fileSize + 89) / 90);
//     index.Insert(lineStart, 41);
//     if (index.Contains(key, 41)) ...
//
// Hash: Jenkins' lookup2 with initial value 0 over the first min(length, 28)
// bytes, the full length mixed in; bucket = hash AND mask. A slot is 12
// bytes {position, length (0: empty bucket), next (0: end of chain)}; slots
// 0 to mask are the buckets, the ones behind them the overflow area. When
// the overflow area is used up the slot array grows by one slot, so no key
// is ever dropped. Keys are at most 1,024 bytes.
//
// Failures: reading outside the view raises AssertException ("kstIndex >=
// m_kstStartIndex", "kstIndex - m_kstStartIndex < m_kstArraySize"); a
// refused allocation OutOfMemoryException; read errors FileException.
//
// Thread-safety: filled once during set-up, then read by any number of
// threads.

#ifndef QV_USA_KEYEDLINETABLE_H
#define QV_USA_KEYEDLINETABLE_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"
#include "refdata/ArrayView.h"

namespace QV {

struct KeyedLineSlot {
  std::uint32_t position;
  std::uint32_t length;
  std::uint32_t next;
};

class KeyedLineTable {
 public:
  static constexpr std::uint32_t kMaxKeyLength = 1024;
  static constexpr std::uint32_t kMaxLineLength = 1024;

  // Growth mode 1, no slots, mask 0, next free 0, no views.
  explicit KeyedLineTable(ZBRL::Allocator* allocator) : m_aSlots(allocator, 1) {}

  KeyedLineTable(const KeyedLineTable&) = delete;
  KeyedLineTable& operator=(const KeyedLineTable&) = delete;

  // Binds the key view and sizes the slots for `expected` keys: buckets =
  // the smallest power of two above expected + expected / 2, plus half as
  // many overflow slots, all zeroed.
  void InitIndex(const ByteView* view, std::uint64_t expected);
  // 1 when the key at that file position was entered, 0 when an equal key is
  // already indexed (or the key cannot be one: length 0, over 1,024 bytes,
  // a position beyond 32 bits, no view).
  int Insert(std::uint64_t position, std::uint32_t length);
  // 1 when a key of that length and those bytes is indexed, else 0.
  int Contains(const std::uint8_t* key, std::uint32_t length) const;
  // Sizes the index for a table file of `size` bytes (one expected key per
  // 90 bytes) and scans its lines (ScanLines).
  void IndexLines(const ByteView& view, std::uint64_t size, ContextCache* cache,
                  std::uint32_t keyLength);
  // Enters the first `keyLength` bytes of each line of the view's `size`
  // bytes: a line runs up to and including its line feed, or to 1,024
  // characters other than carriage returns, or to the end of the file; the
  // first line shorter than the key ends the scan.
  void ScanLines(const ByteView& view, std::uint64_t size, ContextCache* cache,
                 std::uint32_t keyLength);

  std::uint32_t Mask() const { return m_ui32Mask; }
  std::uint64_t SlotCount() const { return m_aSlots.Count(); }

  const ByteView* m_pKeyView = nullptr;
  ZBRL::GrowableBuffer<KeyedLineSlot> m_aSlots;
  std::uint32_t m_ui32Mask = 0;
  std::uint32_t m_ui32NextFree = 0;
  // The owner's view of the same table; null when the table file is missing.
  const ByteView* m_pTableView = nullptr;

 private:
  // Reads `length` bytes at `position` of the key view into `out`.
  void ReadKey(std::uint64_t position, std::uint32_t length, std::uint8_t* out) const;
  bool SameKey(const KeyedLineSlot& slot, const std::uint8_t* key, std::uint32_t length) const;
};

}  // namespace QV

#endif  // QV_USA_KEYEDLINETABLE_H
