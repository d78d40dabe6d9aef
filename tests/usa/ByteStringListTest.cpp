// ByteStringList: splitting, cursor walks and insertion around the cursor.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/UniStringTestSupport.h"
#include "usa/ByteStringList.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;

std::vector<std::string> Forward(ByteStringList& list) {
  std::vector<std::string> out;
  for (auto* n = list.First(); n != nullptr; n = list.Next()) {
    out.emplace_back(n->text.GetLength() == 0 ? "" : n->text.GetBuffer(), n->text.GetLength());
  }
  return out;
}

TEST(ByteStringListTest, SplitGivesThePiecesInTextOrder) {
  struct Case {
    const char* text;
    const char* separator;
    std::vector<std::string> pieces;
  } cases[] = {
      {"A|B|C", "|", {"A", "B", "C"}},
      {"A||B|", "|", {"A", "", "B", ""}},
      {"|A", "|", {"", "A"}},
      {"MAIN ST", "|", {"MAIN ST"}},
      {"A--B-C", "--", {"A", "B-C"}},  // a long separator matches as a whole
  };
  TestAllocator allocator;
  for (const Case& c : cases) {
    ByteStringList list(&allocator);
    std::uint32_t count = 99;
    const std::uint32_t n =
        list.Split(ByteString(&allocator, c.text), ByteString(&allocator, c.separator), &count);
    EXPECT_EQ(n, c.pieces.size()) << c.text;
    EXPECT_EQ(count, n);
    EXPECT_EQ(list.GetCursor(), list.GetLast());
    EXPECT_EQ(Forward(list), c.pieces) << c.text;
  }
  EXPECT_EQ(allocator.BlockCount(), 0u);
}

TEST(ByteStringListTest, EmptyTextOrSeparatorKeepsTheEarlierContent) {
  TestAllocator allocator;
  ByteStringList list(&allocator);
  const ByteString bar(&allocator, "|");
  list.Split(ByteString(&allocator, "X|Y"), bar, nullptr);
  std::uint32_t count = 7;
  EXPECT_EQ(list.Split(ByteString(&allocator), bar, &count), 0u);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(list.Split(ByteString(&allocator, "A|B"), ByteString(&allocator), &count), 0u);
  EXPECT_EQ(Forward(list), (std::vector<std::string>{"X", "Y"}));
  // A second split reuses the node array: only the two nodes are new
  // (one-letter texts live inline).
  const int before = allocator.Allocations();
  list.Split(ByteString(&allocator, "P|Q"), bar, nullptr);
  EXPECT_EQ(allocator.Allocations() - before, 2);
}

TEST(ByteStringListTest, CursorMovesAndInsertion) {
  TestAllocator allocator;
  ByteStringList list(&allocator);
  EXPECT_EQ(list.Next(), nullptr);
  list.InsertAfterCursor("B", 1);  // no cursor: at the front
  list.First();
  list.InsertAfterCursor("D", 1);  // after B
  list.First();
  list.Previous();                 // off the front: no cursor
  EXPECT_EQ(list.GetCurrent(), nullptr);
  list.InsertAfterCursor("A", 1);  // at the front again
  list.Next();                     // B
  list.InsertAfterCursor("C", 1);
  EXPECT_EQ(Forward(list), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(list.GetCount(), 4u);
  list.Last();
  EXPECT_EQ(list.Next(), nullptr);
  EXPECT_EQ(std::string(list.Next()->text.GetBuffer()), "A");  // no cursor: the first
  list.First();
  EXPECT_EQ(list.Previous(), nullptr);
  EXPECT_EQ(std::string(list.Previous()->text.GetBuffer()), "D");  // no cursor: the last
  EXPECT_EQ(std::string(list.GetLast()->previous->text.GetBuffer()), "C");
  // Forty pieces outgrow the first node array.
  std::string many;
  for (int i = 0; i < 40; ++i) many += i == 0 ? "W" : "|W";
  EXPECT_EQ(list.Split(ByteString(&allocator, many.c_str()), ByteString(&allocator, "|"), nullptr),
            40u);
  EXPECT_GE(list.GetNodeArray().capacity, 40u);
  list.Clear();
  EXPECT_EQ(allocator.BlockCount(), 0u);
}

}  // namespace
}  // namespace QV
