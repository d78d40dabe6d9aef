// FormatMask: the grammar, the worked examples and the refusal rules.
#include <gtest/gtest.h>

#include <string>

#include "format/masks/FormatMask.h"
#include "support/ModelTestSupport.h"

namespace QV {
namespace {

using ModelTesting::Make;
using ModelTesting::TestRegion;
using ModelTesting::Text;

struct MaskCase {
  const char16_t* mask;
  const char16_t* value;
  const char16_t* result;
};

class FormatMaskTest : public ::testing::Test {
 protected:
  // Applies `mask` to `value`; the output starts as "unchanged" so that a
  // refusal shows.
  std::u16string Apply(const std::u16string& mask, const std::u16string& value, int* status) {
    FormatMask m(region_.get(), Make(mask, region_.get()));
    UniString out = Make(u"unchanged", region_.get());
    *status = m.Apply(Make(value, region_.get()), out);
    return Text(out);
  }
  std::u16string Apply(const std::u16string& mask, const std::u16string& value) {
    int status = -1;
    std::u16string out = Apply(mask, value, &status);
    EXPECT_EQ(status, 0) << "mask refused";
    return out;
  }

  template <std::size_t N>
  void ExpectAll(const MaskCase (&cases)[N]) {
    for (const MaskCase& c : cases) {
      EXPECT_EQ(Apply(c.mask, c.value), c.result) << std::string(c.mask, c.mask + 8);
    }
  }

