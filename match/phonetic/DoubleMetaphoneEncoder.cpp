// Double-metaphone encoders over raw arrays and over words read in place
// (see DoubleMetaphoneEncoder.h); the rules are in DoubleMetaphoneRules.h.

#include "match/phonetic/DoubleMetaphoneEncoder.h"

#include "match/phonetic/DoubleMetaphoneRules.h"

namespace QV {

// Writes the encoder's keys at their cursors, keeping them terminated.
template <typename Unit>
struct DoubleMetaphoneEncoder<Unit>::KeySink {
  // Held by reference, so an append through any sink moves the encoder's own cursors and counts; a
  // short-lived sink per call is enough.
  DoubleMetaphoneEncoder& e;
  // Separate from the encoder's m_alternateGiven: the rules set this one, and Encode copies it
  // back after the run.
  bool alternateGiven = false;

  bool PrimaryFull() const { return e.m_primaryCount >= 8; }
  bool AlternateFull() const { return e.m_alternateCount >= 8; }
  void AppendPrimary(unsigned char c) {
    // Stopping at 8 keeps the terminator written after the character at index 8 or below, the last
    // unit of a 9-unit buffer. The cursor must have been set by EmptyKeys; SetKeyBuffers alone
    // does not move it.
    if (e.m_primaryCount >= 8) return;
    *e.m_primaryCursor++ = c;
    *e.m_primaryCursor = 0;
    ++e.m_primaryCount;
  }
  void AppendAlternate(unsigned char c) {
    if (e.m_alternateCount >= 8) return;
    *e.m_alternateCursor++ = c;
    *e.m_alternateCursor = 0;
    ++e.m_alternateCount;
  }
};

template <typename Unit>
DoubleMetaphoneEncoder<Unit>::DoubleMetaphoneEncoder() = default;

template <typename Unit>
bool DoubleMetaphoneEncoder<Unit>::SetKeyBuffers(int mode, Unit* primary,
                                                 std::size_t primaryCapacity, Unit* alternate,
                                                 std::size_t alternateCapacity) {
  if (mode != 0 && primary != nullptr && alternate != nullptr &&
      primaryCapacity == kKeyCapacity && alternateCapacity == kKeyCapacity) {
    m_primaryBuffer = primary;
    m_alternateBuffer = alternate;
    return true;
  }
  m_primaryBuffer = m_primary;
  m_alternateBuffer = m_alternate;
  // Mode 0 and refused buffers both end on the inline keys; only the first counts as success.
  return mode == 0;
}

template <typename Unit>
void DoubleMetaphoneEncoder<Unit>::EmptyKeys() {
  // Never-selected buffers fall back to the inline keys rather than writing
  // through a null pointer.
  if (m_primaryBuffer == nullptr || m_alternateBuffer == nullptr) {
    m_primaryBuffer = m_primary;
    m_alternateBuffer = m_alternate;
  }
  m_primaryCount = 0;
  m_alternateCount = 0;
  for (std::size_t i = 0; i < kKeyCapacity; ++i) {
    m_primaryBuffer[i] = 0;
    m_alternateBuffer[i] = 0;
  }
  // Set after the fallback above, so the cursors point into the buffers that are really in use.
  m_primaryCursor = m_primaryBuffer;
  m_alternateCursor = m_alternateBuffer;
}

template <typename Unit>
void DoubleMetaphoneEncoder<Unit>::LoadWord(const Unit* word, std::size_t length) {
  // A null word is encoded as an empty one.
  if (word == nullptr) length = 0;
  const std::size_t n = length < kMaxWord ? length : kMaxWord;
  for (std::size_t i = 0; i < n; ++i) m_word[i] = word[i];
  // With n at most 63 the blank and the zero land at 64 or below, inside the 68 units. Units after
  // the zero are not cleared and may still hold an earlier word.
  m_word[n] = ' ';
  m_word[n + 1] = 0;
  m_wordLength = n;
}

template <typename Unit>
bool DoubleMetaphoneEncoder<Unit>::UnitIsOneOf(std::int32_t position, const char* set) const {
  // Compared as a whole number, not cut to a byte, so a wide unit such as 0x0141 does not pass for
  // 'A' (0x41).
  const std::uint32_t u = static_cast<std::uint32_t>(m_word[position]);
  for (std::size_t i = 0;; ++i) {
    const unsigned char c = static_cast<unsigned char>(set[i]);
    if (u == c) return true;
    if (c == 0) return false;
  }
}

template <typename Unit>
bool DoubleMetaphoneEncoder<Unit>::HasTextAt(std::int32_t position, std::int32_t n,
                                             const char* literal) const {
  if (literal == nullptr || literal[0] == 0) return false;
  for (std::int32_t i = 0; i < n; ++i) {
    if (static_cast<std::uint32_t>(m_word[position + i]) !=
        static_cast<unsigned char>(literal[i])) {
      return false;
    }
  }
  return true;
}

template <typename Unit>
bool DoubleMetaphoneEncoder<Unit>::HasAnyTextAt(std::int32_t position, std::int32_t n,
                                                const char* const* literals) const {
  // The last unit tested may be the trailing blank at m_wordLength. With SMITH loaded (length 5),
  // position 3 with n = 3 covers units 3 to 5 and is accepted, position 4 is refused. The 64-bit
  // sum can't overflow.
  if (position < 0 ||
      static_cast<std::int64_t>(position) + n - 1 > static_cast<std::int64_t>(m_wordLength)) {
    return false;
  }
  for (std::size_t k = 0; literals[k] != nullptr; ++k) {
    // With n = 0 one literal in the list is enough; an empty list still gives false.
    if (n == 0) return true;
    const char* l = literals[k];
    bool equal = true;
    for (std::int32_t i = 0; i < n && equal; ++i) {
      equal = static_cast<std::uint32_t>(m_word[position + i]) == static_cast<unsigned char>(l[i]);
    }
    if (equal) return true;
  }
  return false;
}

template <typename Unit>
void DoubleMetaphoneEncoder<Unit>::AddToKeys(char c) {
  KeySink sink{*this};
  sink.AppendPrimary(static_cast<unsigned char>(c));
  sink.AppendAlternate(static_cast<unsigned char>(c));
}

template <typename Unit>
void DoubleMetaphoneEncoder<Unit>::AddToKeys(char c, char alternate) {
  KeySink sink{*this};
  sink.AppendPrimary(static_cast<unsigned char>(c));
  // A full alternate key takes no character and leaves the flag as it was.
  if (m_alternateCount < 8) {
    m_alternateGiven = true;
    if (alternate != ' ') sink.AppendAlternate(static_cast<unsigned char>(alternate));
  }
}

template <typename Unit>
void DoubleMetaphoneEncoder<Unit>::AddTextToKeys(const char* text, const char* alternate) {
  KeySink sink{*this};
  for (std::size_t i = 0; text[i] != 0 && m_primaryCount < 8; ++i) {
    sink.AppendPrimary(static_cast<unsigned char>(text[i]));
  }
  // Leaves before the flag is touched, as the two-character AddToKeys does when the alternate key
  // is full.
  if (m_alternateCount >= 8) return;
  // Stays null when nothing is to be appended to the alternate key, which makes the last loop a
  // no-op.
  const char* taken = nullptr;
  if (alternate == nullptr) {
    taken = text;
  } else if (alternate[0] == 0) {
    if (text[0] != 0 && text[0] != ' ') taken = text;
  } else {
    m_alternateGiven = true;
    if (alternate[0] != ' ') taken = alternate;
  }
  for (std::size_t i = 0; taken != nullptr && taken[i] != 0 && m_alternateCount < 8; ++i) {
    sink.AppendAlternate(static_cast<unsigned char>(taken[i]));
  }
}

template <typename Unit>
void DoubleMetaphoneEncoder<Unit>::ResetKeys() {
  EmptyKeys();
  m_alternateGiven = false;
}

template <typename Unit>
bool DoubleMetaphoneEncoder<Unit>::Encode(const Unit* word, std::size_t length) {
  // The keys are emptied before the rules run, since the sink only appends at the cursors.
  EmptyKeys();
  m_alternateGiven = false;
  LoadWord(word, length);
  const std::size_t n = static_cast<std::size_t>(m_wordLength);

  KeySink sink{*this};
  // The closing space counts as real here because LoadWord has stored a blank at m_word[n].
  const DoubleMetaphoneRules::MetaphoneWord<Unit> w{m_word, static_cast<std::int64_t>(n), true};
  const bool ok = DoubleMetaphoneRules::Run(w, sink);
  m_alternateGiven = sink.alternateGiven;
  // A failure leaves the alternate key as built, even if no rule gave it a reading of its own.
  if (!ok) {
    m_wordLength = 0;
    return false;
  }
  // Without a reading of its own the alternate only repeats the primary, so it is dropped: BOB
  // builds PP in both keys and ends with an empty alternate. Zeroing the first unit is enough to
  // end the string.
  if (!m_alternateGiven) {
    m_alternateCount = 0;
    m_alternateCursor = m_alternateBuffer;
    m_alternateBuffer[0] = 0;
  }
  m_wordLength = 0;
  m_word[0] = 0;
  return true;
}

namespace {

template <typename Unit>
bool KeysEqual(const Unit* a, const Unit* b) {
  // Both keys must be terminated, as this loop has no other bound; two empty keys are equal.
  for (std::size_t i = 0;; ++i) {
    if (a[i] != b[i]) return false;
    if (a[i] == 0) return true;
  }
}

}  // namespace

template <typename Unit>
int DoubleMetaphoneEncoder<Unit>::Compare(const Unit* word1, std::size_t length1,
                                          const Unit* word2, std::size_t length2) {
  // The first word's keys live here so that encoding the second word into the inline keys can't
  // overwrite them.
  Unit primary1[kKeyCapacity];
  Unit alternate1[kKeyCapacity];
  SetKeyBuffers(1, primary1, kKeyCapacity, alternate1, kKeyCapacity);
  // Encode is virtual, so an override must also write into the selected buffers, or the arrays
  // compared below are never filled.
  if (!Encode(word1, length1)) {
    // The encoder must let go of the local arrays before returning, or its buffer pointers would
    // outlive them. Buffers the caller had selected earlier are deselected too.
    SetKeyBuffers(0, nullptr, 0, nullptr, 0);
    return 1;
  }
  SetKeyBuffers(0, nullptr, 0, nullptr, 0);
  if (!Encode(word2, length2)) return 1;
  if (KeysEqual<Unit>(primary1, m_primary)) return 4;
  if (KeysEqual<Unit>(primary1, m_alternate) || KeysEqual<Unit>(alternate1, m_primary)) return 3;
  // Two words without alternates both have an empty one; without these tests they would reach
  // level 2 for having nothing in common.
  if (alternate1[0] != 0 && m_alternate[0] != 0 && KeysEqual<Unit>(alternate1, m_alternate)) {
    return 2;
  }
  return 1;
}

namespace {

template <typename Unit>
struct InPlaceSink {
  MetaphoneKey<Unit>& primary;
  MetaphoneKey<Unit>& alternate;
  // A copy, unlike the two keys, so EncodeDoubleMetaphoneInPlace has to hand it back after the
  // run.
  bool alternateGiven;

