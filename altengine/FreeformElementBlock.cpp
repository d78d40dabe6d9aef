// The element block and text list of the alternative engine: construction,
// the access rule and the store operations.

#include "altengine/FreeformElementBlock.h"

#include <new>

#include "altengine/FreeformText.h"

namespace QV {

namespace {

// Rebuilds a default-constructed (empty, inline) string on `allocator`.
void PlaceOn(UniString& s, ZBRL::Allocator* allocator) {
  // Array members can only be default-constructed here, so each string is ended and built again at
  // the same address with the allocator.
  s.~UniString();
  new (&s) UniString(allocator);
}

void AssignText(UniString& slot, const UniString& text) {
  // A caller may pass a reference obtained from this same slot; the text is then already in place.
  if (&slot == &text) return;
  slot.AssignOrClear(text);
}

}  // namespace

bool IsStorableText(const UniString& text) {
  if (text.IsEmpty()) return false;
  // All cleaning happens on a copy, so the caller's text keeps its form. "Timed Delivery" becomes
  // "TIMEDDELIVERY" and is refused; a text of punctuation alone becomes empty and is refused too.
  UniString copy(text);
  copy.TrimIfSpaced();
  UpperIfLower(copy);
  copy.ApplyFilterPass(0);
  if ((copy.GetClassFlags() & CC_SPACE) != 0) copy.RemoveCodePoint(0x20);
  return !copy.IsEmpty() && !copy.EqualsAscii("TEST") && !copy.EqualsAscii("TIMEDDELIVERY");
}

FreeformElementBlock::FreeformElementBlock(ZBRL::Allocator* allocator, std::uint64_t max)
    : m_ulMax(max) {
  for (auto& alternative : m_aAlternatives) {
    for (auto& slot : alternative) PlaceOn(slot, allocator);
  }
}

bool FreeformElementBlock::InRange(std::uint64_t a, std::int32_t s) {
  return a < kStoredAlternatives && s >= 0 && s < kSlots;
}

const UniString& FreeformElementBlock::Text(std::uint64_t a, std::int32_t s) const {
  if (a > m_ulMax || !InRange(a, s)) return m_aAlternatives[0][0];
  return m_aAlternatives[a][s];
}

const FreeformMatch& FreeformElementBlock::Match(std::uint64_t a, std::int32_t s) const {
  if (a > m_ulMax || !InRange(a, s)) return m_aMatches[0][0];
  return m_aMatches[a][s];
}

FreeformMatch& FreeformElementBlock::MutableMatch(std::uint64_t a, std::int32_t s) {
  // An out-of-range request hands out the shared default record. Writing to it would change what
  // every later out-of-range read returns, so callers must check the range before they write.
  if (a > m_ulMax || !InRange(a, s)) return m_aMatches[0][0];
  return m_aMatches[a][s];
}

std::int32_t FreeformElementBlock::SlotKind(std::uint64_t a, std::int32_t s) const {
  if (a > m_ulMax || !InRange(a, s)) return m_ai32SlotKind[0][0];
  return m_ai32SlotKind[a][s];
}

std::uint8_t FreeformElementBlock::Origin(std::uint64_t a) const {
  return a > m_ulMax || a >= kStoredAlternatives ? m_au8Origin[0] : m_au8Origin[a];
}

UniString& FreeformElementBlock::MutableText(std::uint64_t a, std::int32_t s) {
  if (a > m_ulMax || !InRange(a, s)) return m_aAlternatives[0][0];
  return m_aAlternatives[a][s];
}

bool FreeformElementBlock::StoreSlot(std::uint64_t a, const UniString& text,
                                     std::uint8_t origin, std::int32_t s, bool unchecked) {
  if (!unchecked && !IsStorableText(text)) return false;
  if (a > m_ulMax || !InRange(a, s)) return false;
  if (a > m_ulCount) ++m_ulCount;
  AssignText(m_aAlternatives[a][s], text);
  m_ai32SlotKind[a][s] = s;
  m_au8Origin[a] = origin;
  return true;
}

bool FreeformElementBlock::AddAlternative(const UniString& text, std::uint8_t origin,
                                          bool unique, std::int32_t s, bool unchecked) {
  if (s < 0 || s >= kSlots) return false;
  if (!unchecked) {
    if (text.IsEmpty()) return false;
    // The exemption of slot 2 holds on this path only; when FillOrAdd goes through StoreSlot, slot
    // 2 is tested like the others.
    if (s != 2 && !IsStorableText(text)) return false;
  }
  // A count equal to the maximum still passes. With a maximum of 6 the new alternative is number
  // 7, the last row of the 8 stored.
  if (m_ulCount > m_ulMax) return false;
  if (unique) {
    for (std::uint64_t a = 1; a <= m_ulCount; ++a) {
      if (HaveSameUnits(m_aAlternatives[a][s], text)) return false;
    }
  }
  const std::uint64_t n = ++m_ulCount;
  AssignText(m_aAlternatives[n][s], text);
  m_ai32SlotKind[n][s] = s;
  m_au8Origin[n] = origin;
  return true;
}

bool FreeformElementBlock::FillOrAdd(const UniString& text, std::uint8_t origin, bool unique,
                                     std::int32_t s, bool unchecked) {
  // The fill path ignores `unique`, since no alternative is added. A count of maximum + 1 fails
  // this condition and is then refused by AddAlternative.
  if (m_ulCount >= 1 && m_ulCount <= m_ulMax && InRange(m_ulCount, s) &&
      m_aAlternatives[m_ulCount][s].IsEmpty()) {
    return StoreSlot(m_ulCount, text, origin, s, unchecked);
  }
  return AddAlternative(text, origin, unique, s, unchecked);
}

bool FreeformElementBlock::PutText(std::uint64_t a, std::int32_t s, const UniString& text) {
  // Alternative 0 is refused because it serves as the empty default for out-of-range reads.
  if (a == 0 || a > m_ulMax || !InRange(a, s)) return false;
  AssignText(m_aAlternatives[a][s], text);
  m_ai32SlotKind[a][s] = s;
  // The count jumps straight to a: with a count of 1, writing alternative 4 makes it 4, and
  // alternatives 2 and 3 count as in use even if nothing was put there.
  if (a > m_ulCount) m_ulCount = a;
  m_au8Origin[a] = 1;
  return true;
}

void FreeformElementBlock::PrepareUnsetMatch(std::uint64_t a, std::int32_t s) {
  // A score of 0 or more means the record is already in use, so it is left as it is.
  if (a == 0 || a > m_ulMax || !InRange(a, s) || m_aMatches[a][s].m_i32Score >= 0) return;
  m_aMatches[a][s] = FreeformMatch{};
  m_aMatches[a][s].m_bFlag11 = 1;
}

// Does no range check of its own, so callers must pass valid indexes. The slot code and the origin
// byte stay unchanged.
void FreeformElementBlock::EmptySlot(std::uint64_t a, std::int32_t s) {
  m_aAlternatives[a][s].TruncateTo(0);
  m_aMatches[a][s].ResetToProbeEmpty();
}

void FreeformElementBlock::RemoveLastAlternative() {
  if (m_ulCount == 0) return;
  if (m_ulCount < kStoredAlternatives) {
    for (std::int32_t s = 0; s <= 8; ++s) EmptySlot(m_ulCount, s);
  }
  --m_ulCount;
}

void FreeformElementBlock::RemoveAlternative(std::uint64_t a) {
  if (a == 0 || a > m_ulCount) return;
  const std::uint64_t last = m_ulCount < kStoredAlternatives ? m_ulCount : kStoredAlternatives - 1;
  // Runs upwards so that each row is read before it is overwritten. Removing 2 of 4 copies 3 to 2
  // and 4 to 3; RemoveLastAlternative then empties 4 and sets the count to 3.
  for (std::uint64_t b = a; b < last; ++b) {
    for (std::int32_t s = 0; s < kSlots; ++s) {
      m_aAlternatives[b][s].AssignOrClear(m_aAlternatives[b + 1][s]);
      m_ai32SlotKind[b][s] = m_ai32SlotKind[b + 1][s];
      m_aMatches[b][s] = m_aMatches[b + 1][s];
    }
    m_au8Origin[b] = m_au8Origin[b + 1];
  }
  RemoveLastAlternative();
}

void FreeformElementBlock::ClearAlternatives() {
  // Starts at 0 so that the default slot is emptied as well.
  for (std::uint64_t a = 0; a <= 6; ++a) {
    for (std::int32_t s = 0; s <= 8; ++s) EmptySlot(a, s);
  }
  m_ulCount = 0;
}

FreeformTextList::FreeformTextList(ZBRL::Allocator* allocator, std::uint64_t max)
    : m_ulMax(max) {
  for (auto& text : m_aTexts) PlaceOn(text, allocator);
}

const UniString& FreeformTextList::Text(std::uint64_t n) const {
  // The list checks against its count, whereas the block checks against its maximum. A text beyond
  // the last one therefore reads as text 0, which Append never fills.
  return n >= 1 && n <= m_ulCount ? m_aTexts[n] : m_aTexts[0];
}

std::int32_t FreeformTextList::Code(std::uint64_t n) const {
  return n >= 1 && n <= m_ulCount ? m_ai32Codes[n] : 0;
}

UniString& FreeformTextList::MutableText(std::uint64_t n) {
  return n >= 1 && n <= m_ulCount ? m_aTexts[n] : m_aTexts[0];
}

bool FreeformTextList::Append(const UniString& text, std::int32_t code) {
  // Two limits apply: the list's own maximum and the array, whose entry 0 is reserved. With 20
  // stored texts the highest usable number is 19.
  if (m_ulCount >= m_ulMax || m_ulCount + 1 >= kStoredTexts) return false;
  const std::uint64_t n = ++m_ulCount;
  m_aTexts[n].AssignOrClear(text);
  m_ai32Codes[n] = code;
  return true;
}

void FreeformTextList::RemoveLast() {
  if (m_ulCount == 0) return;
  m_aTexts[m_ulCount].TruncateTo(0);
  m_ai32Codes[m_ulCount] = 0;
  --m_ulCount;
}

}  // namespace QV
