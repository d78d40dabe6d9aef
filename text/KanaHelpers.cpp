// Kana helpers: small and full-size katakana, ordering symbols, and の or ノ
// before a number.

#include "text/KanaHelpers.h"

#include "text/constants/ConstStringTable.h"
#include "text/NumeralHelpers.h"

namespace QV {

// Holds the table of ordering symbols and the UniString operations that resize katakana or test
// how a text begins. Enlarging and shrinking run one replacement loop over the same two parallel
// arrays, with source and target swapped. The two tests only inspect the first one or two
// characters and leave the string unchanged. The table is a function-local static, so a caller
// that runs during static initialisation still finds it built.
static UniString FromCodePoints(const char32_t* text) {
  return UniString::ConstructFromWideUnits(text, 6, -1);
}

const std::array<UniString, kOrderingSymbolStringCount>& OrderingSymbolStrings() {
  static const std::array<UniString, kOrderingSymbolStringCount> table = {
      FromCodePoints(U"\u30A4\u30ED\u30CF\u30CB\u30DB\u30D8\u30C8\u30C1\u30EA\u30CC\u30EB\u30F2"
                     U"\u30EF\u30AB\u30E8\u30BF\u30EC\u30BD\u30C4\u30CD\u30CA\u30E9\u30E0\u30A6"
                     U"\u30F0\u30CE\u30AA\u30AF\u30E4\u30DE\u30B1\u30D5\u30B3\u30A8\u30C6\u30A2"
                     U"\u30B5\u30AD\u30E6\u30E1\u30DF\u30B7\u30F1\u30D2\u30E2\u30BB\u30B9"),
      FromCodePoints(U"\u7532\u4E59\u4E19\u4E01\u620A\u5DF1\u5E9A\u8F9B\u58EC\u7678"),
      FromCodePoints(U"\u30A4\u30ED\u30CF\u30CB\u30DB\u30D8\u30C8"),
      FromCodePoints(U"\u53E3\u5B50\u5BC5\u7121")};
  return table;
}

// Built while the library loads, independent of the order of files.
[[maybe_unused]] static const bool s_orderingSymbolsBuilt = (OrderingSymbolStrings(), true);

// Small katakana and their full-size forms, pair by pair.
static constexpr char16_t kSmallKatakana[] = {0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3,
                                              0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F6};
// Partners share an index, so both arrays must be extended together and in the same order: U+30C3
// at index 5 pairs with U+30C4.
static constexpr char16_t kFullSizeKatakana[] = {0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30C4,
                                                 0x30E4, 0x30E6, 0x30E8, 0x30EF, 0x30B1};
static_assert(sizeof kSmallKatakana == sizeof kFullSizeKatakana);

// Replaces every character found in `from` by its partner in `to`.
static bool ReplacePaired(UniString& s, const char16_t* from, const char16_t* to) {
  bool replaced = false;
  const std::int32_t length = static_cast<std::int32_t>(s.GetCharLength());
  for (std::int32_t i = 0; i < length; ++i) {
    const std::uint32_t cp = s.CodePointAt(i);
    // The bound comes from one array but serves both directions, which holds because the arrays
    // have equal size.
    for (std::size_t k = 0; k < std::size(kSmallKatakana); ++k) {
      if (cp == from[k]) {
        s.SetCodePointAt(i, to[k]);
        replaced = true;
        // Leaving after the first match means each character is replaced at most once.
        break;
      }
    }
  }
  return replaced;
}

bool UniString::EnlargeSmallKatakana() {
  return ReplacePaired(*this, kSmallKatakana, kFullSizeKatakana);
}

// Shrinks every listed full-size character, not just those enlarged before, so enlarging and then
// shrinking need not restore a mixed text.
bool UniString::ShrinkKatakana() { return ReplacePaired(*this, kFullSizeKatakana, kSmallKatakana); }

bool UniString::StartsWithOrderingSymbol() const {
  if (IsEmpty()) return false;
  const std::uint32_t first = FirstCodePoint();
  for (const UniString& symbols : OrderingSymbolStrings()) {
    // Only membership counts, so the order of the symbols and which of the strings matches do not
    // affect the answer.
    if (symbols.FindChar(first, 0) >= 0) return true;
  }
  return false;
}

bool UniString::StartsWithNoBeforeNumeral() const {
  // A numeral must follow the first character, so a text of one character cannot qualify, and
  // CodePointAt(1) below stays within the string.
  if (m_charLength < 2) return false;
  const std::uint32_t first = FirstCodePoint();
  if (first != kConstStringTable[ConstStringPos::usNO_HIRAGANA].value[0] &&
      first != kConstStringTable[ConstStringPos::usNO_KATAKANA].value[0]) {
    return false;
  }
  const std::uint32_t second = CodePointAt(1);
  return IsPlainDigit(second) || IsKanjiNumeral(second);
}

}  // namespace QV
