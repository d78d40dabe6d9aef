// KeyedLineTable: sizing, insertion and lookup.
#include "usa/KeyedLineTable.h"

#include <cstring>

#include "base/Hash.h"

namespace QV {

namespace {

// Hashes key bytes to a bucket and chains colliding keys through one slot array that stores
// positions instead of text. InitIndex must run first, since it sets the view, the mask and the
// zeroed slots; ScanLines then feeds line starts to Insert. Insert and Contains walk the same
// chain from the same hash, and SameKey settles a candidate by reading its bytes back through the
// view, which therefore has to outlive the table.
std::uint32_t KeyHash(const std::uint8_t* key, std::uint32_t length) {
  return ZBRL::JenkinsLookup2Hash(key, length, 0, false);
}

}  // namespace

void KeyedLineTable::InitIndex(const ByteView* view, std::uint64_t expected) {
  m_pKeyView = view;
  // The shifts below copy the top bit into every lower one, giving a mask of all ones: expected
  // 100 gives x 150, mask 255, 256 buckets and 384 slots. Expected 0 leaves mask 0, one bucket and
  // no overflow slot.
  const std::uint64_t x = expected + expected / 2;
  std::uint64_t mask = 0;
  if (x != 0) {
    mask = x;
    for (int shift = 1; shift < 64; shift <<= 1) mask |= mask >> shift;
  }
  if (mask > 0x3FFFFFFF) mask = 0x3FFFFFFF;  // slot indexes stay within 32 bits
  m_ui32Mask = static_cast<std::uint32_t>(mask);
  const std::uint64_t buckets = mask + 1;
  const std::uint64_t slots = buckets + buckets / 2;
  m_aSlots.Clear();
  m_aSlots.Reserve(slots);
  const KeyedLineSlot empty{0, 0, 0};
  for (std::uint64_t i = 0; i < slots; ++i) m_aSlots.Append(&empty);
  // Overflow slots start behind the buckets, so no link points to slot 0 and a next of 0 can mean
  // end of chain.
  m_ui32NextFree = static_cast<std::uint32_t>(buckets);
}

void KeyedLineTable::IndexLines(const ByteView& view, std::uint64_t size, ContextCache* cache,
                                std::uint32_t keyLength) {
  InitIndex(&view, (size + 89) / 90);
  ScanLines(view, size, cache, keyLength);
}

void KeyedLineTable::ScanLines(const ByteView& view, std::uint64_t size, ContextCache* cache,
                               std::uint32_t keyLength) {
  std::uint64_t position = 0;
  while (position < size) {
    std::uint64_t end = position;
    std::uint32_t characters = 0;
    while (end < size && characters < kMaxLineLength) {
      const std::uint8_t c = view.GetElement(cache, end++);
      if (c == '\n') break;
      if (c != '\r') ++characters;
    }
    // The length counts the line feed and carriage returns too.
    if (end - position < keyLength) return;
    Insert(position, keyLength);
    position = end;
  }
}

void KeyedLineTable::ReadKey(std::uint64_t position, std::uint32_t length,
                             std::uint8_t* out) const {
  m_pKeyView->CheckIndex(position);
  // Length must be at least 1 here, which Insert and Contains ensure, or the subtraction would
  // step before position.
  m_pKeyView->CheckIndex(position + length - 1);
  m_pKeyView->GetRange(nullptr, position, length, out);
}

bool KeyedLineTable::SameKey(const KeyedLineSlot& slot, const std::uint8_t* key,
                             std::uint32_t length) const {
  if (slot.length != length) return false;
  std::uint8_t stored[kMaxKeyLength];
  ReadKey(slot.position, length, stored);
  return std::memcmp(stored, key, length) == 0;
}

int KeyedLineTable::Insert(std::uint64_t position, std::uint32_t length) {
  // Tested before the read, because the key buffer has a fixed size and a slot stores a 32-bit
  // position.
  if (m_pKeyView == nullptr || m_aSlots.Count() == 0 || length == 0 ||
      length > kMaxKeyLength || position > 0xFFFFFFFFu) {
    return 0;
  }
  std::uint8_t key[kMaxKeyLength];
  ReadKey(position, length, key);
  std::uint32_t at = KeyHash(key, length) & m_ui32Mask;
  if (m_aSlots[at].length == 0) {
    m_aSlots[at] = KeyedLineSlot{static_cast<std::uint32_t>(position), length, 0};
    return 1;
  }
  while (true) {
    if (SameKey(m_aSlots[at], key, length)) return 0;
    // Leaves at on the last slot of the chain, where the new slot is linked below.
    if (m_aSlots[at].next == 0) break;
    at = m_aSlots[at].next;
  }
  if (m_ui32NextFree >= m_aSlots.Count()) {
    // The overflow area is used up: one more slot rather than a lost key.
    const KeyedLineSlot empty{0, 0, 0};
    m_aSlots.Append(&empty);
  }
  const std::uint32_t slot = m_ui32NextFree++;
  m_aSlots[slot] = KeyedLineSlot{static_cast<std::uint32_t>(position), length, 0};
  m_aSlots[at].next = slot;
  return 1;
}

int KeyedLineTable::Contains(const std::uint8_t* key, std::uint32_t length) const {
  if (m_pKeyView == nullptr || m_aSlots.Count() == 0 || length == 0 ||
      length > kMaxKeyLength || key == nullptr) {
    return 0;
  }
  std::uint32_t at = KeyHash(key, length) & m_ui32Mask;
  if (m_aSlots[at].length == 0) return 0;
  while (true) {
    // Slots of another length are passed over without reading the view.
    if (SameKey(m_aSlots[at], key, length)) return 1;
    if (m_aSlots[at].next == 0) return 0;
    at = m_aSlots[at].next;
  }
}

}  // namespace QV
