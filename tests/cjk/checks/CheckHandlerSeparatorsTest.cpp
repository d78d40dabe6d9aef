// Tests of the separator steps: a leading separator or " BOX " moved into
// the prefix text, a token cut at its separators, segments taken one by
// one, and the Kyoto street test.

#include <gtest/gtest.h>

#include <string>

#include "base/HeapManager.h"
#include "cjk/checks/CheckHandlerKOR.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "support/cjk/TokenListBuilder.h"

namespace QV {
namespace {

using Testing::AddToken;
using Testing::Span;
using Testing::Utf8Text;

UniString U8(const char* text) { return UniString::ConstructFromText(text, kCharsetUtf8); }

// StripLeadingSeparator reports whether it moved a leading piece of the text into the prefix. What
// is moved leaves the text, so prefix and rest together still spell the input.
TEST(CheckHandlerSeparators, StripLeadingSeparator) {
  struct Case {
    const char* text;
    bool spaces;
    bool stripped;
    const char* prefix;
    const char* rest;
  };
  // " BOX 12" gives up its first five characters as one piece, while a bare " BOX " is left whole
  // unless blanks count as separators; then just the first blank moves. An underscore is no
  // separator, and an empty text returns false.
  const Case cases[] = {
      {" BOX ", false, false, "", " BOX "},   // nothing after the box word
      {" BOX ", true, true, " ", "BOX "},
      {" BOX 12", false, true, " BOX ", "12"},
      {"－12", false, true, "－", "12"},
      {"の3", false, true, "の", "3"},
      {"_3", true, false, "", "_3"},
      {"", true, false, "", ""},
  };
  for (const Case& c : cases) {
    UniString text = U8(c.text), prefix = U8("");
    EXPECT_EQ(CheckHandler::StripLeadingSeparator(text, prefix, c.spaces), c.stripped) << c.text;
    EXPECT_EQ(Utf8Text(prefix), c.prefix) << c.text;
    EXPECT_EQ(Utf8Text(text), c.rest) << c.text;
  }
  // The soft hyphen and the katakana long-vowel mark both count as dashes here, but a slash does
  // not.
  EXPECT_TRUE(CheckHandler::IsSeparatorChar(0xAD));
  EXPECT_TRUE(CheckHandler::IsSeparatorChar(0x30FC));
  EXPECT_FALSE(CheckHandler::IsSeparatorChar('/'));
}

class SeparatorTokensTest : public ::testing::Test {
 protected:
  // Both lists have to give their blocks back before the heap is measured, or live tokens would be
  // reported as leaks.
  void TearDown() override {
    tokens.Clear();
    results.Destroy();
    EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked";
  }
  // Declared first so that it is destroyed last, after the lists that hold its address.
  ZBRL::HeapManager heap{1u << 20, "Separators"};
  ParseItemList tokens{&heap, &heap};
  WorkItemList results{&heap};
};

TEST_F(SeparatorTokensTest, SplitTokenAtSeparator) {
  struct Case {
    const char* text;
    bool split;
    const char* head;
    const char* rest;
  };
  // A separator at index 0 belongs to the head and does not cut: "-12-3" is cut at index 3. With
  // no later separator, "-12" moves over whole and still counts as split.
  const Case cases[] = {{"-12-3", true, "-12", "-3"}, {"12-3", true, "12", "-3"},
                        {"-12", true, "-12", ""},     {"123", false, "", "123"}};
  for (const Case& c : cases) {
    const std::int32_t n = static_cast<std::int32_t>(U8(c.text).GetCharLength());
    CjkToken& a = AddToken(tokens, TOKEN_CLASS_HNO, c.text, Span(0, n));
    CjkToken& b = AddToken(tokens, TOKEN_CLASS_NR1, "", Span(0, 0));
    EXPECT_EQ(CheckHandler::SplitTokenAtSeparator(a, b), c.split) << c.text;
    EXPECT_EQ(Utf8Text(b.GetText()), c.head) << c.text;
    EXPECT_EQ(Utf8Text(a.GetText()), c.rest) << c.text;
    // The match length has to shrink with the text: for "-12-3" it drops from 5 to 2.
    EXPECT_EQ(a.GetMatchInfo().GetLength(), static_cast<std::int32_t>(a.GetText().GetCharLength()));
    tokens.Clear();
  }
}

TEST_F(SeparatorTokensTest, SegmentsAreTakenOneByOne) {
  results.AddItem();
  CheckHandlerKOR handler(&heap);
  handler.Bind(&results, &tokens);
  const CjkToken& t = AddToken(tokens, TOKEN_CLASS_HNO, "1-2-3", Span(0, 5));
  // The offset carries the progress between calls. From 0 the leading "1" is passed over and "-2"
  // is taken, leaving the offset at 3, on the next separator.
  std::int32_t at = 0;
  CjkElementSlot& slot = results[0]->results.SlotForClass(TOKEN_CLASS_HNO);
  EXPECT_TRUE(handler.TakeNextSegment(t, TOKEN_CLASS_HNO, at, 0));
  EXPECT_EQ(Utf8Text(slot.text), "-2");
  EXPECT_EQ(at, 3);
  EXPECT_TRUE(handler.TakeNextSegment(t, TOKEN_CLASS_HNO, at, 0));  // the last: unchanged
  EXPECT_EQ(Utf8Text(slot.text), "-2");
  EXPECT_EQ(at, 3);
  // Appends "-3" to the slot instead of replacing it, and moves the offset to the text's end, 5.
  EXPECT_TRUE(handler.TakeRestFromSeparator(t, TOKEN_CLASS_HNO, at, 0));
  EXPECT_EQ(Utf8Text(slot.text), "-2-3");
  EXPECT_EQ(at, 5);
  EXPECT_FALSE(handler.TakeRestFromSeparator(tokens.TokenAt(-1), TOKEN_CLASS_HNO, at, 0));
}

// The locality must come first and the street second. The two street texts differ only in the
// closing 通, and an index of -1 yields a token that is refused.
TEST_F(SeparatorTokensTest, KyotoStreetPair) {
  const CjkToken& lo = AddToken(tokens, TOKEN_CLASS_LO, "京都市", Span(0, 3));
  const CjkToken& street = AddToken(tokens, TOKEN_CLASS_STREET, "四条通", Span(3, 3));
  const CjkToken& other = AddToken(tokens, TOKEN_CLASS_STREET, "四条", Span(3, 2));
  EXPECT_TRUE(CheckHandler::IsKyotoStreetPair(lo, street));
  EXPECT_FALSE(CheckHandler::IsKyotoStreetPair(lo, other));
  EXPECT_FALSE(CheckHandler::IsKyotoStreetPair(street, lo));
  EXPECT_FALSE(CheckHandler::IsKyotoStreetPair(lo, tokens.TokenAt(-1)));
}

}  // namespace
}  // namespace QV
