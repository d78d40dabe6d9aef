// ByteString and ParseString construction and destruction, and the US
// constant objects UsStringConstants and UsKeywordTable.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "text/UniStringTestSupport.h"
#include "usa/ByteString.h"
#include "usa/ParseString.h"
#include "usa/UsKeywordTable.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;

// Tests where the string classes keep their text and how they give it back. Short ParseString text
// stays inside the object and longer text takes a block from the allocator, whose block count
// shows what is still held. A refused block must throw and leave nothing behind.
TEST(UsConstantsTest, ParseStringStorage) {
  TestAllocator allocator;
  const std::string fortyNine(49, 'A');
  const std::string fifty(50, 'B');
  {
    const ParseString empty(&allocator, nullptr);
    EXPECT_EQ(empty.GetLength(), 0);
    EXPECT_EQ(empty.GetCapacity(), 50u);
    EXPECT_EQ(empty.GetHeapBlock(), nullptr);
    EXPECT_STREQ(empty.GetText(), "");

    // The inline buffer holds 50 bytes including the terminator, so 49 characters still fit and 50
    // need a heap block.
    const ParseString inlined(&allocator, fortyNine.c_str());
    EXPECT_EQ(inlined.GetHeapBlock(), nullptr);
    EXPECT_EQ(inlined.GetLength(), 49);
    EXPECT_EQ(inlined.GetText(), fortyNine);

    const ParseString heap(&allocator, fifty.c_str());
    EXPECT_NE(heap.GetHeapBlock(), nullptr);
    EXPECT_EQ(heap.GetCapacity(), 66u);
    EXPECT_EQ(heap.GetText(), fifty);
    // Three strings are alive, but only the 50-character one owns a block.
    EXPECT_EQ(allocator.BlockCount(), 1u);
  }
  // Leaving the scope must have returned that block.
  EXPECT_EQ(allocator.BlockCount(), 0u);
}

TEST(UsConstantsTest, RefusedBlockThrowsAndHoldsNothing) {
  TestAllocator allocator(/*limit=*/8);
  EXPECT_THROW(ByteString(&allocator, "TOO LONG TEXT"), ZBRL::Exception::OutOfMemoryException);
  // The text has to be longer than the inline buffer, or ParseString would not ask the allocator
  // at all.
  EXPECT_THROW(ParseString(&allocator, std::string(60, 'X').c_str()),
               ZBRL::Exception::OutOfMemoryException);
  EXPECT_EQ(allocator.BlockCount(), 0u);
}

TEST(UsConstantsTest, KeywordTableBuildsAllEntriesOnTheDefaultAllocator) {
  // Construct and Destroy are called by hand around the checks; the entries may be read only
  // between the two.
  auto table = std::make_unique<UsKeywordTable>();
  table->Construct();
  for (std::size_t i = 0; i < UsKeywordTable::kCount; ++i) {
    ASSERT_EQ((*table)[i].GetAllocator(), ZBRL::GetDefaultAllocator()) << i;
    ASSERT_EQ((*table)[i].GetText()[(*table)[i].GetLength()], '\0') << i;
  }
  table->Destroy();
}

}  // namespace
}  // namespace QV