  TestRegion region_;
};

TEST_F(FormatMaskTest, WorkedExamples) {
  const MaskCase cases[] = {
      {u"/>#d:5#$-$#d:4/", u"123456789", u"12345-6789"},
      {u"/>#d:5#$-$#d:4/", u"12345 6789", u"12345-6789"},
      {u"/>#d:5#$-$#d:4/", u"12345", u"12345"},
      {u"/>#d:5#$-$#d:4/", u"123456", u"123456"},
      {u"/>#d:5#$-$#d:4/", u"1234567890", u"1234567890"},
      {u"/>#d:5/", u"D-12345", u"D-12345"},
      {u"/>#d:4/", u"12 34", u"1234"},
      {u"/<#.:3#$ $#.:(2-4)/u", u"sw1a1aa", u"SW1A 1AA"},
      {u"/<#.:3#$ $#.:(2-4)/u", u"m11ae", u"M1 1AE"},
      {u"/>#.:3#$ $#.:3/u", u"k1a0b1", u"K1A 0B1"},
      {u"/>#d:4#$ $#Aa:2/u", u"1234ab", u"1234 AB"},
      {u"/>#$EC$#d:8/", u"12345678", u"EC12345678"},
      {u"/>#d:3#$-$#d:(1-4)/", u"1234", u"123-4"},
  };
  ExpectAll(cases);
}

TEST_F(FormatMaskTest, EdgeCases) {
  const MaskCase cases[] = {
      // Blanks only: an empty result.
      {u"/>#d:5/", u"   ", u""},
      // A hyphen the mask does not write counts against the mask.
      {u"/>#d:5/", u"1234-5", u"1234-5"},
      // Too short: the value without its blanks.
      {u"/>#d:5/", u"1234", u"1234"},
      {u"/>#d:5/", u"12 34", u"1234"},
      // Right to left fills from the end.
      {u"/<#.:3#$ $#.:(2-4)/u", u"ab1cd", u"AB 1CD"},
      // "l" lower-cases even a refused value; other letters are ignored.
      {u"/>#d:5/l", u"D-12345", u"d-12345"},
      {u"/>#.:3/x", u"abc", u"abc"},
      // A failed group writes nothing and gives its input back.
      {u"/>[#A#d]#.:3/", u"1ab", u"1ab"},
      {u"/>[#A#$-$]#d:2/", u"A12", u"A-12"},
      // Range minimum 0 takes nothing; a maximum below the minimum takes
      // exactly the minimum.
      {u"/>#d:(0-3)#$x$#d:3/", u"123", u"x123"},
      {u"/>#d:(3-1)#$-$#d/", u"1234", u"123-4"},
      // The neutral mask shapes nothing.
      {u"/>#.:9/", u"AB 12", u"AB12"},
      {u"/>#.:9/", u"A-12", u"A-12"},
      // Letters and digits are ASCII only.
      {u"/>#d:2/", u"\uFF11\uFF12", u"\uFF11\uFF12"},
  };
  ExpectAll(cases);
}

TEST_F(FormatMaskTest, MalformedMasksRefuseAndKeepTheOutput) {
  const char16_t* malformed[] = {
      u"",        u"/>#d:10/",    u">#d/",     u"/=#d/",  u"/> #d/",
      u"/>#d",    u"/>#x/",       u"/>#$abc/", u"/>#$$/", u"/>#$a$:x/",
      u"/>#d:x/", u"/>#d:(a-2)/", u"/>[#d/",   u"/>#d]/", u"/>[[#d]/",
  };
  for (const char16_t* mask : malformed) {
    int status = -1;
    EXPECT_EQ(Apply(mask, u"12345", &status), u"unchanged") << std::string(mask, mask + 4);
    EXPECT_EQ(status, 1);
  }
}

TEST_F(FormatMaskTest, ParsesItemsAndCaseMode) {
  FormatMask m(region_.get(), Make(u"  /<[#Aa:2]#$ab$:3#d:(2-4)/u  ", region_.get()));
  ASSERT_EQ(m.Error(), 0);
  EXPECT_FALSE(m.LeftToRight());
  EXPECT_EQ(m.CaseMode(), 1);
  EXPECT_EQ(Text(m.GetText()), u"/<[#Aa:2]#$ab$:3#d:(2-4)/u");
  ASSERT_EQ(m.ItemCount(), 5u);
  EXPECT_EQ(m.Item(0).kind, FormatMaskItem::kGroupStart);
  EXPECT_EQ(m.Item(1).kind, FormatMaskItem::kLetter);
  EXPECT_EQ(m.Item(1).count, 2u);
  EXPECT_EQ(m.Item(2).kind, FormatMaskItem::kGroupEnd);
  EXPECT_EQ(m.Item(3).kind, FormatMaskItem::kLiteral);
  EXPECT_EQ(Text(m.Item(3).literal), u"ab");
  EXPECT_EQ(m.Item(3).count, 3u);
  EXPECT_EQ(m.Item(4).kind, FormatMaskItem::kDigit);
  EXPECT_EQ(m.Item(4).rangeMinimum, 2);
  EXPECT_EQ(m.Item(4).rangeMaximum, 4);
}

TEST_F(FormatMaskTest, MoreThanFiftyItemsIsMalformed) {
  std::u16string fifty = u"/>";
  for (int i = 0; i < 50; ++i) fifty += u"#d";
  FormatMask m(region_.get(), Make(fifty + u"/", region_.get()));
  EXPECT_EQ(m.Error(), 0);
  EXPECT_EQ(m.ItemCount(), 50u);

  EXPECT_EQ(m.SetText(Make(fifty + u"#d/", region_.get())), 1);
  EXPECT_LE(m.ItemCount(), FormatMask::kMaxItems);
  // A group end past item 50 is refused as well.
  std::u16string group = u"/>[";
  for (int i = 0; i < 49; ++i) group += u"#d";
  EXPECT_EQ(m.SetText(Make(group + u"]/", region_.get())), 1);
}

TEST_F(FormatMaskTest, SetTextRepairsAndBreaksTheMask) {
  FormatMask m(region_.get(), Make(u"/>#d:10/", region_.get()));
  EXPECT_EQ(m.Error(), 1);
  EXPECT_EQ(m.SetText("/>#d:4#$ $#Aa:2/u"), 0);
  UniString out(region_.get());
  EXPECT_EQ(m.Apply(Make(u"1234ab", region_.get()), out), 0);
  EXPECT_EQ(Text(out), u"1234 AB");
  EXPECT_EQ(m.SetText(""), 1);
  EXPECT_EQ(m.Apply(Make(u"1234ab", region_.get()), out), 1);
  EXPECT_EQ(Text(out), u"1234 AB");
}

TEST_F(FormatMaskTest, ValueAndOutputMayBeOneString) {
  FormatMask m(region_.get(), Make(u"/>#d:5#$-$#d:4/", region_.get()));
  UniString s = Make(u"123456789", region_.get());
  EXPECT_EQ(m.Apply(s, s), 0);
  EXPECT_EQ(Text(s), u"12345-6789");
}

TEST_F(FormatMaskTest, SurrogatePairsAreOneCharacterAndNeverSplit) {
  // A pair matches no kind: skipped outside a group, so the value is refused.
  EXPECT_EQ(Apply(u"/>#d:3/",
                  u"1\U0001F600"
                  u"23"),
            u"1\U0001F600"
            u"23");
  EXPECT_EQ(Apply(u"/<#.:9/",
                  u"\U0001F600"
                  u"ab"),
            u"\U0001F600"
            u"ab");
}

TEST_F(FormatMaskTest, GivesEveryBlockBack) {
  {
    FormatMask m(region_.get(), Make(u"/<[#Aa:2]#$ab$:3#d:(2-4)/u", region_.get()));
    UniString out(region_.get());
    m.Apply(Make(u"xy 1234 long value", region_.get()), out);
  }
  EXPECT_FALSE(region_.IsInUse());
}

}  // namespace
}  // namespace QV
