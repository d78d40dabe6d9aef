// The calls' memos: a scope makes an owner's memos the calling thread's for
// its length and nothing else's; an inner scope keeps the outer memos; the
// table's entries come back when scopes end; a memo is made once and freed
// with its owner.

#include "lexicon/CallMemos.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace QV {
namespace {

struct CountedMemo : CallMemo {
  explicit CountedMemo(int* destroyed = nullptr) : destroyed(destroyed) {}
  ~CountedMemo() override {
    if (destroyed != nullptr) ++*destroyed;
  }
  int* destroyed;
  int value = 0;
};

TEST(CallMemosTest, ScopeMakesTheOwnersMemosTheCallsOnThisThreadOnly) {
  CallMemos outer, inner, other;
  EXPECT_EQ(CallMemos::OfCall(), nullptr);
  {
    CallMemoScope scope(outer);
    EXPECT_EQ(CallMemos::OfCall(), &outer);
    {
      CallMemoScope nested(inner);
      EXPECT_EQ(CallMemos::OfCall(), &outer);
    }
    EXPECT_EQ(CallMemos::OfCall(), &outer);
    const CallMemos* seen = &outer;
    const CallMemos* own = nullptr;
    std::thread([&] {
      seen = CallMemos::OfCall();
      CallMemoScope scope(other);
      own = CallMemos::OfCall();
    }).join();
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(own, &other);
    EXPECT_EQ(CallMemos::OfCall(), &outer);
  }
  EXPECT_EQ(CallMemos::OfCall(), nullptr);
}

// Far more scopes than the table has entries, on threads that end, each
// find their own memos: every entry is given back.
TEST(CallMemosTest, EntriesComeBackWhenScopesEnd) {
  for (int round = 0; round < 8; ++round) {
    std::vector<std::thread> threads;
    std::vector<CallMemos> memos(64);
    std::vector<int> found(64, 0);
    for (int i = 0; i < 64; ++i) {
      threads.emplace_back([&, i] {
        CallMemoScope scope(memos[i]);
        found[i] = CallMemos::OfCall() == &memos[i] ? 1 : 0;
      });
    }
    for (std::thread& t : threads) t.join();
    for (int i = 0; i < 64; ++i) EXPECT_EQ(found[i], 1) << round << " " << i;
  }
}

TEST(CallMemosTest, MemoMadeOnceAndFreedWithItsOwner) {
  int destroyed = 0;
  {
    CallMemos memos;
    CountedMemo& first = memos.Get<CountedMemo>(CallMemos::kKnownNames);
    first.destroyed = &destroyed;
    first.value = 7;
    EXPECT_EQ(&memos.Get<CountedMemo>(CallMemos::kKnownNames), &first);
    EXPECT_EQ(memos.Get<CountedMemo>(CallMemos::kKnownNames).value, 7);
    EXPECT_NE(static_cast<void*>(&memos.Get<CountedMemo>(CallMemos::kWordClass)),
              static_cast<void*>(&first));
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace QV
