// LazyByteString fields, the street-text join and the release of a
// ByteStringList.

#include <gtest/gtest.h>

#include <string>

#include "text/UniStringTestSupport.h"
#include "usa/ByteStringList.h"
#include "usa/LazyByteString.h"
#include "usa/StreetTextJoin.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;

// Checks when a LazyByteString takes memory, how JoinStreetText builds one text from four such
// fields, and what a ByteStringList gives back when cleared. TestAllocator counts the allocations
// and the blocks still held, so the tests can tell an unset field from one that is set but empty.
// A field takes its block with the first non-empty write and keeps it until it is destroyed. The
// Text helper does not touch the buffer of an empty string.
std::string Text(const ByteString& s) {
  return s.GetLength() == 0 ? std::string() : std::string(s.GetBuffer(), s.GetLength());
}

TEST(LazyByteStringTest, UnsetFieldReadsEmptyAndAllocatesNothing) {
  TestAllocator allocator;
  LazyByteString field(&allocator);
  EXPECT_FALSE(field.IsSet());
  // Compares addresses: an unset field refers to the one shared empty string instead of a string
  // of its own.
  EXPECT_EQ(&field.Get(), &SharedEmptyByteString());
  EXPECT_EQ(field.GetAllocator(), &allocator);
  const LazyByteString other(&allocator);
  // Empty values, an unset source, Trim and KeepRight must all leave an unset field unset, so none
  // of them may take a block.
  field.Set(ByteString(&allocator)).SetCString("").SetFromLazy(other).Trim().KeepRight(2);
  EXPECT_FALSE(field.IsSet());
  EXPECT_EQ(allocator.Allocations(), 0);
}

TEST(LazyByteStringTest, FirstWriteAllocatesOneBlockAndLaterWritesReuseIt) {
  TestAllocator allocator;
  LazyByteString field(&allocator);
  field.SetCString("ABC");
  ASSERT_TRUE(field.IsSet());
  // The single allocation is the block for the string object; a text as short as "ABC" needs no
  // buffer of its own.
  EXPECT_EQ(allocator.Allocations(), 1);
  EXPECT_EQ(Text(field.Get()), "ABC");
  const ByteString* own = &field.Get();
  // Once the field owns a block, an empty write empties the string and keeps the block. The same
  // call on an unset field does nothing.
  field.SetCString("");
  EXPECT_TRUE(field.IsSet());
  EXPECT_EQ(field.Get().GetLength(), 0u);
  field.SetCString("X");
  EXPECT_EQ(&field.Get(), own);
  EXPECT_EQ(allocator.Allocations(), 1);
}

TEST(LazyByteStringTest, CopiesAreNotShared) {
  TestAllocator allocator;
  LazyByteString source(&allocator), target(&allocator);
  source.SetCString("MAIN");
  target.SetFromLazy(source);
  // Changing the source after the copy shows that the target holds its own text.
  source.SetCString("OAK");
  EXPECT_EQ(Text(target.Get()), "MAIN");
  EXPECT_NE(&target.Get(), &source.Get());
  // Copying a field to itself must not lose the text.
  target.SetFromLazy(target);
  EXPECT_EQ(Text(target.Get()), "MAIN");
}

TEST(LazyByteStringTest, TrimAndKeepRight) {
  TestAllocator allocator;
  LazyByteString field(&allocator);
  field.SetCString("ABCDE");
  field.KeepRight(2);
  EXPECT_EQ(Text(field.Get()), "DE");
  field.SetCString("  X  ");
  field.Trim();
  EXPECT_EQ(Text(field.Get()), "X");
}

TEST(LazyByteStringTest, RefusedBlockLeavesFieldUnset) {
  // One byte less than the string object needs, so the first write is refused.
  TestAllocator allocator(/*limit=*/sizeof(ByteString) - 1);
  LazyByteString field(&allocator);
  EXPECT_THROW(field.SetCString("ABC"), ZBRL::Exception::OutOfMemoryException);
  // After the exception the field is as before the write: unset, readable as empty and still tied
  // to its allocator.
  EXPECT_FALSE(field.IsSet());
  EXPECT_EQ(field.Get().GetLength(), 0u);
  EXPECT_EQ(field.GetAllocator(), &allocator);
}

