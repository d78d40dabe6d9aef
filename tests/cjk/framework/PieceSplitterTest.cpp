// Tests of PieceSplitter: pieces between separators, no empty pieces, and
// appending over repeated splits.

#include "cjk/framework/PieceSplitter.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/HeapManager.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::U;
using Pieces = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Turns a splitter's pieces into start and length pairs, so that a whole split can be compared at
// once. The tests split literal texts with a one-character separator and check the pairs, which
// the splitter collects over calls until its list is cleared.
Pieces Read(const PieceSplitter& splitter) {
  Pieces out;
  for (std::uint64_t i = 0; i < splitter.Pieces().Count(); ++i) {
    out.emplace_back(splitter.Pieces()[i].start, splitter.Pieces()[i].length);
  }
  return out;
}

TEST(PieceSplitterTest, PiecesBetweenSeparators) {
  struct Case {
    std::u16string text;
    Pieces expected;
  };
  // In " A  BC " the A stands at 1 and BC at 4; the double space gives no piece. In the last row
  // the third character takes two UTF-16 units but counts once, so X is at 6, not 7.
  const Case cases[] = {
      {u"", {}},
      {u"ABC", {{0, 3}}},
      {u" A  BC ", {{1, 1}, {4, 2}}},
      {u"   ", {}},
      {u"A B", {{0, 1}, {2, 1}}},
      {u"東京 𠀋区 X", {{0, 2}, {3, 2}, {6, 1}}},  // positions in characters
  };
  const UniString space = U(u" ");
  for (const Case& c : cases) {
    ZBRL::HeapManager heap(1u << 16, "Splitter test");
    {
      PieceSplitter splitter(&heap);
      splitter.SplitText(U(c.text), space);
      EXPECT_EQ(Read(splitter), c.expected) << Testing::Narrow(c.text);
      EXPECT_TRUE(splitter.GetSpare().IsEmpty());
    }
    EXPECT_EQ(heap.GetUsed(), 0u);
  }
}

TEST(PieceSplitterTest, SplittingAgainAppends) {
  ZBRL::HeapManager heap(1u << 16, "Splitter test");
  PieceSplitter splitter(&heap);
  const UniString bar = U(u"|");
  splitter.SplitText(U(u"AB|C"), bar);
  splitter.SplitText(U(u"|DEF"), bar);
  // Starts count within the text of their own call: DEF is at 1 in "|DEF", whatever was split
  // before.
  EXPECT_EQ(Read(splitter), (Pieces{{0, 2}, {3, 1}, {1, 3}}));
  splitter.SplitText(splitter.GetText(), bar);  // its own text: not copied
  // Splitting "|DEF" once more adds one piece to the three.
  EXPECT_EQ(splitter.Pieces().Count(), 4u);
  splitter.Pieces().Clear();
  splitter.SplitText(U(u""), bar);
  EXPECT_EQ(splitter.Pieces().Count(), 0u);
  EXPECT_TRUE(splitter.GetText().IsEmpty());
}

}  // namespace
}  // namespace QV
