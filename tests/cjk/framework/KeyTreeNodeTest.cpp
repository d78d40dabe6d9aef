// Tests of KeyTreeNode, EmptyKeyTreeNode, NodeHandle and KeyTreeChildArray:
// reference counts, child lookup, empty nodes, exact growth and teardown.

#include "cjk/framework/KeyTreeNode.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "base/MemoryRegion.h"
#include "cjk/framework/NodeHandle.h"
#include "cjk/framework/KeyTreeChildArray.h"
#include "cjk/framework/TokenClass.h"

namespace QV {
namespace {

using ZBRL::HeapManager;

// Builds small trees through NodeHandle and checks reference counts after each step. A child is
// counted by its parent's child array and by each handle given to a caller, while the links to
// parent and payload add no count. Lookups return counted handles that the caller must release,
// also when the result is an empty node. The fixture releases the root after each test and expects
// the heap to be empty, so a missed release fails there. This helper's cast is unchecked and suits
// handles of real KeyTreeNode objects only, not of empty nodes.
KeyTreeNode* Node(const NodeHandle& h) { return static_cast<KeyTreeNode*>(h.object); }

class KeyTreeNodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KeyTreeNode prototype(&heap, TOKEN_CLASS_LINE, 0);
    root = prototype.Clone(&heap);
  }
  void TearDown() override {
    root.Release();
    EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked";
  }

  HeapManager heap{1u << 20, "Node test"};
  NodeHandle root;
  // Byte 0 holds flag A and byte 1 flag B, so suffix sets A alone and separate sets B alone.
  const std::uint8_t noFlags[2] = {0, 0};
  const std::uint8_t suffix[2] = {1, 0};
  const std::uint8_t separate[2] = {0, 1};
};

TEST_F(KeyTreeNodeTest, CloneGivesAHandleOfCountOne) {
  EXPECT_EQ(root.GetCount(), 1);
  EXPECT_EQ(root.allocator, &heap);
  // The handle records the size of its node's type; later tests compare it to tell real nodes from
  // empty ones.
  EXPECT_EQ(root.objectSize, sizeof(KeyTreeNode));
  EXPECT_EQ(root.object->GetKey(), TOKEN_CLASS_LINE);
  EXPECT_EQ(root.object->GetNumber(), 0);
  EXPECT_FALSE(root.object->HasParent());
  EXPECT_FALSE(root.object->HasPayload());
}

TEST_F(KeyTreeNodeTest, CreateChildIsSharedByParentAndCaller) {
  NodeHandle child = root.object->AddChildWithFlags(TOKEN_CLASS_STREET, 1, root, suffix);
  // One reference belongs to the root's child array and one to the caller.
  EXPECT_EQ(child.GetCount(), 2);
  EXPECT_EQ(root.GetCount(), 1);  // the parent handle keeps no reference
  EXPECT_EQ(child.object->GetKey(), TOKEN_CLASS_STREET);
  EXPECT_EQ(child.object->GetNumber(), 1);
  EXPECT_EQ(child.object->GetFlagA(), 1);
  EXPECT_EQ(child.object->GetFlagB(), 0);
  EXPECT_TRUE(child.object->HasParent());
  NodeHandle parent = child.object->GetParent();
  EXPECT_TRUE(parent.SameNode(root));
  EXPECT_EQ(root.GetCount(), 2);  // the copy handed out is counted
  parent.Release();
  ASSERT_EQ(Node(root)->GetChildren().Count(), 1u);
  EXPECT_TRUE(Node(root)->GetChildren()[0].SameNode(child));
  child.Release();
  EXPECT_TRUE(child.IsEmpty());
  // The caller's release emptied only its own handle; the node lives on through the array's
  // reference.
  EXPECT_EQ(Node(root)->GetChildren()[0].GetCount(), 1);
}

