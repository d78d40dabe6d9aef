// Tests of PatternNode, NodeHandle and NodeHandleStack: reference counts,
// child lookup, placeholders, exact growth and teardown.

#include "cjk/framework/PatternNode.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "base/MemoryRegion.h"
#include "cjk/framework/NodeHandle.h"
#include "cjk/framework/NodeHandleStack.h"
#include "cjk/framework/TokenClass.h"

namespace QV {
namespace {

using ZBRL::HeapManager;

// Checks a tree of reference-counted nodes, the handles that share them and the stack that stores
// the handles. SetUp puts a root on the heap by cloning a local prototype, and tests grow the tree
// with CreateChild. A parent's child list owns a use of each child, while parent and next handles
// own none, so releasing the root takes down whatever nobody else holds. The tests give back the
// handles they create or look up before TearDown releases the root and expects an empty heap.
class PatternNodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The prototype lives on the stack and ends with SetUp; the clone has its own storage on the
    // heap and does not depend on it.
    PatternNode prototype(&heap, TOKEN_CLASS_LINE, 0);
    root = prototype.Clone(&heap);
  }
  void TearDown() override {
    // A test may already have released the root. Its handle is then empty, and a second release
    // does nothing.
    root.Release();
    EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked";
  }

  HeapManager heap{1u << 20, "Node test"};
  NodeHandle root;
  const std::uint8_t noFlags[2] = {0, 0};
  // The first byte is the suffix flag and the second the separate flag, as the CreateChild test
  // reads them back.
  const std::uint8_t suffix[2] = {1, 0};
  const std::uint8_t separate[2] = {0, 1};
};

TEST_F(PatternNodeTest, CloneGivesAHandleOfCountOne) {
  EXPECT_EQ(root.GetCount(), 1);
  EXPECT_EQ(root.allocator, &heap);
  EXPECT_EQ(root.objectSize, sizeof(PatternNode));
  EXPECT_EQ(root.object->GetClass(), TOKEN_CLASS_LINE);
  EXPECT_EQ(root.object->GetNumber(), 0);
  EXPECT_FALSE(root.object->HasParent());
  EXPECT_FALSE(root.object->HasNext());
}

TEST_F(PatternNodeTest, CreateChildIsSharedByParentAndCaller) {
  NodeHandle child = root.object->CreateChild(TOKEN_CLASS_STREET, 1, root, suffix);
  // One use is the caller's handle, the other the entry in the root's child list.
  EXPECT_EQ(child.GetCount(), 2);
  EXPECT_EQ(root.GetCount(), 1);  // the parent handle keeps no reference
  EXPECT_EQ(child.object->GetClass(), TOKEN_CLASS_STREET);
  EXPECT_EQ(child.object->GetNumber(), 1);
  EXPECT_EQ(child.object->GetSuffixFlag(), 1);
  EXPECT_EQ(child.object->GetSeparateFlag(), 0);
  EXPECT_TRUE(child.object->HasParent());
  EXPECT_TRUE(child.object->GetParent().SameNode(root));
  ASSERT_EQ(root.object->GetChildren().Count(), 1u);
  EXPECT_TRUE(root.object->GetChildren()[0].SameNode(child));
  child.Release();
  EXPECT_TRUE(child.IsEmpty());
  // With the caller's use gone, the parent's list alone keeps the child alive.
  EXPECT_EQ(root.object->GetChildren()[0].GetCount(), 1);
}

