/*
 * Remembers yes/no answers about text segments, so that a repeated question costs a lookup instead
 * of a test. MakeKey packs the segment's extent, the store's unit count, its country and the test
 * into three words, or refuses. Find and Add then go the same way: first the direct place of a
 * one-token segment, then an open-addressed table with linear probing. An entry counts only while
 * its stamp equals m_generation, so Clear empties both stores by raising that number.
 */
#include "parse/SegmentTestMemo.h"

#include "parse/TextSegment.h"

namespace QV {
namespace {

constexpr std::uint64_t kMostField = 0xffffffffu;
constexpr std::size_t kFirstSlots = 256;  // a power of two

}  // namespace

// Inline: every question of a rule builds a key.
[[gnu::always_inline]] inline bool SegmentTestMemo::MakeKey(SegmentTest test, const TextSegment& s,
                                                           Key& key) {
  const Tokenizer* store = s.GetTokenizer();
  if (store == nullptr || s.OwnsMaps()) return false;
  const std::uint64_t fields[] = {s.GetStart(), s.GetCount(), s.GetUnitStart(), s.GetUnitCount(),
                                  s.GetTotalUnits()};
  // Each field gets 32 bits of a key word. A larger value would spill into its neighbour and make
  // two segments share a key, so such a segment is refused.
  for (std::uint64_t f : fields) {
    if (f > kMostField) return false;
  }
  const auto country = static_cast<std::uint32_t>(store->GetCountryIndex());
  // The country has the 24 bits between the unit count and the test, which sits at bit 56.
  if (country > 0xffffffu) return false;
  key.tokens = fields[0] | fields[1] << 32;
  key.units = fields[2] | fields[3] << 32;
  key.around = fields[4] | std::uint64_t{country} << 32 |
               std::uint64_t{static_cast<std::uint8_t>(test)} << 56;
  return true;
}

std::uint64_t SegmentTestMemo::HashOf(const Key& key) {
  std::uint64_t h = key.tokens * 0x9E3779B97F4A7C15ull;
  h ^= (h >> 31) ^ key.units * 0xC2B2AE3D27D4EB4Full;
  h ^= (h >> 29) ^ key.around * 0x165667B19E3779F9ull;
  return h ^ (h >> 32);
}

int SegmentTestMemo::Find(SegmentTest test, const TextSegment& s) const {
  Key key;
  if (m_used == 0 || !MakeKey(test, s, key)) return -1;
  if (HasTokenPlace(key) && !m_tokenPlaces.empty()) {
    const TokenPlace& p = m_tokenPlaces[TokenPlaceOf(key)];
    if (p.generation == m_generation && p.units == key.units && p.around == key.around) {
      return p.answer ? 1 : 0;
    }
  }
  if (m_slots.empty()) return -1;
  const std::size_t mask = m_slots.size() - 1;
  // The probe ends at the first slot of another generation. Add keeps at least half the slots
  // free, so there is one.
  for (std::size_t i = HashOf(key) & mask; m_slots[i].generation == m_generation;
       i = (i + 1) & mask) {
    if (m_slots[i].key == key) return m_slots[i].answer ? 1 : 0;
  }
  return -1;
}

void SegmentTestMemo::Add(SegmentTest test, const TextSegment& s, bool answer) {
  Key key;
  if (!MakeKey(test, s, key)) return;
  if (m_used >= kMostAnswers) Clear();
  if (HasTokenPlace(key)) {
    if (m_tokenPlaces.empty()) m_tokenPlaces.assign(kTokenPlaces * kTestCount, TokenPlace{});
    TokenPlace& p = m_tokenPlaces[TokenPlaceOf(key)];
    // Within a generation a filled place is never overwritten, so a key lives either here or in
    // the table, not in both.
    if (p.generation != m_generation) {
      p = TokenPlace{key.units, key.around, m_generation, answer};
      ++m_used;
      return;
    }
    if (p.units == key.units && p.around == key.around) return;
    // The place holds another key's answer: this one goes into the table.
  }
  if (m_slots.empty()) m_slots.assign(kFirstSlots, Slot{});
  // m_used also counts the token places, so the table may grow early but not late: 256 slots
  // double when m_used is 128, as 2 * 129 > 256.
  if (2 * (m_used + 1) > m_slots.size()) {
    // Twice the room, the answers in use placed again.
    std::vector<Slot> old(2 * m_slots.size(), Slot{});
    old.swap(m_slots);
    const std::size_t mask = m_slots.size() - 1;
    for (const Slot& slot : old) {
      if (slot.generation != m_generation) continue;
      std::size_t i = HashOf(slot.key) & mask;
      while (m_slots[i].generation == m_generation) i = (i + 1) & mask;
      m_slots[i] = slot;
    }
  }
  const std::size_t mask = m_slots.size() - 1;
  std::size_t i = HashOf(key) & mask;
  for (; m_slots[i].generation == m_generation; i = (i + 1) & mask) {
    if (m_slots[i].key == key) return;
  }
  m_slots[i] = Slot{key, m_generation, answer};
  ++m_used;
}

void SegmentTestMemo::Clear() {
  if (m_used == 0) return;
  m_used = 0;
  if (++m_generation == 0) {
    // The stamps wrapped: no old slot may look in use.
    for (Slot& slot : m_slots) slot.generation = 0;
    for (TokenPlace& place : m_tokenPlaces) place.generation = 0;
    m_generation = 1;
  }
}

void SegmentTestMemo::Swap(SegmentTestMemo& other) {
  m_slots.swap(other.m_slots);
  m_tokenPlaces.swap(other.m_tokenPlaces);
  std::swap(m_used, other.m_used);
  std::swap(m_generation, other.m_generation);
}

}  // namespace QV
