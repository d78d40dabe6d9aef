// The Japanese street (element 23) and house-number (element 24) grammars
// on texts no address looks like, from every position: lone surrogates,
// characters above U+FFFF, U+0000, CR LF, blanks, digits and the grammars'
// own keywords in odd places, up to a 2,000-unit line. Every scan must end
// within the text, at or after its start, and store only non-empty tokens
// no longer than the text.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/jpn/JapaneseProbe.h"

namespace QV {
namespace {

using JapaneseTesting::JapaneseGrammarTest;
using StreetHouseNumberHostileTextTest = JapaneseGrammarTest;

// Street and house-number pieces in random order, the same for the same
// seed; `latin` keeps to Latin letters, digits and punctuation.
std::u16string HostileJapaneseText(std::uint32_t seed, std::size_t length, bool latin) {
  static const std::u16string kanji =
      u"北東西南条通丁目番地号棟室街区第地割字大字上ル下ル東入ル町荘線基線幹市有地"
      u"部番外根耕地イロハ甲乙丙ノの一二三十ー－0123456789１２ 　\r\n-#,;()「」ビル";
  static const std::u16string roman =
      u"KITA NISHI JO DORI CHOME BAN BANCHI GO GOCHI AZA OAZA SHI MACHI CHO BU NE "
      u"AGARU SAGARU GAIKU DAI MAR BOX # NO. 0123456789-/?,;\r\n";
  const std::u16string& pieces = latin ? roman : kanji;
  std::u16string text;
  std::uint32_t x = seed;
  while (text.size() < length) {
    x = x * 1103515245u + 12345u;
    const std::uint32_t r = (x >> 8) % 32;
    if (!latin && r == 0) {
      text += static_cast<char16_t>(0xD800 + (x >> 20) % 0x800);  // a lone surrogate
    } else if (!latin && r == 1) {
      text += u"\U00024E0A";  // above U+FFFF; its low 16 bits are 上
    } else if (!latin && r == 2) {
      text += u'\0';
    } else {
      text += pieces[(x >> 12) % pieces.size()];
    }
  }
  return text;
}

void ScanFromEveryPosition(ZBRL::Allocator* rules, ZBRL::Allocator* contexts, GrammarSet& set,
                           const UniString& text, std::int32_t step) {
  const auto length = static_cast<std::int32_t>(text.GetCharLength());
  for (std::int32_t start = 0; start <= length; start += step) {
    ScanState state(rules, contexts);
    state.BeginText();
    state.position = start;
    set.Run(state, text);
    ASSERT_GE(state.position, start);
    ASSERT_LE(state.position, length);
    for (std::uint64_t i = 0; i < state.ItemCount(); ++i) {
      const std::uint32_t n = state.Item(i).text.GetCharLength();
      EXPECT_GT(n, 0u) << start;
      EXPECT_LE(n, static_cast<std::uint32_t>(length)) << start;
    }
  }
}

TEST_F(StreetHouseNumberHostileTextTest, EveryScanEndsWithinTheTextFromEveryPosition) {
  GrammarSet street(&rules, &contexts, JapaneseTesting::kJapan, 23, TOKEN_CLASS_STREET);
  GrammarSet houseNumber(&rules, &contexts, JapaneseTesting::kJapan, 24, TOKEN_CLASS_NR1);
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    const UniString text = Testing::U(HostileJapaneseText(seed, 200, seed % 2 == 0));
    SCOPED_TRACE(seed);
    ScanFromEveryPosition(&rules, &contexts, street, text, 1);
    ScanFromEveryPosition(&rules, &contexts, houseNumber, text, 1);
  }
}

TEST_F(StreetHouseNumberHostileTextTest, LoneLowSurrogateBeforeASearchedWord) {
  // A lone low surrogate belongs to the character before it (A and U+DF7F
  // are one character): the search for 条 must step by characters, not
  // units, or the street ends one past the end of the text.
  const char16_t units[] = {u'T', u'N', u'A', 0xDF7F, u'4', 0x54DC, 0x5165, 0x4E09, u'O', 0x6761};
  const UniString text = UniString::ConstructFromUnitsCounted(units, 10);
  ASSERT_EQ(text.GetCharLength(), 9u);
  GrammarSet street(&rules, &contexts, JapaneseTesting::kJapan, 23, TOKEN_CLASS_STREET);
  ScanState state(&rules, &contexts);
  state.BeginText();
  street.Run(state, text);
  EXPECT_EQ(state.position, 9);
  ASSERT_EQ(state.ItemCount(), 1u);
  EXPECT_EQ(state.Item(0).text.GetCharLength(), 9u);
}

TEST_F(StreetHouseNumberHostileTextTest, ALineOfTwoThousandUnits) {
  GrammarSet street(&rules, &contexts, JapaneseTesting::kJapan, 23, TOKEN_CLASS_STREET);
  GrammarSet houseNumber(&rules, &contexts, JapaneseTesting::kJapan, 24, TOKEN_CLASS_NR1);
  for (const bool latin : {false, true}) {
    const UniString text = Testing::U(HostileJapaneseText(11, 2000, latin));
    SCOPED_TRACE(latin);
    // Some names run to the end of the text (the word before 番外地 or
    // MACHI), so every position costs the whole rest of the line: the lines
    // are tried at every third (Kanji) and tenth (Latin) position; the fuzz
    // target takes every position of shorter lines.
    const std::int32_t step = latin ? 10 : 3;
    ScanFromEveryPosition(&rules, &contexts, street, text, step);
    ScanFromEveryPosition(&rules, &contexts, houseNumber, text, step);
  }
}

}  // namespace
}  // namespace QV