TEST_F(PatternNodeTest, ChildTestsByFlags) {
  // Each class gets two children that differ in their flags, so a look-up by class and flag has to
  // pass over the first child of that class to reach the right one.
  NodeHandle a = root.object->CreateChild(TOKEN_CLASS_HNO, 1, root, noFlags);
  NodeHandle b = root.object->CreateChild(TOKEN_CLASS_HNO, 2, root, suffix);
  NodeHandle c = root.object->CreateChildWithoutFlags(TOKEN_CLASS_LO, 3, root);
  NodeHandle d = root.object->CreateChild(TOKEN_CLASS_LO, 4, root, separate);
  PatternNode* r = root.object;
  EXPECT_TRUE(r->HasChild(TOKEN_CLASS_HNO));
  EXPECT_TRUE(r->HasSuffixChild(TOKEN_CLASS_HNO));
  EXPECT_FALSE(r->HasSeparateChild(TOKEN_CLASS_HNO));
  EXPECT_FALSE(r->HasSuffixChild(TOKEN_CLASS_LO));
  EXPECT_TRUE(r->HasSeparateChild(TOKEN_CLASS_LO));
  EXPECT_FALSE(r->HasChild(TOKEN_CLASS_PV));
  EXPECT_TRUE(r->HasChildNumbered(4));
  EXPECT_FALSE(r->HasChildNumbered(5));

  // A pointer to member lets one loop run the different look-ups through the same count checks.
  struct Case {
    NodeHandle (PatternNode::*get)(std::int32_t);
    std::int32_t argument;
    const NodeHandle* expected;
  };
  const Case cases[] = {
      {&PatternNode::GetChild, TOKEN_CLASS_HNO, &a},  // first in creation order
      {&PatternNode::GetSuffixChild, TOKEN_CLASS_HNO, &b},
      {&PatternNode::GetChild, TOKEN_CLASS_LO, &c},
      {&PatternNode::GetSeparateChild, TOKEN_CLASS_LO, &d},
      {&PatternNode::GetChildNumbered, 2, &b},
  };
  for (const Case& k : cases) {
    // A look-up returns a handle with a use of its own, also when the node was already shared, so
    // the caller must release it.
    NodeHandle got = (r->*k.get)(k.argument);
    EXPECT_TRUE(got.SameNode(*k.expected));
    EXPECT_EQ(got.GetCount(), 3);  // children, creator, this lookup
    got.Release();
    EXPECT_EQ(k.expected->GetCount(), 2);
  }
  a.Release();
  b.Release();
  c.Release();
  d.Release();
}

TEST_F(PatternNodeTest, MissingChildGivesAFreshPlaceholder) {
  // A failed look-up returns a node of class 0 and number 0 instead of an empty handle. It is not
  // added to the children, and the caller owns its single use.
  NodeHandle missing = root.object->GetChild(TOKEN_CLASS_PV);
  ASSERT_FALSE(missing.IsEmpty());
  EXPECT_EQ(missing.GetCount(), 1);
  EXPECT_EQ(missing.object->GetClass(), 0);
  EXPECT_EQ(missing.object->GetNumber(), 0);
  EXPECT_EQ(root.object->GetChildren().Count(), 0u);
  missing.Release();
  NodeHandle missingSuffix = root.object->GetSuffixChild(TOKEN_CLASS_PV);
  EXPECT_EQ(missingSuffix.GetCount(), 1);
  missingSuffix.Release();
}

TEST_F(PatternNodeTest, NextHandleKeepsNoReference) {
  NodeHandle a = root.object->CreateChild(1, 1, root, noFlags);
  NodeHandle b = root.object->CreateChild(2, 2, root, noFlags);
  a.object->SetNext(b);
  EXPECT_TRUE(a.object->HasNext());
  EXPECT_TRUE(a.object->GetNext().SameNode(b));
  // The two uses are the creator's handle and the root's child list; SetNext adds none, and
  // setting the same node again changes nothing.
  EXPECT_EQ(b.GetCount(), 2);
  a.object->SetNext(b);
  EXPECT_EQ(b.GetCount(), 2);
  a.Release();
  b.Release();
}

TEST_F(PatternNodeTest, ReleasingTheRootFreesTheWholeTree) {
  NodeHandle child = root.object->CreateChild(1, 1, root, noFlags);
  NodeHandle grandchild = child.object->CreateChild(2, 2, child, noFlags);
  // After both releases each node is held just by its parent's list, so the release of the root
  // runs down the whole chain.
  grandchild.Release();
  child.Release();
  EXPECT_GT(heap.GetUsed(), 0u);
  root.Release();
  EXPECT_EQ(heap.GetUsed(), 0u);
}

TEST_F(PatternNodeTest, SharedSubtreeOutlivesItsParent) {
  NodeHandle child = root.object->CreateChild(1, 1, root, noFlags);
  NodeHandle grandchild = child.object->CreateChild(2, 2, child, noFlags);
  child.Release();
  // The grandchild drops from two uses to one. Its parent handle counted no use of the child,
  // which is gone now, so that handle must not be followed any more.
  root.Release();  // frees root and child; grandchild is still held
  EXPECT_EQ(grandchild.GetCount(), 1);
  EXPECT_EQ(grandchild.object->GetClass(), 2);
  grandchild.Release();
  EXPECT_EQ(heap.GetUsed(), 0u);
}