TEST(LazyByteStringTest, DestroyFreesBufferThenBlock) {
  TestAllocator allocator;
  {
    LazyByteString unset(&allocator);
    LazyByteString set(&allocator);
    set.SetCString("TWENTY CHARACTERS...");
    // Both blocks belong to the set field, one for the string object and one for its 20-character
    // text. The unset field adds none.
    EXPECT_EQ(allocator.BlockCount(), 2u);
  }
  // TestAllocator checks each block comes back with its own size.
  EXPECT_EQ(allocator.BlockCount(), 0u);
}

struct StreetFields {
  explicit StreetFields(ZBRL::Allocator* a)
      : whole(a), p1(a), p2(a), p3(a), p4(a) {}
  // The fields are reused from call to call. A part set by an earlier join is then set but empty,
  // and must be skipped just like an unset one, while the joined text must be replaced and not
  // extended.
  std::string Join(const char* a, const char* b, const char* c, const char* d) {
    p1.SetCString(a);
    p2.SetCString(b);
    p3.SetCString(c);
    p4.SetCString(d);
    JoinStreetText(whole, p1, p2, p3, p4);
    return Text(whole.Get());
  }
  LazyByteString whole, p1, p2, p3, p4;
};

TEST(StreetTextJoinTest, JoinsNonEmptyPartsWithSingleBlanks) {
  TestAllocator allocator;
  StreetFields f(&allocator);
  EXPECT_EQ(f.Join("123", "N", "MAIN ST", "APT 4"), "123 N MAIN ST APT 4");
  EXPECT_EQ(f.Join("", "", "MAIN ST", ""), "MAIN ST");
  EXPECT_EQ(f.Join("123", "", "", ""), "123");
  EXPECT_EQ(f.Join("", "", "", "APT 4"), "APT 4");
  // Parts are not trimmed: the joining blank and the blank in " N" both stay, which gives two.
  EXPECT_EQ(f.Join("12", " N", "MAIN", ""), "12  N MAIN");
}

// Setting a field to "" leaves it unset, but a join of four empty parts leaves the target set.
// Code that tests IsSet sees the difference.
TEST(StreetTextJoinTest, FourEmptyPartsLeaveTheTextSetAndEmpty) {
  TestAllocator allocator;
  StreetFields f(&allocator);
  ASSERT_FALSE(f.whole.IsSet());
  EXPECT_EQ(f.Join("", "", "", ""), "");
  EXPECT_TRUE(f.whole.IsSet());
}

TEST(ByteStringListTest, ClearReleasesEverythingAndNullsThePointers) {
  TestAllocator allocator;
  ByteStringList list(&allocator);
  list.Append(ByteString(&allocator, "MAIN"));
  list.Append(ByteString(&allocator, "A TEXT OF TWENTY ONE"));
  list.Append(ByteString(&allocator, "ST"));
  EXPECT_EQ(list.GetCount(), 3u);
  EXPECT_EQ(Text(list.GetFirst()->next->text), "A TEXT OF TWENTY ONE");
  // Walks back from the last node, so the backward links are checked as well as the forward ones.
  EXPECT_EQ(list.GetLast()->previous->previous, list.GetFirst());
  // Three nodes, one heap text, one node array.
  EXPECT_EQ(allocator.BlockCount(), 5u);
  list.Clear();
  EXPECT_EQ(allocator.BlockCount(), 0u);
  EXPECT_EQ(list.GetNodeArray().count, 0u);
  EXPECT_EQ(list.GetNodeArray().capacity, 0u);
  EXPECT_EQ(list.GetNodeArray().nodes, nullptr);
  EXPECT_EQ(list.GetFirst(), nullptr);
  EXPECT_EQ(list.GetLast(), nullptr);
  EXPECT_EQ(list.GetCursor(), nullptr);
  // A second Clear on the empty list must not allocate.
  const int before = allocator.Allocations();
  list.Clear();
  EXPECT_EQ(allocator.Allocations(), before);
  // The list is usable again.
  list.Append(ByteString(&allocator, "OAK"));
  EXPECT_EQ(Text(list.GetFirst()->text), "OAK");
}

}  // namespace
}  // namespace QV
