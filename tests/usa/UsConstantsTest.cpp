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
#include "usa/UsStringConstants.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;

TEST(UsConstantsTest, ByteStringStorage) {
  TestAllocator allocator;
  {
    const ByteString empty(&allocator, "");
    EXPECT_EQ(empty.GetBuffer(), nullptr);
    EXPECT_EQ(empty.GetLength(), 0u);
    EXPECT_EQ(empty.GetCapacity(), 0u);
    const ByteString none(&allocator, nullptr);
    EXPECT_EQ(none.GetBuffer(), nullptr);

    const ByteString seven(&allocator, "1234567");
    EXPECT_TRUE(seven.UsesInlineBuffer());
    EXPECT_EQ(seven.GetCapacity(), 8u);
    EXPECT_STREQ(seven.GetBuffer(), "1234567");

    const ByteString eight(&allocator, "12345678");
    EXPECT_FALSE(eight.UsesInlineBuffer());
    EXPECT_EQ(eight.GetCapacity(), 9u);
    EXPECT_EQ(eight.GetLength(), 8u);
    EXPECT_STREQ(eight.GetBuffer(), "12345678");
    EXPECT_EQ(allocator.BlockCount(), 1u);
  }
  // Only the heap block was given back (with its capacity: TestAllocator checks).
  EXPECT_EQ(allocator.BlockCount(), 0u);
}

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

    const ParseString inlined(&allocator, fortyNine.c_str());
    EXPECT_EQ(inlined.GetHeapBlock(), nullptr);
    EXPECT_EQ(inlined.GetLength(), 49);
    EXPECT_EQ(inlined.GetText(), fortyNine);

    const ParseString heap(&allocator, fifty.c_str());
    EXPECT_NE(heap.GetHeapBlock(), nullptr);
    EXPECT_EQ(heap.GetCapacity(), 66u);
    EXPECT_EQ(heap.GetText(), fifty);
    EXPECT_EQ(allocator.BlockCount(), 1u);
  }
  EXPECT_EQ(allocator.BlockCount(), 0u);
}

TEST(UsConstantsTest, RefusedBlockThrowsAndHoldsNothing) {
  TestAllocator allocator(/*limit=*/8);
  EXPECT_THROW(ByteString(&allocator, "TOO LONG TEXT"), ZBRL::Exception::OutOfMemoryException);
  EXPECT_THROW(ParseString(&allocator, std::string(60, 'X').c_str()),
               ZBRL::Exception::OutOfMemoryException);
  EXPECT_EQ(allocator.BlockCount(), 0u);
}

TEST(UsConstantsTest, StringConstantsHoldTheirLiterals) {
  TestAllocator allocator;
  auto constants = std::make_unique<UsStringConstants>();
  constants->Construct(&allocator);
  const struct {
    std::size_t index;
    const char* text;
  } cases[] = {{0, "\r"}, {1, "\n"}, {2, "\r\n"}, {3, " "}, {29, "|"}};
  for (const auto& c : cases) {
    const ByteString& entry = (*constants)[c.index];
    ASSERT_NE(entry.GetBuffer(), nullptr) << c.index;
    EXPECT_STREQ(entry.GetBuffer(), c.text) << c.index;
    EXPECT_EQ(entry.GetLength(), std::strlen(c.text)) << c.index;
    EXPECT_EQ(entry.GetAllocator(), &allocator);
  }
  EXPECT_EQ(allocator.Allocations(), 0);
  constants->Destroy();
}

TEST(UsConstantsTest, KeywordTableBuildsAllEntriesOnTheDefaultAllocator) {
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
