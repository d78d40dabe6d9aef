// StreetSignatureVariants: base-36 digits of the street signature and the
// signatures one edit away.

#include "processors/countries/australia_dedicated/StreetSignatureVariants.h"

#include <cstring>

#include "processors/countries/australia_dedicated/AusSignatureTables.h"

namespace QV {

namespace {

// Key positions of the signature.
constexpr std::int32_t kLengthAt = 4;
constexpr std::int32_t kFirstLetterAt = 5;
// The first of three consecutive positions, 6 to 8, which is why a full signature needs a key of
// at least nine characters.
constexpr std::int32_t kCountsAt = 6;

}  // namespace

// '7' gives 7 and 'C' gives 12. A lower-case letter gives 0, which callers can't tell from a real
// '0'.
std::int32_t StreetSignatureVariants::DecodeBase36Digit(std::uint32_t character) {
  if (character >= '1' && character <= '9') return static_cast<std::int32_t>(character - '0');
  if (character >= 'A' && character <= 'Z') return static_cast<std::int32_t>(character - 'A') + 10;
  return 0;
}

UniString StreetSignatureVariants::EncodeBase36Digit(std::int32_t value) const {
  UniString digit(m_usKey.GetAllocator());
  // The cast turns -1 into 4294967295, so one upper bound also catches negative values.
  // BuildVariantKey treats such values differently and writes '0'.
  const std::uint32_t v = static_cast<std::uint32_t>(value);
  if (v <= 9) {
    digit.AppendCodePoint('0' + v);
  } else if (v <= 35) {
    digit.AppendAscii(s_akusBase36Letters[v - 10]);
  }
  return digit;
}

void StreetSignatureVariants::SetKey(const UniString& key) {
  // The lengths must be compared first, since memcmp reads that many two-byte units from both
  // texts. An equal key keeps the tuples already computed.
  if (key.GetUnitLength() == m_usKey.GetUnitLength() &&
      std::memcmp(key.GetUnits(), m_usKey.GetUnits(), 2u * key.GetUnitLength()) == 0) {
    return;
  }
  m_usKey.AssignOrClear(key);
  Parse();
}

void StreetSignatureVariants::Parse() {
  // A shorter key leaves the tuples as they were; BuildVariantKey then returns empty text because
  // it checks the same length.
  if (m_usKey.GetCharLength() < 9) return;
  const std::uint32_t first = m_usKey.CodePointAt(kFirstLetterAt);
  m_i32FirstLetterGroup = 0;
  for (int g = 1; g <= 3; ++g) {
    // strchr would find the terminator for 0 and compares only the low byte: 0x141 would pass for
    // 'A' without the ASCII bound.
    if (first != 0 && first < 0x80 &&
        std::strchr(s_akusLetterGroups[g], static_cast<int>(first)) != nullptr) {
      m_i32FirstLetterGroup = g;
      break;
    }
  }
  const std::int32_t tuple[4] = {DecodeBase36Digit(m_usKey.CodePointAt(kLengthAt)),
                                 DecodeBase36Digit(m_usKey.CodePointAt(kCountsAt)),
                                 DecodeBase36Digit(m_usKey.CodePointAt(kCountsAt + 1)),
                                 DecodeBase36Digit(m_usKey.CodePointAt(kCountsAt + 2))};
  if (m_ui32Count != 0 && std::memcmp(tuple, m_aVariants[0], sizeof tuple) == 0) return;
  std::memcpy(m_aVariants[0], tuple, sizeof tuple);
  // Expand does nothing once there is more than one tuple, so the count has to go back to 1 first.
  m_ui32Count = 1;
  Expand();
}

// Keeps the tuples distinct. Expand makes at most 14 neighbours, 4 inserted, 4 dropped and 6
// replaced, so with the own tuple 15 of the 20 places are used.
void StreetSignatureVariants::AddVariant(std::int32_t l, std::int32_t c1, std::int32_t c2,
                                         std::int32_t c3) {
  const std::int32_t tuple[4] = {l, c1, c2, c3};
  for (std::uint32_t i = 0; i < m_ui32Count; ++i) {
    if (std::memcmp(tuple, m_aVariants[i], sizeof tuple) == 0) return;
  }
  if (m_ui32Count >= kMaxVariants) return;
  std::memcpy(m_aVariants[m_ui32Count++], tuple, sizeof tuple);
}

void StreetSignatureVariants::Expand() {
  if (m_usKey.IsEmpty() || m_ui32Count > 1) return;
  const std::int32_t l = m_aVariants[0][0];
  if (l == 0) return;
  const std::int32_t a = m_aVariants[0][1];
  const std::int32_t b = m_aVariants[0][2];
  const std::int32_t c = m_aVariants[0][3];
  const std::int32_t counts[4] = {0, a, b, c};
  // A count may drop unless its only letter is the first letter.
  auto mayDrop = [&](int g) {
    // BuildVariantKey keeps the first letter, so its group must still count at least one: with
    // first letter group 1, a count of 1 there can't drop, but 2 can.
    return counts[g] >= 1 && !(counts[g] == 1 && m_i32FirstLetterGroup == g);
  };
  if (m_ui32Count == 0) m_ui32Count = 1;
  // The counts stay the same here and in the matching l - 1 case, for a letter that belongs to
  // none of the three groups.
  AddVariant(l + 1, a, b, c);
  AddVariant(l + 1, a + 1, b, c);
  AddVariant(l + 1, a, b + 1, c);
  AddVariant(l + 1, a, b, c + 1);
  AddVariant(l - 1, a, b, c);
  if (mayDrop(1)) AddVariant(l - 1, a - 1, b, c);
  if (mayDrop(2)) AddVariant(l - 1, a, b - 1, c);
  if (mayDrop(3)) AddVariant(l - 1, a, b, c - 1);
  if (mayDrop(1)) {
    // A replaced letter keeps the length and moves one count between groups: (5, 2, 3, 0) gives
    // (5, 1, 4, 0) and (5, 1, 3, 1).
    AddVariant(l, a - 1, b + 1, c);
    AddVariant(l, a - 1, b, c + 1);
  }
  if (mayDrop(2)) {
    AddVariant(l, a + 1, b - 1, c);
    AddVariant(l, a, b - 1, c + 1);
  }
  if (mayDrop(3)) {
    AddVariant(l, a + 1, b, c - 1);
    AddVariant(l, a, b + 1, c - 1);
  }
}

std::uint32_t StreetSignatureVariants::GetVariantCount() {
  if (m_usKey.IsEmpty()) return 0;
  if (m_ui32Count <= 1) Expand();
  return m_ui32Count;
}

UniString StreetSignatureVariants::BuildVariantKey(std::uint32_t i) const {
  if (i < 1 || i > m_ui32Count || m_usKey.GetCharLength() < 9) {
    return UniString(m_usKey.GetAllocator());
  }
  const std::int32_t* tuple = m_aVariants[i - 1];
  UniString key(m_usKey.GetAllocator(), m_usKey);
  const std::int32_t at[4] = {kLengthAt, kCountsAt, kCountsAt + 1, kCountsAt + 2};
  for (int k = 0; k < 4; ++k) {
    const std::uint32_t v = static_cast<std::uint32_t>(tuple[k]);
    // Exactly one character is written for any value, so the key keeps its layout: "30005S230"
    // with the tuple (6, 3, 3, 0) becomes "30006S330".
    const std::uint32_t digit = v <= 9 ? '0' + v : (v <= 35 ? 'A' + (v - 10) : '0');
    key.SetCodePointAt(at[k], digit);
  }
  return key;
}

}  // namespace QV
