// Hash functions over the characters of a UniString.

#include "text/TextHash.h"

#include "base/HashCore.h"
#include "text/UniString.h"

namespace QV {

namespace {

// Reads a string's characters one by one from a unit offset: a unit, or a
// surrogate pair combined when the string holds pairs. Past the end it
// answers 0 and stays there.
class CharacterReader {
 public:
  CharacterReader(const UniString& text, std::uint32_t unitOffset)
      : m_units(text.GetUnits()),
        m_end(text.GetUnitLength()),
        m_position(unitOffset),
        m_pairs(text.HasSurrogates()) {}

  std::uint32_t Next() {
    if (m_position >= m_end) return 0;
    std::uint32_t u = m_units[m_position++];
    if (m_pairs && IsHighSurrogate(u) && m_position < m_end &&
        IsLowSurrogate(m_units[m_position])) {
      u = CombineSurrogates(u, m_units[m_position++]);
    }
    return u;
  }

 private:
  const char16_t* m_units;
  std::uint32_t m_end;
  std::uint32_t m_position;
  bool m_pairs;
};

// Word of two consecutive characters of a range: the first plus the second
// shifted left 16, modulo 2^32.
std::uint32_t NextWord(CharacterReader& reader) {
  const std::uint32_t first = reader.Next();
  return first + (reader.Next() << 16);
}

}  // namespace

std::uint32_t PearsonHash16OfText(const UniString& text) {
  CharacterReader reader(text, 0);
  return ZBRL::PearsonHash16Over([&] { return static_cast<std::uint8_t>(reader.Next()); },
                                 text.GetCharLength());
}

std::uint32_t JenkinsLookup2HashOfText(const UniString& text, std::uint32_t seed) {
  CharacterReader reader(text, 0);
  const std::uint16_t length = static_cast<std::uint16_t>(text.GetCharLength());
  return ZBRL::JenkinsLookup2Over([&] { return static_cast<std::uint8_t>(reader.Next()); },
                                  length, length, seed);
}

void BlockHash256OfText(const UniString& text, std::uint32_t state[8]) {
  CharacterReader reader(text, 0);
  ZBRL::BlockHash256Over([&] { return static_cast<std::uint8_t>(reader.Next()); },
                         text.GetCharLength(), state);
}

std::uint32_t JenkinsLookup2HashOfRange(const UniString& text, std::uint64_t first,
                                        std::uint16_t count, std::uint32_t seed) {
  const std::uint32_t start =
      first < text.GetCharLength() ? text.UnitOffsetOf(static_cast<std::int32_t>(first))
                                   : text.GetUnitLength();
  CharacterReader reader(text, start);
  const std::uint16_t keyLength = static_cast<std::uint16_t>(2u * count);
  std::uint32_t a = ZBRL::kLookup2GoldenRatio;
  std::uint32_t b = ZBRL::kLookup2GoldenRatio;
  std::uint32_t c = seed;
  std::uint32_t remaining = count;
  while (remaining >= 6) {
    a += NextWord(reader);
    b += NextWord(reader);
    c += NextWord(reader);
    ZBRL::Lookup2Mix(a, b, c);
    remaining -= 6;
  }
  c += keyLength;
  // Tail of 0..5 characters: 0 and 1 into a, 2 and 3 into b, 4 into c from
  // bit 8 up (bits 0..7 of c hold the length).
  for (std::uint32_t j = 0; j < remaining; ++j) {
    const std::uint32_t ch = reader.Next();
    switch (j) {
      case 0: a += ch; break;
      case 1: a += ch << 16; break;
      case 2: b += ch; break;
      case 3: b += ch << 16; break;
      default: c += ch << 8; break;
    }
  }
  ZBRL::Lookup2Mix(a, b, c);
  return c;
}

}  // namespace QV
