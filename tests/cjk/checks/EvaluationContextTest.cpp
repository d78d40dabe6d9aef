// Tests of the evaluation context and the token helpers: the leading-mark
// test, the kanji form of a first digit, one-character comparisons, item
// class tests, joined texts and split-position insertion.

#include "cjk/checks/EvaluationContext.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "support/cjk/TokenListBuilder.h"

namespace QV {
namespace {

using Testing::AddToken;
using Testing::Span;
using Testing::Utf8Text;

// Feeds small tables of literals, turned into UniString by U8, to the text helpers that the
// evaluation uses, and compares the answer and, where a helper edits in place, the text left
// behind. The last test builds a token list and a record instead, and checks what the context
// takes over from them and how the item helpers treat bad indices and empty items.
UniString U8(const char* text) { return UniString::ConstructFromText(text, kCharsetUtf8); }

TEST(EvaluationContextTest, KeepsLeadingMark) {
  const struct {
    const char* text;
    // Whether a leading blank counts as a mark, be it the ASCII or the ideographic one. An empty
    // text keeps nothing either way.
    bool space;
    bool keeps;
  } cases[] = {
      {"-丁目1", false, true}, {"ー丁", false, true}, {"-1", false, false},
      {"ノ", false, false},    {"ノ1", false, true},  {"-", false, true},
      {" 丁目", false, false}, {" 丁目", true, true}, {"　丁", true, true},
      {"", true, false},       {"1丁目", false, false},
  };
  // The marks differ before a digit and alone: "-1" loses its dash but "-" keeps it, while "ノ1"
  // keeps its ノ and "ノ" does not.
  for (const auto& c : cases) {
    EXPECT_EQ(KeepsLeadingMark(U8(c.text), c.space), c.keeps) << c.text << " " << c.space;
  }
}

TEST(EvaluationContextTest, DigitToKanji) {
  const struct {
    const char* text;
    // The end is exclusive: in "11-3" the range 0 to 2 converts digit by digit to 一一 and leaves
    // "-3". A zero in the range, an empty range or an end past the text leaves everything
    // unchanged.
    std::int32_t from, end;
    bool changed;
    const char* after;
  } cases[] = {
      {"1丁目", 0, 1, true, "一丁目"},     {"10丁目", 0, 2, false, "10丁目"},
      {"三丁目", 0, 1, false, "三丁目"},   {"0丁目", 0, 1, false, "0丁目"},
      {"11-3", 0, 2, true, "一一-3"},      {"２丁目", 0, 1, true, "二丁目"},
      {"丁1", 0, 1, false, "丁1"},          // the digit lies at the end
      {"12", 1, 1, false, "12"},           {"12", 0, 3, false, "12"},
  };
  for (const auto& c : cases) {
    UniString text = U8(c.text);
    EXPECT_EQ(text.DigitToKanji(c.from, c.end), c.changed) << c.text;
    EXPECT_EQ(Utf8Text(text), c.after) << c.text;
  }
}

TEST(EvaluationContextTest, OneCharacterComparisons) {
  const UniString one = U8("丁");
  const UniString two = U8("丁目");
  // U+2000B needs two UTF-16 units, D840 and DC0B. It must equal the whole code point and not its
  // first unit.
  const UniString astral = U8("𠀋");
  EXPECT_TRUE(TextEqualsCodePoint(one.GetUnits(), one.GetCharLength(), 0x4E01));
  EXPECT_FALSE(TextEqualsCodePoint(two.GetUnits(), two.GetCharLength(), 0x4E01));
  EXPECT_TRUE(TextEqualsCodePoint(astral.GetUnits(), astral.GetCharLength(), 0x2000B));
  EXPECT_FALSE(TextEqualsCodePoint(astral.GetUnits(), astral.GetCharLength(), 0xD840));
}

TEST(EvaluationContextTest, InsertSplitIndex) {
  ZBRL::HeapManager heap{1u << 16, "Ints"};
  const struct {
    std::vector<std::int32_t> in;
    std::int32_t v;
    // With shift, the entries from the insertion point on grow by one: 5 into {2, 5, 7} turns the
    // old 5 and 7 into 6 and 8. Without it the duplicate 5 simply stays.
    bool shift;
    std::vector<std::int32_t> out;
  } cases[] = {
      {{2, 5, 7}, 5, true, {2, 5, 6, 8}},
      {{2, 5, 7}, 5, false, {2, 5, 5, 7}},
      {{2, 5, 7}, 9, true, {2, 5, 7, 9}},
      {{}, 3, true, {3}},
  };
  for (const auto& c : cases) {
    ZBRL::IntArray array(&heap, 1);
    for (std::int32_t x : c.in) array.Append(&x);
    InsertSplitIndex(array, c.v, c.shift);
    std::vector<std::int32_t> got;
    for (std::uint64_t i = 0; i < array.Count(); ++i) got.push_back(array[i]);
    EXPECT_EQ(got, c.out);
  }
}

TEST(EvaluationContextTest, ContextAndItemHelpers) {
  ZBRL::HeapManager heap{1u << 20, "Context"};
  {
    ParseItemList tokens(&heap, &heap);
    MachineRecord record(&heap, &tokens, &heap);
    AddToken(tokens, TOKEN_CLASS_DDLO, "三丁目", Span(0, 3));
    AddToken(tokens, TOKEN_CLASS_NR1, "", Span(3, 0));
    AddToken(tokens, TOKEN_CLASS_NR2, "2", Span(3, 1));
    AddToken(tokens, TOKEN_CLASS_NR3, "3", Span(4, 0));
    // Set before the context is built, which takes its wanted group from here.
    record.lineIndex = 2;
    EvaluationContext context(&heap, record);
    EXPECT_EQ(context.tokens, &tokens);
    EXPECT_EQ(context.state.wantedGroup, 2);
    EXPECT_EQ(context.state.position, 0);

    EXPECT_TRUE(IsItemOfClass(tokens, 0, TOKEN_CLASS_DDLO));
    EXPECT_FALSE(IsItemOfClass(tokens, 1, TOKEN_CLASS_DDLO));
    EXPECT_FALSE(IsItemOfClass(tokens, 9, TOKEN_CLASS_NR1));
    EXPECT_FALSE(IsItemOfClass(tokens, 0, TOKEN_CLASS_HNO));

    ZBRL::IntArray indices(&heap, 1);
    // The text follows the order of the indices, not of the list: item 2 gives "2", then item 0
    // gives 三丁目.
    for (std::int32_t i : {2, 0, 1, 3, 7}) indices.Append(&i);
    UniString out(&heap);
    JoinTexts(out, tokens, indices);  // empty text, length 0, outside: skipped
    EXPECT_EQ(Utf8Text(out), "2三丁目");
    tokens.Clear();
  }
  // Checked outside the inner block, once the list, record, context and arrays have released their
  // memory.
  EXPECT_EQ(heap.GetUsed(), 0u);
}

}  // namespace
}  // namespace QV
