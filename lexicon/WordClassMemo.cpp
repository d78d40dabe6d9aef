// The memo of the built-in word-class lookup.

#include "lexicon/WordClassMemo.h"

#include <cstring>

namespace QV {

// Remembers lookup answers in a table where each hash has exactly one possible slot. Find hashes
// the word as the caller wrote it, probes under the requested switch and then under the other, and
// on a hit rewrites the word to its stored form. Add files an answer under the same hash, so it
// needs the units as they were before normalisation.
std::uint64_t WordClassMemo::HashOf(const char16_t* units, std::uint32_t length,
                                    std::int32_t country) {
  std::uint64_t h = 0xCBF29CE484222325ull ^
                    (static_cast<std::uint64_t>(static_cast<std::uint32_t>(country)) << 1);
  for (std::uint32_t i = 0; i < length; ++i) {
    h ^= units[i];
    h *= 0x100000001B3ull;
  }
  // The slot index uses only the low ten bits, so the high bits are folded down into them.
  return h ^ (h >> 29);
}

std::uint64_t WordClassMemo::WithSwitch(std::uint64_t hash, bool normalise) {
  // Odd, so the two switches of a word pick different slots.
  return normalise ? hash ^ 0x9E3779B97F4A7C15ull : hash;
}

const WordClassMemo::Slot* WordClassMemo::Lookup(std::uint64_t hash, const char16_t* units,
                                                 std::uint32_t length, std::int32_t country,
                                                 bool normalise) const {
  const Slot& s = m_slots[hash & (kSlots - 1)];
  // Different words can share a slot, and even a full hash, so the switch, country, length and
  // units must match too. A mismatch is just a miss.
  if (s.used == 0 || s.hash != hash || s.country != country ||
      s.normalise != (normalise ? 1 : 0) || s.length != length ||
      (length > 0 && std::memcmp(s.units, units, sizeof(char16_t) * length) != 0)) {
    return nullptr;
  }
  return &s;
}

bool WordClassMemo::Find(UniString& word, std::int32_t country, bool normalise,
                         std::uint32_t& flags, std::uint32_t& entry) const {
  const std::uint32_t length = word.GetUnitLength();
  if (length > kWordClassMemoUnits) return false;
  const char16_t* units = word.GetUnits();
  // Hashed without the switch, so both probes below reuse the one pass over the units.
  const std::uint64_t hash = HashOf(units, length, country);
  const Slot* found = Lookup(WithSwitch(hash, normalise), units, length, country, normalise);
  if (found == nullptr) {
    // The same word asked with the other switch serves when its form did
    // not depend on the switch.
    found = Lookup(WithSwitch(hash, !normalise), units, length, country, !normalise);
    if (found == nullptr || found->alike == 0) return false;
  }
  const Slot& s = *found;
  // A word already in its normalised form is left alone, which saves the assignment.
  if (s.formLength != length ||
      (length > 0 && std::memcmp(s.form, units, sizeof(char16_t) * length) != 0)) {
    word.AssignUnits(s.form, s.formLength);
  }
  flags = s.flags;
  entry = s.entry;
  return true;
}

void WordClassMemo::Add(const char16_t* units, std::uint32_t length, std::int32_t country,
                        bool normalise, bool alike, const UniString& normalised,
                        std::uint32_t flags, std::uint32_t entry) {
  const std::uint32_t formLength = normalised.GetUnitLength();
  // The slot arrays hold 32 units. Returning before any write keeps the slot's earlier answer
  // whole.
  if (length > kWordClassMemoUnits || formLength > kWordClassMemoUnits) return;
  const std::uint64_t hash = WithSwitch(HashOf(units, length, country), normalise);
  Slot& s = m_slots[hash & (kSlots - 1)];
  s.hash = hash;
  s.country = country;
  s.flags = flags;
  s.entry = entry;
  s.used = 1;
  s.normalise = normalise ? 1 : 0;
  s.alike = alike ? 1 : 0;
  s.length = static_cast<std::uint8_t>(length);
  s.formLength = static_cast<std::uint8_t>(formLength);
  // Units past `length` may remain from an earlier word; they do no harm because comparisons stop
  // at the stored length.
  if (length > 0) std::memcpy(s.units, units, sizeof(char16_t) * length);
  if (formLength > 0) std::memcpy(s.form, normalised.GetUnits(), sizeof(char16_t) * formLength);
}

}  // namespace QV
