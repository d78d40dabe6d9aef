// Tests of LineCoverage: values cut out of the gaps, values searched in
// line order, blank gaps dropped, the rendered gaps, and the range array's
// copy of a range of its own.

#include "cjk/checks/LineCoverage.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/TokenClass.h"
#include "support/cjk/TokenListBuilder.h"

namespace QV {
namespace {

using Testing::Utf8Text;

// Runs LineCoverage over short literal lines and compares the gaps that remain and the text
// rendered from them. A line that is not empty starts as one gap, each marked value is cut out of
// it, and rendering puts a fill character wherever no gap is left. Ranges count characters from 0
// and include both ends: DEF in ABCDEFGHIJ takes 3 to 5 and leaves 0 to 2 and 6 to 9. A value is
// searched from the last gap on, so values must be marked in the order they stand in the line.
UniString U8(const char* text) { return UniString::ConstructFromText(text, kCharsetUtf8); }

using Gaps = std::vector<std::pair<std::int32_t, std::int32_t>>;

Gaps GapsOf(const LineCoverage& c) {
  Gaps out;
  for (std::uint64_t i = 0; i < c.Gaps().Count(); ++i) out.emplace_back(c.Gaps()[i].first, c.Gaps()[i].last);
  return out;
}

class LineCoverageTest : public ::testing::Test {
 protected:
  // Runs after the test body, when its local coverages and arrays have been destroyed, so a block
  // still counted here was never given back to the heap.
  void TearDown() override { EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked"; }
  ZBRL::HeapManager heap{1u << 20, "Line coverage"};
};

TEST_F(LineCoverageTest, MarkedValuesAreCutOutOfTheGaps) {
  struct Case {
    const char* line;
    std::vector<const char*> values;
    Gaps gaps;
    const char* rendered;
  };
  // In the fifth case CD takes 2 to 3 and leaves 4 to 9 as the last gap, so AB is found at 5 to 6
  // and the AB at 0 stays a gap.
  const std::vector<Case> cases = {
      {"ABCDEFGHIJ", {"DEF"}, {{0, 2}, {6, 9}}, "ABC＿＿＿GHIJ"},
      {"ABCDEFGHIJ", {"ABCDE"}, {{5, 9}}, "＿＿＿＿＿FGHIJ"},
      {"ABCDEFGHIJ", {"ABCDEFGHIJ"}, {}, "＿＿＿＿＿＿＿＿＿＿"},
      {"ABCDEFGHIJ", {"FGHIJ"}, {{0, 4}}, "ABCDE＿＿＿＿＿"},
      // Searched from the last gap on: the second AB is the one found.
      {"ABCDEABCDE", {"CD", "AB"}, {{0, 1}, {4, 4}, {7, 9}}, "AB＿＿E＿＿CDE"},
      // Character indexes: the pair before A is one character.
      {"𠀀AB", {"A"}, {{0, 0}, {2, 2}}, "𠀀＿B"},
  };
  for (const Case& c : cases) {
    const UniString line = U8(c.line);
    LineCoverage coverage(&heap, &line);
    for (const char* v : c.values) EXPECT_TRUE(coverage.MarkText(U8(v), TOKEN_CLASS_STREET)) << c.line << v;
    EXPECT_EQ(GapsOf(coverage), c.gaps) << c.line;
    EXPECT_EQ(coverage.Covered().Count(), c.values.size()) << c.line;
    UniString out;
    EXPECT_EQ(Utf8Text(coverage.RenderGaps(out)), c.rendered) << c.line;
  }
}

TEST_F(LineCoverageTest, ValuesNotFoundFromTheLastGapChangeNothing) {
  const UniString line = U8("ABCDEFGHIJ");
  LineCoverage coverage(&heap, &line);
  // GH takes 6 to 7, so the last gap starts at 8 and the search can no longer reach BC at 1 to 2.
  EXPECT_TRUE(coverage.MarkText(U8("GH"), TOKEN_CLASS_STREET));
  EXPECT_FALSE(coverage.MarkText(U8("BC"), TOKEN_CLASS_LO));  // lies before the last gap
  EXPECT_FALSE(coverage.MarkText(U8(""), TOKEN_CLASS_LO));
  EXPECT_FALSE(coverage.MarkText(U8("XY"), TOKEN_CLASS_LO));
  EXPECT_EQ(GapsOf(coverage), (Gaps{{0, 5}, {8, 9}}));
  EXPECT_EQ(coverage.Covered().Count(), 1u);
  EXPECT_EQ(coverage.Covered()[0].value, TOKEN_CLASS_STREET);

  const UniString empty;
  LineCoverage none(&heap, &empty);
  EXPECT_TRUE(none.Gaps().Count() == 0);
  EXPECT_FALSE(none.MarkText(U8("A"), TOKEN_CLASS_LO));
  // Filled beforehand to show that rendering replaces the old text even when there is nothing to
  // render.
  UniString out = U8("old");
  EXPECT_EQ(Utf8Text(none.RenderGaps(out)), "");
}

// A gap is dropped or kept whole: in A-1B the digit keeps the dash beside it, while the lone dash
// of A-B goes.
TEST_F(LineCoverageTest, GapsOfSeparatorsOrBlanksAreDropped) {
  struct Case {
    const char* line;
    const char* rendered;
  };
  // A and B marked; what lies between them is the gap.
  for (const Case& c : {Case{"A-B", "＿＿＿"}, Case{"A　B", "＿＿＿"}, Case{"AのB", "＿＿＿"},
                        Case{"A  　B", "＿＿＿＿＿"}, Case{"A-1B", "＿-1＿"}, Case{"AxB", "＿x＿"},
                        Case{"A 1B", "＿ 1＿"}}) {
    const UniString line = U8(c.line);
    LineCoverage coverage(&heap, &line);
    ASSERT_TRUE(coverage.MarkText(U8("A"), TOKEN_CLASS_LO));
    ASSERT_TRUE(coverage.MarkText(U8("B"), TOKEN_CLASS_STREET));
    coverage.DropBlankGaps();
    UniString out;
    EXPECT_EQ(Utf8Text(coverage.RenderGaps(out)), c.rendered) << c.line;
  }
}

TEST_F(LineCoverageTest, RecordOperationsAtTheirEdges) {
  const UniString line = U8("AB  CDEFGH");
  LineCoverage coverage(&heap, &line);
  coverage.CutRange(4, 5);
  EXPECT_EQ(GapsOf(coverage), (Gaps{{0, 3}, {6, 9}}));
  coverage.CutRange(8, 12);  // runs past its gap: unchanged
  EXPECT_EQ(GapsOf(coverage), (Gaps{{0, 3}, {6, 9}}));
  EXPECT_EQ(coverage.FindGapAfter(2), 1u);
  EXPECT_EQ(coverage.FindGapAfter(7), 1u);  // none after: the last
  // The second argument is a length: 2 characters from index 2 are the two blanks, while 3 reach
  // the C at index 4. The unchecked form takes an empty range or one past the end as blank; the
  // checked form refuses a zero length and a negative start.
  EXPECT_TRUE(coverage.IsBlankRange(2, 2));
  EXPECT_FALSE(coverage.IsBlankRange(2, 3));
  EXPECT_TRUE(coverage.IsBlankRange(10, 4));
  EXPECT_TRUE(coverage.IsBlankRange(3, 0));
  EXPECT_FALSE(coverage.IsBlankRangeChecked(3, 0));
  EXPECT_FALSE(coverage.IsBlankRangeChecked(-1, 3));
  EXPECT_EQ(Utf8Text(MakeFillText(&heap, 3)), "＿＿＿");
}

TEST_F(LineCoverageTest, RangeArrayCopiesARangeOfItsOwnBeforeGrowing) {
  CoverageRangeArray ranges(&heap, 1);
  ranges.Append(CoverageRange{7, 1, 2});
  ranges.Append(CoverageRange{8, 3, 4});
  // The array must be full here, or the next append would not have to grow while its source lies
  // in the same storage.
  ASSERT_EQ(ranges.Capacity(), ranges.Count());
  ranges.Append(ranges[0]);
  // The values 7, 8, 7 become 7, 7, 8, 7. A source read only after the shift would give 8, which
  // by then stands at index 2.
  ranges.InsertAt(0, ranges[2]);
  ranges.InsertAt(4, CoverageRange{9, 5, 6});  // at the count: appended
  ranges.InsertAt(9, CoverageRange{1, 1, 1});  // past it: nothing
  ASSERT_EQ(ranges.Count(), 5u);
  const std::int32_t values[] = {7, 7, 8, 7, 9};
  for (std::uint64_t i = 0; i < 5; ++i) EXPECT_EQ(ranges[i].value, values[i]) << i;
  EXPECT_EQ(ranges[3].first, 1);
  ranges.Destruct();
}

}  // namespace
}  // namespace QV
