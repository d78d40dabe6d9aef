// Adding and reading address lines, and the complete address.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/builders/BuilderConventions.h"
#include "format/lines/AddressLineTexts.h"
#include "support/ModelTestSupport.h"

namespace QV {
namespace {

using ModelTesting::Make;
using ModelTesting::Text;

class AddressLineTextsTest : public ::testing::Test {
 protected:
  // `list` becomes one item of kind 11 per value.
  void Fill(ElementItemList& list, std::initializer_list<const char16_t*> values) {
    list.Clear();
    for (const char16_t* v : values) list.AppendValue(Make(v, region_.get()), 11, 0);
  }
  // Adds lines L1 to Ln; returns how many were added as new lines.
  std::uint64_t AddLines(int n) {
    std::uint64_t added = 0;
    for (int i = 1; i <= n; ++i) {
      const std::u16string text = u"L" + ModelTesting::Text(Number(i));
      Fill(work_, {text.c_str()});
      added += AddFormattedLine(r, work_);
    }
    return added;
  }
  UniString Number(int i) {
    UniString s(region_.get());
    s.AssignSignedNumber(i);
    return s;
  }
  std::u16string Line(std::uint64_t i) const {
    return Text(r.GetFormattedAddressLineElementList(i, 0).JoinText());
  }