// Two children share each key and differ in their flags, so a lookup by key alone must settle on
// the first one while a lookup by flag must pass over it.
TEST_F(KeyTreeNodeTest, ChildTestsByFlags) {
  NodeHandle a = root.object->AddChildWithFlags(TOKEN_CLASS_HNO, 1, root, noFlags);
  NodeHandle b = root.object->AddChildWithFlags(TOKEN_CLASS_HNO, 2, root, suffix);
  // Added without flags, it acts as if both were 0: the flag B lookup below skips it and finds d.
  NodeHandle c = root.object->AddChild(TOKEN_CLASS_LO, 3, root);
  NodeHandle d = root.object->AddChildWithFlags(TOKEN_CLASS_LO, 4, root, separate);
  KeyTreeNode* r = Node(root);
  EXPECT_TRUE(r->HasChild(TOKEN_CLASS_HNO));
  EXPECT_TRUE(r->HasChildWithFlagA(TOKEN_CLASS_HNO));
  EXPECT_FALSE(r->HasChildWithFlagB(TOKEN_CLASS_HNO));
  EXPECT_FALSE(r->HasChildWithFlagA(TOKEN_CLASS_LO));
  EXPECT_TRUE(r->HasChildWithFlagB(TOKEN_CLASS_LO));
  EXPECT_FALSE(r->HasChild(TOKEN_CLASS_PV));
  EXPECT_TRUE(r->HasChildByNumber(4));
  EXPECT_FALSE(r->HasChildByNumber(5));

  struct Case {
    NodeHandle (KeyTreeNode::*get)(std::int32_t);
    std::int32_t argument;
    // Points to the test's own handle, so that its count can be read again after the lookup is
    // released.
    const NodeHandle* expected;
  };
  const Case cases[] = {
      {&KeyTreeNode::GetChild, TOKEN_CLASS_HNO, &a},  // first in creation order
      {&KeyTreeNode::GetChildWithFlagA, TOKEN_CLASS_HNO, &b},
      {&KeyTreeNode::GetChild, TOKEN_CLASS_LO, &c},
      {&KeyTreeNode::GetChildWithFlagB, TOKEN_CLASS_LO, &d},
      {&KeyTreeNode::GetChildByNumber, 2, &b},
  };
  for (const Case& k : cases) {
    NodeHandle got = (r->*k.get)(k.argument);
    EXPECT_TRUE(got.SameNode(*k.expected));
    EXPECT_EQ(got.GetCount(), 3);  // children, creator, this lookup
    got.Release();
    // Back to the array and the creator: the lookup added exactly one reference and its release
    // took it away.
    EXPECT_EQ(k.expected->GetCount(), 2);
  }
  a.Release();
  b.Release();
  c.Release();
  d.Release();
}

TEST_F(KeyTreeNodeTest, MissingChildGivesAFreshEmptyNode) {
  NodeHandle kept = root.object->AddChild(TOKEN_CLASS_LO, 1, root);
  NodeHandle missing = root.object->GetChild(TOKEN_CLASS_PV);
  // The handle is not empty; it owns an empty node. That lets a caller chain lookups without
  // testing each result.
  ASSERT_FALSE(missing.IsEmpty());
  EXPECT_EQ(missing.GetCount(), 1);
  EXPECT_EQ(missing.objectSize, sizeof(EmptyKeyTreeNode));
  EXPECT_EQ(missing.allocator, &heap);
  EXPECT_EQ(missing.object->GetKey(), 0);
  EXPECT_EQ(missing.object->GetNumber(), 0);
  // Includes 0, which is the empty node's own key and number, and a key the root really has:
  // neither may be found below an empty node.
  for (std::int32_t key : {0, std::int32_t{TOKEN_CLASS_LO}, std::int32_t{TOKEN_CLASS_PV}, 32}) {
    EXPECT_FALSE(missing.object->HasChild(key)) << key;
    EXPECT_FALSE(missing.object->HasChildByNumber(key)) << key;
  }
  // A walk down the missing branch goes on over empty nodes.
  NodeHandle deeper = missing.object->GetChild(TOKEN_CLASS_LO);
  EXPECT_EQ(deeper.objectSize, sizeof(EmptyKeyTreeNode));
  EXPECT_FALSE(deeper.object->HasParent());
  EXPECT_FALSE(deeper.object->HasPayload());
  EXPECT_EQ(deeper.object->GetFlags()[0], 0);
  EXPECT_EQ(deeper.object->GetFlags()[1], 0);
  NodeHandle added = deeper.object->AddChild(5, 5, deeper);  // adds nothing
  EXPECT_EQ(added.objectSize, sizeof(EmptyKeyTreeNode));
  EXPECT_FALSE(deeper.object->HasChild(5));
  NodeHandle noParent = deeper.object->GetParent();
  // The parent of an empty node is an empty handle, not another empty node, so there is nothing to
  // release.
  EXPECT_TRUE(noParent.IsEmpty());
  added.Release();
  deeper.Release();
  kept.Release();
  // Neither the failed lookups nor the AddChild on an empty node changed the real tree, which
  // keeps its one child.
  EXPECT_EQ(Node(root)->GetChildren().Count(), 1u);
  Node(root)->GetChildren()[0].object->SetFlagA(1);  // a real node takes it
  EXPECT_TRUE(root.object->HasChildWithFlagA(TOKEN_CLASS_LO));
  missing.object->SetFlagA(1);  // the empty node ignores it
  EXPECT_EQ(missing.object->GetFlagA(), 0);
  missing.Release();
  // Lookup by flag misses in the same way as lookup by key: a new node with a count of 1, owned by
  // the caller.
  NodeHandle missingSuffix = root.object->GetChildWithFlagA(TOKEN_CLASS_PV);
  EXPECT_EQ(missingSuffix.GetCount(), 1);
  missingSuffix.Release();
}

