// Tests of KeyTreeCursor: walks by number and payload, empty nodes down a
// missing branch, rewinding, and a cursor without a root.

#include "cjk/framework/KeyTreeCursor.h"

#include <gtest/gtest.h>

#include "base/HeapManager.h"
#include "cjk/framework/EmptyKeyTreeNode.h"
#include "cjk/framework/KeyTreeNode.h"

namespace QV {
namespace {

// Moves a KeyTreeCursor over a small fixed tree and checks where it stands after each step. The
// root has children a (number 1) and c (number 3), a has child b (number 2), and the payload of b
// leads across to c. Handles returned by the cursor are counted, so the tests release them before
// reuse, and the cursor itself ends with the test body. TearDown can then release the fixture's
// four handles and require an empty heap.
class KeyTreeCursorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The prototype lives on the stack and serves only as a pattern; its clone is the counted node
    // that the tree grows from.
    KeyTreeNode prototype(&heap, 32, 0);
    root = prototype.Clone(&heap);
    // The first argument is the key and the second the number. The cursor descends by number, so a
    // is reached with 1, not with 10.
    a = root.object->AddChild(10, 1, root);
    b = a.object->AddChild(14, 2, a);
    c = root.object->AddChild(8, 3, root);
    b.object->SetPayload(c);
  }
  void TearDown() override {
    a.Release();
    b.Release();
    c.Release();
    root.Release();
    EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked";
  }

  ZBRL::HeapManager heap{1u << 20, "Cursor test"};
  NodeHandle root, a, b, c;
};

TEST_F(KeyTreeCursorTest, WalksByNumberAndPayloadAndRewinds) {
  KeyTreeCursor cursor(&heap);
  cursor.SetRoot(root);
  EXPECT_EQ(root.GetCount(), 3);  // fixture, root and current
  EXPECT_TRUE(cursor.CurrentHasChild(1));
  EXPECT_FALSE(cursor.CurrentHasChild(2));  // a grandchild, not a child
  NodeHandle at = cursor.Descend(1);
  EXPECT_TRUE(at.SameNode(a));
  // Given back before the handle is overwritten; a lost reference would show as a leak in
  // TearDown.
  at.Release();
  at = cursor.Descend(2);
  EXPECT_TRUE(at.SameNode(b));
  at.Release();
  EXPECT_TRUE(cursor.CurrentHasPayload());
  at = cursor.FollowPayload();
  EXPECT_TRUE(at.SameNode(c));
  EXPECT_EQ(at.object->GetNumber(), 3);
  at.Release();
  cursor.Rewind();
  at = cursor.GetCurrent();
  EXPECT_TRUE(at.SameNode(root));
  at.Release();
}

TEST_F(KeyTreeCursorTest, MissingBranchLeavesTheCursorOnEmptyNodes) {
  KeyTreeCursor cursor(&heap, root);
  NodeHandle at = cursor.Descend(99);
  EXPECT_EQ(at.objectSize, sizeof(EmptyKeyTreeNode));
  at.Release();
  // An empty node still counts as a valid position, unlike the empty handle that ends a walk.
  EXPECT_TRUE(cursor.IsValid());
  for (std::int32_t n : {0, 1, 2, 3, 99}) EXPECT_FALSE(cursor.CurrentHasChild(n)) << n;
  at = cursor.Descend(1);  // still empty, though the root has a child 1
  EXPECT_EQ(at.objectSize, sizeof(EmptyKeyTreeNode));
  EXPECT_EQ(at.object->GetKey(), 0);
  at.Release();
  // From an empty node this gives another empty node. From a real node without a payload it gives
  // an empty handle and makes the cursor invalid, as the next test shows.
  at = cursor.FollowPayload();
  EXPECT_EQ(at.objectSize, sizeof(EmptyKeyTreeNode));
  at.Release();
  cursor.Rewind();  // the root stayed: the walk starts again
  EXPECT_TRUE(cursor.CurrentHasChild(1));
}

TEST_F(KeyTreeCursorTest, PayloadOfANodeWithoutOneEndsTheWalk) {
  KeyTreeCursor cursor(&heap, root);
  EXPECT_FALSE(cursor.CurrentHasPayload());
  NodeHandle at = cursor.FollowPayload();
  EXPECT_TRUE(at.IsEmpty());
  EXPECT_FALSE(cursor.IsValid());
  EXPECT_FALSE(cursor.CurrentHasChild(1));
  // The root is kept even when the current position is lost, so rewinding makes the cursor usable
  // again.
  cursor.Rewind();
  EXPECT_TRUE(cursor.IsValid());
}

TEST_F(KeyTreeCursorTest, CursorWithoutRootAnswersEmpty) {
  KeyTreeCursor cursor(&heap);
  EXPECT_FALSE(cursor.IsValid());
  EXPECT_FALSE(cursor.CurrentHasChild(0));
  EXPECT_FALSE(cursor.CurrentHasPayload());
  NodeHandle at = cursor.Descend(1);
  // An empty handle refers to no node, so it can be overwritten without a release.
  EXPECT_TRUE(at.IsEmpty());
  at = cursor.FollowPayload();
  EXPECT_TRUE(at.IsEmpty());
  cursor.Rewind();
  EXPECT_FALSE(cursor.IsValid());
}

TEST_F(KeyTreeCursorTest, SettingTheSameRootKeepsCounts) {
  KeyTreeCursor cursor(&heap, root);
  cursor.SetRoot(root);
  EXPECT_EQ(root.GetCount(), 3);
  cursor.SetRoot(a);
  // Both of the cursor's references, root and current, have moved to a; the fixture's own is left.
  EXPECT_EQ(root.GetCount(), 1);
  EXPECT_EQ(a.GetCount(), 4);  // children, fixture, root and current
}

}  // namespace
}  // namespace QV