  bool PrimaryFull() const { return primary.Full(); }
  bool AlternateFull() const { return alternate.Full(); }
  void AppendPrimary(unsigned char c) { primary.Append(c); }
  void AppendAlternate(unsigned char c) { alternate.Append(c); }
};

}  // namespace

template <typename Unit>
bool EncodeDoubleMetaphoneInPlace(const Unit* text, std::size_t length, MetaphoneKey<Unit>& primary,
                                  MetaphoneKey<Unit>& alternate, bool& alternateGiven) {
  if (text == nullptr) length = 0;
  // The flag starts from the caller's value: passed in as true, it would keep an alternate that no
  // rule gave.
  InPlaceSink<Unit> sink{primary, alternate, alternateGiven};
  // False because the space at index n is only virtual; the word is neither copied nor cut to 63
  // units.
  const DoubleMetaphoneRules::MetaphoneWord<Unit> w{text, static_cast<std::int64_t>(length), false};
  const bool ok = DoubleMetaphoneRules::Run(w, sink);
  alternateGiven = sink.alternateGiven;
  if (!ok) return false;
  if (!alternateGiven) alternate.count = 0;
  return true;
}

template <typename Unit>
int CompareDoubleMetaphoneInPlace(const Unit* text1, std::size_t length1, const Unit* text2,
                                  std::size_t length2) {
  if (text1 == nullptr || text2 == nullptr || length1 == 0 || length2 == 0) return 1;
  MetaphoneKey<Unit> p1, a1, p2, a2;
  bool f1 = false;
  bool f2 = false;
  EncodeDoubleMetaphoneInPlace(text1, length1, p1, a1, f1);
  // Tested before the second word is encoded, so an empty primary saves that work and two empty
  // primaries never count as equal.
  if (p1.Empty()) return 1;
  EncodeDoubleMetaphoneInPlace(text2, length2, p2, a2, f2);
  if (p2.Empty()) return 1;
  if (p1 == p2) return 4;
  // The flag keeps out an alternate without a reading of its own, which a failed encoding leaves
  // unemptied.
  if (f2 && p1 == a2) return 3;
  if (f1 && a1 == p2) return 3;
  // Both flags are needed, since two emptied alternates would otherwise compare equal.
  if (f1 && f2 && a1 == a2) return 2;
  return 1;
}

// The templates are defined in this .cpp, so other translation units can link only to the widths
// instantiated here; a new unit width needs its own line below.
#define QV_DOUBLE_METAPHONE_INSTANCES(Unit)                                                   \
  template class DoubleMetaphoneEncoder<Unit>;                                                \
  template bool EncodeDoubleMetaphoneInPlace<Unit>(const Unit*, std::size_t,                  \
                                                   MetaphoneKey<Unit>&, MetaphoneKey<Unit>&,  \
                                                   bool&);                                    \
  template int CompareDoubleMetaphoneInPlace<Unit>(const Unit*, std::size_t, const Unit*,     \
                                                   std::size_t);

QV_DOUBLE_METAPHONE_INSTANCES(std::uint8_t)
QV_DOUBLE_METAPHONE_INSTANCES(std::uint16_t)
QV_DOUBLE_METAPHONE_INSTANCES(std::uint32_t)

}  // namespace QV
