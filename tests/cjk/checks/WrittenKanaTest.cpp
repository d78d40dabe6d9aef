// Tests of putting the written kana back into element texts cut from the
// folded text the Japanese scans read.

#include "cjk/checks/WrittenKana.h"

#include <gtest/gtest.h>

#include <string>

#include "base/HeapManager.h"
#include "cjk/framework/TokenClass.h"
#include "text/japanese/FullWidthKatakana.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::S;
using Testing::U;

ZBRL::HeapManager& Heap() {
  static ZBRL::HeapManager heap{1u << 20, "Written kana"};
  return heap;
}

TEST(WrittenKanaTest, ElementsGetTheirKanaAsWritten) {
  const struct {
    const char16_t* written;  // the address as written
    const char16_t* element;  // an element text cut from its folded form
    const char16_t* expected;
  } rows[] = {
      // Hiragana of a town area.
      {u"東京都千代田区丸の内1-9-1", u"丸ノ内", u"丸の内"},
      // Digits the checks wrote full-width keep that form.
      {u"愛知県名古屋市中区三の丸3-1-2", u"三ノ丸３", u"三の丸３"},
      // Half-width katakana with their sound marks, and the long mark.
      {u"ｶﾞｰﾃﾞﾝﾋﾙｽﾞ101", u"ガーデンヒルズ", u"ｶﾞｰﾃﾞﾝﾋﾙｽﾞ"},
      // Katakana as written stay; mixed writing keeps each as written.
      {u"マンションさくら201", u"マンションサクラ", u"マンションさくら"},
      // A mark the checks put in front is no part of the written text: the
      // run of kana is placed on its own.
      {u"東京都港区芝公園4-2-8 しばビル", u"　シバビル", u"　しばビル"},
      // An element without kana, and one whose kana the text does not hold.
      {u"東京都千代田区丸の内1-9-1", u"千代田区", u"千代田区"},
      {u"東京都千代田区丸の内1-9-1", u"ビル", u"ビル"},
  };
  for (const auto& r : rows) {
    const UniString written = U(r.written);
    const UniString folded = ConvertToFullWidthKatakana(&Heap(), written);
    const WrittenKanaMap map(written, folded);
    ASSERT_TRUE(map.IsUsable()) << S(written).size();
    UniString element = U(r.element);
    map.Restore(element);
    EXPECT_EQ(S(element), std::u16string(r.expected)) << std::u16string(r.written).size();
  }
}

// A run of kana the text holds written two ways is left folded: which of
// them the element came from cannot be told.
TEST(WrittenKanaTest, KanaWrittenTwoWaysStayFolded) {
  const UniString written = U(u"の町 ノ町 テスト");
  const UniString folded = ConvertToFullWidthKatakana(&Heap(), written);
  const WrittenKanaMap map(written, folded);
  UniString element = U(u"ノ");
  EXPECT_FALSE(map.Restore(element));
  EXPECT_EQ(S(element), u"ノ");
  // Placed as a whole, an element takes the writing of its first place.
  UniString whole = U(u"ノ町 ノ町");
  EXPECT_TRUE(map.Restore(whole));
  EXPECT_EQ(S(whole), u"の町 ノ町");
}

// A folded text that is not the fold of the written one restores nothing.
TEST(WrittenKanaTest, TextsThatDoNotLineUpRestoreNothing) {
  const WrittenKanaMap map(U(u"がーでん"), U(u"ガーデンX"));
  EXPECT_FALSE(map.IsUsable());
  UniString element = U(u"ガーデン");
  EXPECT_FALSE(map.Restore(element));
  EXPECT_EQ(S(element), u"ガーデン");
}

// Katakana written as the scans read them: there is nothing to put back.
TEST(WrittenKanaTest, TextWithoutFoldedKanaNeedsNoMap) {
  const UniString written = U(u"東京都港区芝公園4-2-8 シバビル");
  const WrittenKanaMap map(written, ConvertToFullWidthKatakana(&Heap(), written));
  EXPECT_FALSE(map.IsUsable());
}

// A text far longer than an address is left folded.
TEST(WrittenKanaTest, OverlongTextIsLeftFolded) {
  const std::u16string atLimit(WrittenKanaMap::kMaxFoldedLength, u'の');
  const UniString longest = U(atLimit);
  EXPECT_TRUE(WrittenKanaMap(longest, ConvertToFullWidthKatakana(&Heap(), longest)).IsUsable());
  const UniString tooLong = U(atLimit + u"の");
  EXPECT_FALSE(WrittenKanaMap(tooLong, ConvertToFullWidthKatakana(&Heap(), tooLong)).IsUsable());
}

TEST(WrittenKanaTest, EverySlotOfABlockIsRestored) {
  const UniString written = U(u"大阪府大阪市北区うめだ3-1-1 グランふろんと");
  const UniString folded = ConvertToFullWidthKatakana(&Heap(), written);
  const WrittenKanaMap map(written, folded);
  CjkElementBlock block(&Heap());
  block.SlotForClass(TOKEN_CLASS_DDLO).text.Assign(U(u"ウメダ"));
  block.SlotForClass(TOKEN_CLASS_BLDG).text.Assign(U(u"グランフロント"));
  block.SlotForClass(TOKEN_CLASS_BLDG).descriptor.Assign(U(u"フロント"));
  RestoreWrittenKana(block, map);
  EXPECT_EQ(S(block.SlotForClass(TOKEN_CLASS_DDLO).text), u"うめだ");
  EXPECT_EQ(S(block.SlotForClass(TOKEN_CLASS_BLDG).text), u"グランふろんと");
  EXPECT_EQ(S(block.SlotForClass(TOKEN_CLASS_BLDG).descriptor), u"ふろんと");
}

}  // namespace
}  // namespace QV