  ModelTesting::TestRegion region_;
  AddressRecord r{region_.get()};
  ElementItemList work_{region_.get()};
};

// Lines past the nineteenth run on in line 19; every read sees 19 lines.
TEST_F(AddressLineTextsTest, TwentyOneLinesReadAsNineteen) {
  EXPECT_EQ(AddLines(21), kMaxFormattedLines);
  for (int read = 0; read < 2; ++read) {
    ASSERT_EQ(r.GetFormattedAddressLineCount(), kMaxFormattedLines);
    EXPECT_EQ(Line(0), u"L1");
    EXPECT_EQ(Line(17), u"L18");
    EXPECT_EQ(Line(18), u"L19, L20, L21");
  }
  // An empty list past the limit adds nothing, not even a separator.
  Fill(work_, {});
  EXPECT_EQ(AddFormattedLine(r, work_), 0u);
  EXPECT_EQ(Line(18), u"L19, L20, L21");
  EXPECT_EQ(r.GetFormattedAddressLineLevelFlags(18), kBuiltLineFlags);
  EXPECT_EQ(r.GetFormattedAddressLineAttr1(18), kBuiltLineAttribute);
}

TEST_F(AddressLineTextsTest, MaxItemCountFoldsTheRest) {
  AddLines(5);
  struct Case {
    std::int32_t maxItemCount;
    std::vector<LineRead> reads;  // indexes 0 to 5
  };
  const LineRead E = LineRead::kEmpty, F = LineRead::kFolded, A = LineRead::kAlone;
  const Case cases[] = {
      {2, {A, F, E, E, E, E}},
      {0, {A, A, A, A, A, E}},
      {1, {F, E, E, E, E, E}},
      {5, {A, A, A, A, F, E}},
      {-1, {A, A, A, A, A, E}},
  };
  for (const Case& c : cases) {
    for (std::uint64_t i = 0; i < c.reads.size(); ++i) {
      EXPECT_EQ(ClassifyLineRead(i, 5, c.maxItemCount), c.reads[i]) << c.maxItemCount << " " << i;
    }
  }
  ElementItemList folded(region_.get());
  FoldStoredLines(r, StoredLineKind::kFormattedAddress, 1, folded);
  EXPECT_EQ(Text(folded.JoinText()), u"L2, L3, L4, L5");
  FoldStoredLines(r, StoredLineKind::kFormattedAddress, 4, folded);
  EXPECT_EQ(Text(folded.JoinText()), u"L5");
}

TEST_F(AddressLineTextsTest, UsLastLine) {
  // SPRINGFIELD IL 62704-1234: the add-on's before text is "-".
  ElementItemList zip4(region_.get());
  Fill(zip4, {u"SPRINGFIELD", u"IL", u"62704", u"1234"});
  zip4.Item(1).flag = 1;
  zip4.LastItem().before.Assign(SeparatorHyphen());
  ApplyUsLastLineRule(zip4);
  EXPECT_EQ(zip4.Item(1).kind, kItemProvince);
  EXPECT_EQ(zip4.Item(1).flag, 0);
  EXPECT_EQ(zip4.Item(2).kind, 11);

  ElementItemList zip5(region_.get());
  Fill(zip5, {u"SPRINGFIELD", u"IL", u"62704"});
  ApplyUsLastLineRule(zip5);
  EXPECT_EQ(zip5.Item(1).kind, kItemProvince);
  EXPECT_EQ(Text(zip5.JoinText()), u"SPRINGFIELDIL62704");

  ElementItemList shortLine(region_.get());
  Fill(shortLine, {u"IL", u"62704"});
  ApplyUsLastLineRule(shortLine);
  EXPECT_EQ(shortLine.Item(0).kind, 11);

  EXPECT_EQ(LastLineBeforeCountry(5, false), 4u);
  EXPECT_EQ(LastLineBeforeCountry(5, true), 3u);
  EXPECT_EQ(LastLineBeforeCountry(1, true), 0u);
}

TEST_F(AddressLineTextsTest, CompleteAddressBudget) {
  struct Case {
    std::int32_t maxLength;
    std::uint64_t delimiter;
    std::uint64_t lines;
    std::int64_t budget;
  };
  const Case cases[] = {
      {100, 2, 5, 18},      // (100 - 8) / 5
      {4, 0, 5, 0},         // fewer characters than lines
      {7, 2, 5, 0},         // the delimiters alone take more: no unlimited lines
      {-5, 1, 2, 0},        // a negative MaxLength
      {0x7fffffff, 2, 19, (0x7fffffffLL - 36) / 19},
      {10, 1, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompleteAddressLineBudget(c.maxLength, c.delimiter, c.lines), c.budget)
        << c.maxLength << " " << c.delimiter << " " << c.lines;
  }
}

TEST_F(AddressLineTextsTest, CompleteAddressJoin) {
  const std::u16string lines[] = {u"L1", u"L2", u"L3", u"L4", u"L5"};
  auto format = [&](std::uint64_t k, std::int64_t) { return Make(lines[k], region_.get()); };
  const UniString pipe = Make(u"|", region_.get());
  EXPECT_EQ(Text(JoinCompleteAddress(region_.get(), 5, 1000, pipe, 3, format)),
            u"L1|L2|L3 L4 L5");
  EXPECT_EQ(Text(JoinCompleteAddress(region_.get(), 5, 1000, pipe, 0, format)),
            u"L1|L2|L3|L4|L5");
  const UniString crlf = Make(u"\r\n", region_.get());
  EXPECT_EQ(Text(JoinCompleteAddress(region_.get(), 2, 1000, crlf, 0, format)), u"L1\r\nL2");
  // A share of 0 or less: nothing, and no line is formatted.
  int calls = 0;
  auto counted = [&](std::uint64_t k, std::int64_t budget) {
    ++calls;
    return format(k, budget);
  };
  EXPECT_TRUE(JoinCompleteAddress(region_.get(), 5, 4, EmptyUniString, 0, counted).IsEmpty());
  EXPECT_TRUE(JoinCompleteAddress(region_.get(), 5, 7, pipe, 0, counted).IsEmpty());
  EXPECT_TRUE(JoinCompleteAddress(region_.get(), 0, 100, pipe, 0, counted).IsEmpty());
  EXPECT_EQ(calls, 0);
  // The share each line is given.
  std::vector<std::int64_t> budgets;
  JoinCompleteAddress(region_.get(), 3, 32, pipe, 0, [&](std::uint64_t k, std::int64_t b) {
    budgets.push_back(b);
    return format(k, b);
  });
  EXPECT_EQ(budgets, (std::vector<std::int64_t>{10, 10, 10}));
}

}  // namespace
}  // namespace QV