TEST_F(KeyTreeNodeTest, NextHandleKeepsNoReference) {
  NodeHandle a = root.object->AddChildWithFlags(1, 1, root, noFlags);
  NodeHandle b = root.object->AddChildWithFlags(2, 2, root, noFlags);
  // Stores the link without counting it, so b stays at 2 and reaches 3 only while the handle from
  // GetPayload is held. Something else must keep the target alive; here that is the root's child
  // array.
  a.object->SetPayload(b);
  EXPECT_TRUE(a.object->HasPayload());
  NodeHandle payload = a.object->GetPayload();
  EXPECT_TRUE(payload.SameNode(b));
  EXPECT_EQ(b.GetCount(), 3);
  payload.Release();
  EXPECT_EQ(b.GetCount(), 2);
  // Setting the same payload again must neither add nor drop a reference.
  a.object->SetPayload(b);
  EXPECT_EQ(b.GetCount(), 2);
  a.Release();
  b.Release();
}

TEST_F(KeyTreeNodeTest, RootHasNoParentAndNoPayload) {
  NodeHandle parent = root.object->GetParent();
  NodeHandle payload = root.object->GetPayload();
  EXPECT_TRUE(parent.IsEmpty());
  EXPECT_TRUE(payload.IsEmpty());
  // Releasing these empty handles must leave the root's count alone, which is checked next.
  parent.Release();
  payload.Release();
  EXPECT_EQ(root.GetCount(), 1);
}

// Since parent and payload are held without a count, a dying node must not release them either.
TEST_F(KeyTreeNodeTest, DestroyingANodeKeepsItsParentAndPayload) {
  NodeHandle a = root.object->AddChild(1, 1, root);
  NodeHandle b = root.object->AddChild(2, 2, root);
  NodeHandle c = a.object->AddChild(3, 3, a);
  c.object->SetPayload(b);
  // A clone of c outside the tree: same parent and payload, no children.
  NodeHandle loose = c.object->Clone(&heap);
  // Destroys the clone, whose count was 1. Had it released its parent or its payload, a or b would
  // now stand at 1 instead of 2.
  loose.Release();
  EXPECT_EQ(a.GetCount(), 2);
  EXPECT_EQ(b.GetCount(), 2);
  NodeHandle payload = c.object->GetPayload();
  EXPECT_TRUE(payload.SameNode(b));
  payload.Release();
  c.Release();
  a.Release();
  b.Release();
}

TEST_F(KeyTreeNodeTest, ReleasingTheRootFreesTheWholeTree) {
  NodeHandle child = root.object->AddChildWithFlags(1, 1, root, noFlags);
  NodeHandle grandchild = child.object->AddChildWithFlags(2, 2, child, noFlags);
  // From here the parent's child array holds the only reference to each node, so the root's
  // release runs down through both levels.
  grandchild.Release();
  child.Release();
  EXPECT_GT(heap.GetUsed(), 0u);
  // Also empties the fixture's handle, which makes the second release in TearDown harmless.
  root.Release();
  EXPECT_EQ(heap.GetUsed(), 0u);
}

TEST_F(KeyTreeNodeTest, SharedSubtreeOutlivesItsParent) {
  NodeHandle child = root.object->AddChildWithFlags(1, 1, root, noFlags);
  NodeHandle grandchild = child.object->AddChildWithFlags(2, 2, child, noFlags);
  child.Release();
  root.Release();  // frees root and child; grandchild is still held
  // The count drops from 2 to 1: the reference of the destroyed child's array is gone and the
  // caller's remains.
  EXPECT_EQ(grandchild.GetCount(), 1);
  EXPECT_EQ(grandchild.object->GetKey(), 2);
  grandchild.Release();
  EXPECT_EQ(heap.GetUsed(), 0u);
}

