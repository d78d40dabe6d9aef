// The Japanese building, sub-building, company, contact and rest grammars
// (element ids 25, 26, 28, 29, 30) on texts
// no address looks like, from every position: lone surrogates, U+0000, line
// breaks, blanks, digits and the grammars' own keywords in odd places. Every
// scan must end within the text, at or after its start, and store no empty
// token.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/ScanState.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/jpn/JapaneseProbe.h"

namespace QV {
namespace {

using JapaneseTesting::JapaneseGrammarTest;
using BuildingGrammarsHostileTextTest = JapaneseGrammarTest;

// A text of Japanese address pieces in random order, the same for the same
// seed; `latin` keeps it to Latin letters, digits and punctuation, so that
// the romanised rules run too.
std::u16string BuildingText(std::uint32_t seed, std::size_t length, bool latin) {
  static const std::u16string kanji =
      u"号室棟番館第条団地ビルマンションハイツ株式会社（株）(株)㈱内支店本社様先生宛"
      u"ロレルコトー－〒ＭＳＢ0123456789１２ 　\n\r-#,;.．（(";
  static const std::u16string roman =
      u"GO GOSHITSU JO CHOME APT ROOM RM NO FLOOR BLDG HEIGHTS MR MRS C/O TARO YAMADA "
      u"SONY KK LIMITED LTD INC NIPPON EXPRESS NORTH N. A B 0123456789-#,;:.\n";
  const std::u16string& pieces = latin ? roman : kanji;
  std::u16string text;
  std::uint32_t x = seed;
  while (text.size() < length) {
    x = x * 1103515245u + 12345u;
    const std::uint32_t r = (x >> 8) % 32;
    if (!latin && r == 0) {
      text += static_cast<char16_t>(0xD800 + (x >> 20) % 0x800);  // a lone surrogate
    } else if (!latin && r == 1) {
      text += u'\0';
    } else {
      text += pieces[(x >> 12) % pieces.size()];
    }
  }
  return text;
}

TEST_F(BuildingGrammarsHostileTextTest, EveryScanEndsWithinTheTextFromEveryPosition) {
  for (const std::int32_t id : {25, 26, 28, 29, 30}) {
    GrammarSet set(&rules, &contexts, JapaneseTesting::kJapan, id,
                   CjkTesting::ScannerClass(id));
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
      const UniString text = Testing::U(BuildingText(seed, 240, seed % 2 == 0));
      const auto length = static_cast<std::int32_t>(text.GetCharLength());
      for (std::int32_t start = 0; start <= length; ++start) {
        ScanState state(&rules, &contexts);
        state.BeginText();
        state.position = start;
        set.Run(state, text);
        ASSERT_GE(state.position, start) << id << " " << seed;
        ASSERT_LE(state.position, length) << id << " " << seed;
        for (std::uint64_t i = 0; i < state.ItemCount(); ++i) {
          EXPECT_FALSE(state.Item(i).text.IsEmpty()) << id << " " << seed << " " << start;
        }
      }
    }
  }
}

TEST_F(BuildingGrammarsHostileTextTest, LongTextsAtTheirEnds) {
  for (const std::int32_t id : {25, 26, 28, 29, 30}) {
    GrammarSet set(&rules, &contexts, JapaneseTesting::kJapan, id,
                   CjkTesting::ScannerClass(id));
    for (const bool latin : {false, true}) {
      const UniString text = Testing::U(BuildingText(7, 2000, latin));
      const auto length = static_cast<std::int32_t>(text.GetCharLength());
      for (const std::int32_t start : {0, 1, length / 2, length - 2, length - 1, length}) {
        ScanState state(&rules, &contexts);
        state.BeginText();
        state.position = start;
        set.Run(state, text);
        EXPECT_GE(state.position, start) << id;
        EXPECT_LE(state.position, length) << id;
      }
    }
  }
}

}  // namespace
}  // namespace QV
