/*
 * Checks a growable buffer of 16-bit units whose cursors are kept as offsets, so that they survive
 * a move of the storage. The tests set the unit count with Grow or EnsureRoomAt, place the
 * position, marks or limit, and read back counts, units and cursor validity.
 */
#include "text/TextCursorBuffer.h"

#include <gtest/gtest.h>

#include "tests/support/ModelTestSupport.h"

namespace QV {
namespace {

using namespace ModelTesting;

class TextCursorBufferTest : public ::testing::Test {
 protected:
  // Must stay above allocator_: members are initialised in declaration order, and allocator_ takes
  // region_.get().
  TestRegion region_;
  // In-place resizing refused: every growth moves the storage.
  WrappedAllocator allocator_{region_.get()};
};

TEST_F(TextCursorBufferTest, AdvanceStopsBeforeTheEnd) {
  TextCursorBuffer b(&allocator_);
  EXPECT_EQ(b.Advance(0), 201);  // position == begin + count
  b.Grow(5);
  EXPECT_EQ(b.Advance(4), 0);
  EXPECT_EQ(b.Position(), 4u);
  EXPECT_EQ(b.Advance(1), 201);
  EXPECT_EQ(b.Position(), 4u);
  // With the position at 4, adding the largest 64-bit value would wrap round to 3, which is below
  // the count of 5, yet the step must be refused.
  EXPECT_EQ(b.Advance(~0ull), 201);
}

TEST_F(TextCursorBufferTest, GrowKeepsCursorOffsetsWhenStorageMoves) {
  TextCursorBuffer b(&allocator_);
  b.Grow(3);
  const char16_t* before = b.Begin();
  b.Begin()[2] = u'X';
  b.SetMarkA(2);
  b.SetPosition(1);
  b.EnsureRoomAt(2, 40);
  EXPECT_NE(b.Begin(), before);
  EXPECT_EQ(b.Count(), 42u);
  EXPECT_EQ(*b.Grow(0), u'X');  // mark A designates the same unit
  EXPECT_EQ(b.Position(), 1u);
  std::uint64_t bytes = 0;
  EXPECT_EQ(b.GetData(&bytes), b.Begin());
  EXPECT_EQ(bytes, 84u);
}

TEST_F(TextCursorBufferTest, GrowNotAboveCountChangesNothing) {
  TextCursorBuffer b(&allocator_);
  b.Grow(10);
  const char16_t* data = b.Begin();
  b.Grow(10);
  b.Grow(4);
  b.EnsureRoomAt(3, 2);
  EXPECT_EQ(b.Count(), 10u);
  EXPECT_EQ(b.Begin(), data);
  // An end computed as ~0ull + 2 would wrap to 1 and look like no growth, so this must throw and
  // leave the count at 10.
  EXPECT_THROW(b.EnsureRoomAt(~0ull, 2), ZBRL::Exception::OutOfMemoryException);
  EXPECT_EQ(b.Count(), 10u);
}

TEST_F(TextCursorBufferTest, CursorsValid) {
  TextCursorBuffer b(&allocator_);
  EXPECT_FALSE(b.CursorsValid());  // nothing in use
  b.Grow(4);
  EXPECT_TRUE(b.CursorsValid());
  b.SetLimit(4);
  EXPECT_FALSE(b.CursorsValid());
  b.SetLimit(3);
  b.SetMarkB(7);
  EXPECT_FALSE(b.CursorsValid());
}

}  // namespace
}  // namespace QV
