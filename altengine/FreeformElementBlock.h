// FreeformElementBlock: the numbered alternatives of one address element,
// with ten text slots each, a slot code, a match record per slot and an
// origin byte per alternative; and FreeformTextList, the numbered line texts
// of one kind of input line.
//
// Alternatives are numbered from 1 up to the block's fixed maximum (3 or 6).
// Alternative 0 is the empty default: asking for an alternative above the
// maximum (or a slot outside 0-9) yields alternative 0, slot 0, an empty
// text with a record that matches nothing. One append to a full block may
// still create alternative maximum + 1, which readers see as that empty
// default.
//
// Every text is stored unchanged; the store operations decide only whether
// it may be stored (IsStorableText: not empty after trimming, upper-casing,
// punctuation filtering and blank removal, and neither "TEST" nor
// "TIMEDDELIVERY") and where it goes. Refusals are reported by the false
// result only.
//
//     FreeformElementBlock streets(allocator, 6);
//     streets.AddAlternative(text, 1, true, 1, false);   // a new alternative
//     streets.StoreSlot(1, part, 0, 5, false);           // slot 5 of it
//     const UniString& main = streets.Text(1, 1);
//
// Thread-safety: a block belongs to one engine run.

#ifndef QV_ALTENGINE_FREEFORMELEMENTBLOCK_H
#define QV_ALTENGINE_FREEFORMELEMENTBLOCK_H

#include <cstdint>

#include "altengine/FreeformMatch.h"
#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

// The storable test of the store operations.
bool IsStorableText(const UniString& text);

class FreeformElementBlock {
 public:
  static constexpr std::uint64_t kStoredAlternatives = 8;
  static constexpr std::int32_t kSlots = 10;

  FreeformElementBlock(ZBRL::Allocator* allocator, std::uint64_t max);
  FreeformElementBlock(const FreeformElementBlock&) = delete;
  FreeformElementBlock& operator=(const FreeformElementBlock&) = delete;

  std::uint64_t Count() const { return m_ulCount; }
  std::uint64_t Max() const { return m_ulMax; }

  // The access rule: alternative a above the maximum, or a slot outside
  // 0-9, reads alternative 0, slot 0.
  const UniString& Text(std::uint64_t a, std::int32_t s) const;
  const FreeformMatch& Match(std::uint64_t a, std::int32_t s) const;
  FreeformMatch& MutableMatch(std::uint64_t a, std::int32_t s);
  std::int32_t SlotKind(std::uint64_t a, std::int32_t s) const;
  std::uint8_t Origin(std::uint64_t a) const;

  // Slot s of alternative a (a at most the maximum; the count grows by one
  // when a is above it). Unless unchecked, an empty or unstorable text is
  // refused. Writes the slot code s and the origin byte.
  bool StoreSlot(std::uint64_t a, const UniString& text, std::uint8_t origin, std::int32_t s,
                 bool unchecked);
  // Slot s of a new alternative after the last one. Unless unchecked, an
  // empty text is refused, and an unstorable one unless s is 2. With
  // `unique`, a text equal (same units) to slot s of an alternative in use is
  // refused. A count already above the maximum refuses.
  bool AddAlternative(const UniString& text, std::uint8_t origin, bool unique, std::int32_t s,
                      bool unchecked);
  // Slot s of the last alternative when that slot is empty, else a new one.
  bool FillOrAdd(const UniString& text, std::uint8_t origin, bool unique, std::int32_t s,
                 bool unchecked);
  // Slot 1 of alternative a, without any test (a from 1 to the maximum; any
  // other number is refused); the count becomes a when lower.
  bool PutMainText(std::uint64_t a, const UniString& text) { return PutText(a, 1, text); }
  // The same for slot s (code s, origin 1).
  bool PutText(std::uint64_t a, std::int32_t s, const UniString& text);

  bool StoreSlotChecked(std::uint64_t a, const UniString& text, std::uint8_t origin,
                        std::int32_t s) {
    return StoreSlot(a, text, origin, s, false);
  }
  bool SetSlotChecked(std::uint64_t a, const UniString& text, std::int32_t s) {
    return StoreSlot(a, text, 0, s, false);
  }
  bool StoreMainText(std::uint64_t a, const UniString& text, bool unchecked) {
    return StoreSlot(a, text, 1, 1, unchecked);
  }
  bool AddAlternativeChecked(const UniString& text, bool unique, std::int32_t s) {
    return AddAlternative(text, 1, unique, s, false);
  }
  bool FillOrAddPlain(const UniString& text, std::int32_t s) {
    return FillOrAdd(text, 0, false, s, false);
  }
  bool FillOrAddSlot2(const UniString& text) { return FillOrAdd(text, 1, false, 2, false); }

  // Sets the count (at most the maximum + 1) after a pass that rewrote the
  // alternatives itself.
  void SetCount(std::uint64_t n) { m_ulCount = n <= m_ulMax + 1 ? n : m_ulMax + 1; }
  // Prepares the match record of slot s of alternative a when it is still
  // unset (a negative score): flag bytes 0-10 cleared, byte 11 set, the
  // numbers 0. Nothing for an alternative above the maximum.
  void PrepareUnsetMatch(std::uint64_t a, std::int32_t s);
  // Empties slots 0-8 of the last alternative in use and lowers the count.
  void RemoveLastAlternative();
  // Removes alternative a (1 to the count): the later alternatives move down
  // one number, and the last one is emptied as RemoveLastAlternative does.
  void RemoveAlternative(std::uint64_t a);
  // Empties slots 0-8 of alternatives 0-6; the count becomes 0.
  void ClearAlternatives();

  // The text of a slot for in-place edits by the engine's own passes (a slot
  // reached through the access rule is alternative 0, slot 0, which the
  // caller must not fill).
  UniString& MutableText(std::uint64_t a, std::int32_t s);

 private:
  static bool InRange(std::uint64_t a, std::int32_t s);
  void EmptySlot(std::uint64_t a, std::int32_t s);

  std::uint64_t m_ulCount = 0;
  std::uint64_t m_ulMax;
  UniString m_aAlternatives[kStoredAlternatives][kSlots];
  std::int32_t m_ai32SlotKind[kStoredAlternatives][kSlots] = {};
  FreeformMatch m_aMatches[kStoredAlternatives][kSlots] = {};
  std::uint8_t m_au8Origin[kStoredAlternatives] = {1, 1, 1, 1, 1, 1, 1, 1};
};

class FreeformTextList {
 public:
  static constexpr std::uint64_t kStoredTexts = 20;

  FreeformTextList(ZBRL::Allocator* allocator, std::uint64_t max);
  FreeformTextList(const FreeformTextList&) = delete;
  FreeformTextList& operator=(const FreeformTextList&) = delete;

  std::uint64_t Count() const { return m_ulCount; }
  std::uint64_t Max() const { return m_ulMax; }
  // Text n (1 to the count); text 0 (empty) for any other number.
  const UniString& Text(std::uint64_t n) const;
  std::int32_t Code(std::uint64_t n) const;
  UniString& MutableText(std::uint64_t n);
  // Refused when the list is full; otherwise text count + 1.
  bool Append(const UniString& text, std::int32_t code);
  // Removes the last text (empties it; the count drops by one).
  void RemoveLast();

 private:
  std::uint64_t m_ulCount = 0;
  std::uint64_t m_ulMax;
  UniString m_aTexts[kStoredTexts];
  std::int32_t m_ai32Codes[kStoredTexts] = {};
  FreeformMatch m_aMatches[kStoredTexts] = {};
};

}  // namespace QV

#endif  // QV_ALTENGINE_FREEFORMELEMENTBLOCK_H