TEST_F(PatternNodeTest, CopyConstructSharesChildrenWithExactCapacity) {
  for (std::int32_t i = 1; i <= 3; ++i) {
    NodeHandle c = root.object->CreateChild(i, i, root, noFlags);
    c.Release();
  }
  // The child list grows by one slot per push, so three children give a capacity of three.
  EXPECT_EQ(root.object->GetChildren().Capacity(), 3u);
  root.object->SetSuffixFlag(1);
  NodeHandle copy = root.object->Clone(&heap);
  const NodeHandleStack& children = copy.object->GetChildren();
  EXPECT_EQ(children.Count(), 3u);
  EXPECT_EQ(children.Capacity(), 3u);
  EXPECT_EQ(copy.object->GetSuffixFlag(), 1);
  EXPECT_EQ(copy.object->GetClass(), TOKEN_CLASS_LINE);
  for (std::uint64_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(children[i].SameNode(root.object->GetChildren()[i]));
    // The copy shares the child nodes instead of cloning them: one use is the root's list, the
    // other the copy's.
    EXPECT_EQ(children[i].GetCount(), 2);
  }
  copy.Release();
  EXPECT_EQ(root.object->GetChildren()[0].GetCount(), 1);
}

TEST_F(PatternNodeTest, FailedCloneTakesNothing) {
  for (std::int32_t i = 1; i <= 3; ++i) {
    NodeHandle c = root.object->CreateChild(i, i, root, noFlags);
    c.Release();
  }
  // Steps of 4 bytes up to 396 move the point of refusal through the clone's allocations. Whether
  // a budget suffices or not, the checks after the catch must hold: nothing left in the tight heap
  // and no extra use on the children.
  for (std::uint64_t budget = 0; budget < 400; budget += 4) {
    HeapManager tight(budget, "Tight");
    try {
      NodeHandle copy = root.object->Clone(&tight);
      copy.Release();
    } catch (const ZBRL::Exception::OutOfMemoryException&) {
    }
    EXPECT_EQ(tight.GetUsed(), 0u) << budget;
    EXPECT_EQ(root.object->GetChildren()[0].GetCount(), 1) << budget;
  }
}

TEST_F(PatternNodeTest, StackGrowsExactlyAndCopesWithItsOwnElement) {
  NodeHandleStack stack(&heap);
  stack.Push(root);
  stack.Push(root);
  EXPECT_EQ(stack.Capacity(), 2u);
  EXPECT_EQ(root.GetCount(), 3);
  // The push must take its use of the handle before the old array goes away, otherwise it would
  // read freed storage.
  stack.Push(stack[0]);  // the argument lies in the array that moves
  EXPECT_EQ(stack.Capacity(), 3u);
  EXPECT_TRUE(stack.Top().SameNode(root));
  // The root's own handle and three stack entries.
  EXPECT_EQ(root.GetCount(), 4);
  stack.PopAndRelease();
  EXPECT_EQ(root.GetCount(), 3);
  stack.ReleaseAll();
  EXPECT_TRUE(stack.IsEmpty());
  EXPECT_EQ(root.GetCount(), 1);
  stack.PopAndRelease();  // nothing on an empty stack
}

TEST_F(PatternNodeTest, StackGrowsInPlaceOnARegion) {
  ZBRL::MemoryRegion region = ZBRL::MemoryRegion::ConstructFromHeap(4096, "Stack region");
  {
    NodeHandleStack stack(&region);
    stack.Push(root);
    // The address of the first element shows whether the array was moved; on a region the later
    // pushes must extend it where it lies.
    const NodeHandle* first = &stack[0];
    stack.Push(root);
    stack.Push(root);
    EXPECT_EQ(&stack[0], first);
    EXPECT_EQ(stack.Capacity(), 3u);
    EXPECT_EQ(root.GetCount(), 4);
  }
  // The inner scope ended the stack, which gave back its three uses and its storage in the region.
  EXPECT_EQ(root.GetCount(), 1);
  EXPECT_FALSE(region.IsInUse());
}

TEST_F(PatternNodeTest, ReleaseOfEmptyHandleDoesNothing) {
  NodeHandle empty;
  empty.Release();
  EXPECT_TRUE(empty.IsEmpty());
  NodeHandle shared = empty.Share();
  EXPECT_TRUE(shared.IsEmpty());
  // An empty handle has no counter to read, so its count is reported as 0.
  EXPECT_EQ(shared.GetCount(), 0);
}

TEST_F(PatternNodeTest, CreateChildRejectsNullFlags) {
  EXPECT_THROW(root.object->CreateChild(1, 1, root, nullptr), ZBRL::Exception::AssertException);
  // The flags are checked before a child is added, so the refused call leaves the child list as it
  // was.
  EXPECT_EQ(root.object->GetChildren().Count(), 0u);
}

}  // namespace
}  // namespace QV