TEST_F(KeyTreeNodeTest, CopyConstructSharesChildrenWithExactCapacity) {
  for (std::int32_t i = 1; i <= 3; ++i) {
    NodeHandle c = root.object->AddChildWithFlags(i, i, root, noFlags);
    c.Release();
  }
  // Three additions give room for exactly three, as the array grows by one place at a time.
  EXPECT_EQ(Node(root)->GetChildren().Capacity(), 3u);
  root.object->SetFlagA(1);
  NodeHandle copy = root.object->Clone(&heap);
  // Refers into the copied node, so it may be used only until that copy is released.
  const KeyTreeChildArray& children = Node(copy)->GetChildren();
  EXPECT_EQ(children.Count(), 3u);
  EXPECT_EQ(children.Capacity(), 3u);
  EXPECT_EQ(copy.object->GetFlagA(), 1);
  EXPECT_EQ(copy.object->GetKey(), TOKEN_CLASS_LINE);
  for (std::uint64_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(children[i].SameNode(Node(root)->GetChildren()[i]));
    // The clone is shallow: the same child nodes now sit in two arrays, each with its own
    // reference.
    EXPECT_EQ(children[i].GetCount(), 2);
  }
  copy.Release();
  EXPECT_EQ(Node(root)->GetChildren()[0].GetCount(), 1);
}

// Tries 100 heap sizes from 0 to 396 bytes, so that the clone can run out of memory at different
// points. A budget that is large enough lets it succeed, and the release must then lead to the
// same end state.
TEST_F(KeyTreeNodeTest, FailedCloneTakesNothing) {
  for (std::int32_t i = 1; i <= 3; ++i) {
    NodeHandle c = root.object->AddChildWithFlags(i, i, root, noFlags);
    c.Release();
  }
  for (std::uint64_t budget = 0; budget < 400; budget += 4) {
    HeapManager tight(budget, "Tight");
    try {
      NodeHandle copy = root.object->Clone(&tight);
      copy.Release();
    } catch (const ZBRL::Exception::OutOfMemoryException&) {
    }
    EXPECT_EQ(tight.GetUsed(), 0u) << budget;
    // The source's children must not keep a reference taken for a clone that was never finished.
    EXPECT_EQ(Node(root)->GetChildren()[0].GetCount(), 1) << budget;
  }
}

TEST_F(KeyTreeNodeTest, StackGrowsExactlyAndCopesWithItsOwnElement) {
  KeyTreeChildArray stack(&heap);
  stack.Push(root);
  stack.Push(root);
  EXPECT_EQ(stack.Capacity(), 2u);
  // One reference is the fixture's and two belong to the stack, as pushing the same handle twice
  // counts twice.
  EXPECT_EQ(root.GetCount(), 3);
  stack.Push(stack[0]);  // the argument lies in the array that moves
  EXPECT_EQ(stack.Capacity(), 3u);
  EXPECT_TRUE(stack.Top().SameNode(root));
  EXPECT_EQ(root.GetCount(), 4);
  stack.PopAndRelease();
  EXPECT_EQ(root.GetCount(), 3);
  // Gives back the two references still held, from 3 down to 1.
  stack.ReleaseAll();
  EXPECT_TRUE(stack.IsEmpty());
  EXPECT_EQ(root.GetCount(), 1);
  stack.PopAndRelease();  // nothing on an empty stack
}

// On a region the array can extend its storage where it lies, so growth need not move the
// elements.
TEST_F(KeyTreeNodeTest, StackGrowsInPlaceOnARegion) {
  ZBRL::MemoryRegion region = ZBRL::MemoryRegion::ConstructFromHeap(4096, "Stack region");
  {
    KeyTreeChildArray stack(&region);
    stack.Push(root);
    // Taken before the next two pushes; the address would differ if growth had moved the array.
    // Nothing else is allocated from the region in between.
    const NodeHandle* first = &stack[0];
    stack.Push(root);
    stack.Push(root);
    EXPECT_EQ(&stack[0], first);
    EXPECT_EQ(stack.Capacity(), 3u);
    EXPECT_EQ(root.GetCount(), 4);
  }
  // The stack's destructor released its three references at the end of the block, without a call
  // to ReleaseAll.
  EXPECT_EQ(root.GetCount(), 1);
  // Needs the block above: the stack's storage must be returned before the region can report
  // itself unused.
  EXPECT_FALSE(region.IsInUse());
}

TEST_F(KeyTreeNodeTest, ReleaseOfEmptyHandleDoesNothing) {
  NodeHandle empty;
  empty.Release();
  EXPECT_TRUE(empty.IsEmpty());
  NodeHandle shared = empty.Share();
  EXPECT_TRUE(shared.IsEmpty());
  // An empty handle has no counter to read and answers 0, and sharing it creates nothing.
  EXPECT_EQ(shared.GetCount(), 0);
}

TEST_F(KeyTreeNodeTest, CreateChildRejectsNullFlags) {
  EXPECT_THROW(root.object->AddChildWithFlags(1, 1, root, nullptr),
               ZBRL::Exception::AssertException);
  // The flags are rejected before a child becomes part of the tree.
  EXPECT_EQ(Node(root)->GetChildren().Count(), 0u);
}

}  // namespace
}  // namespace QV
