// ElementItemList and ElementItem: splitting texts into items and joining
// them back, copies onto the receiving allocator, assignment, the append and
// remove family, growth of the pointer array, and the item helpers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "model/ElementItemList.h"
#include "model/RecordConstants.h"
#include "support/ModelTestSupport.h"

namespace {

using namespace QV;
using QV::ModelTesting::Make;
using QV::ModelTesting::TestRegion;
using QV::ModelTesting::Text;

// The expected result of one split. values and befores run in parallel: befores[i] holds the
// separators in front of values[i]. Separators behind the last value go into lastAfter, so that
// joining can restore the text exactly.
struct SplitCase {
  std::u16string text;
  std::vector<std::u16string> values;
  std::vector<std::u16string> befores;
  std::u16string lastAfter;
};

TEST(ElementItemListSplit, DefaultSeparatorSetSplitsAndJoinsBack) {
  // In "12  Main-Street" the two blanks become the before text of "Main" and the hyphen that of
  // "Street". A text made only of separators, " -", yields no item at all. The surrogate pairs in
  // the last case must stay whole.
  const SplitCase cases[] = {
      {u"12  Main-Street", {u"12", u"Main", u"Street"}, {u"", u"  ", u"-"}, u""},
      {u" -", {}, {}, u""},
      {u"  Rue de  la Paix \u3000", {u"Rue", u"de", u"la", u"Paix"}, {u"  ", u" ", u"  ", u" "},
       u" \u3000"},
      {u"\u2013A", {u"A"}, {u"\u2013"}, u""},
      {u"Hauptstrasse", {u"Hauptstrasse"}, {u""}, u""},
      {u"\U00020000 \U00020001", {u"\U00020000", u"\U00020001"}, {u"", u" "}, u""},
  };
  for (const SplitCase& c : cases) {
    TestRegion region;
    {
      UniString text = Make(c.text);
      ElementItemList list(region.get(), text, 7, 1, DefaultSeparatorSet());
      // The conversion to std::string cuts each unit to a char. It serves only as a failure
      // message, never as a comparison.
      ASSERT_EQ(list.Count(), c.values.size()) << std::string(c.text.begin(), c.text.end());
      for (std::size_t i = 0; i < c.values.size(); ++i) {
        EXPECT_EQ(Text(list.Item(i).value), c.values[i]);
        EXPECT_EQ(Text(list.Item(i).before), c.befores[i]);
        EXPECT_EQ(list.Item(i).kind, 7);
        EXPECT_EQ(list.Item(i).flag, 1);
      }
      // Without items there is no last item to read, and the separators of " -" are lost, so that
      // text cannot be joined back.
      if (!c.values.empty()) {
        EXPECT_EQ(Text(list.LastItem().after), c.lastAfter);
        EXPECT_EQ(Text(list.JoinText()), c.text);
      }
      // The joined text is created on the list's allocator, and this must hold for an empty list
      // as well.
      EXPECT_EQ(list.JoinText().GetAllocator(), region.get());
    }
    EXPECT_FALSE(region.IsInUse());
  }
}

TEST(ElementItemListSplit, EmptySeparatorSetKeepsTheWholeText) {
  TestRegion region;
  {
    ElementItemList list(region.get(), Make(u"a b"), 0, 0, EmptyUniString);
    ASSERT_EQ(list.Count(), 1u);
    EXPECT_EQ(Text(list.Item(0).value), u"a b");
    // Room is made for exactly the one item. An empty text below also gets a capacity of 1, though
    // it yields no item.
    EXPECT_EQ(list.Capacity(), 1u);
    ElementItemList none(region.get(), EmptyUniString, 0, 0, DefaultSeparatorSet());
    EXPECT_EQ(none.Count(), 0u);
    EXPECT_EQ(none.Capacity(), 1u);
  }
  EXPECT_FALSE(region.IsInUse());
}

TEST(ElementItemList, GrowsByModeThreeAndClearKeepsTheArray) {
  TestRegion region;
  ElementItemList list(region.get());
  std::vector<std::uint64_t> capacities;
  for (int i = 0; i < 10; ++i) {
    list.AppendValue(Make(u"x"), 0, 0);
    capacities.push_back(list.Capacity());
  }
  // The array grows only when it is full: the first append makes room for 4, the fifth raises it
  // to 9 and the tenth to 15.
  EXPECT_EQ(capacities, (std::vector<std::uint64_t>{4, 4, 4, 4, 9, 9, 9, 9, 9, 15}));
  list.Clear();
  EXPECT_EQ(list.Count(), 0u);
  // Clear drops the items but keeps the pointer array, so the next append needs no new one.
  // Destruct gives the array back as well, which is why the region can be checked while the list
  // is still in scope.
  EXPECT_EQ(list.Capacity(), 15u);
  list.AppendValue(Make(u"y"), 0, 0);
  EXPECT_EQ(list.Capacity(), 15u);
  list.Destruct();
  EXPECT_EQ(list.Capacity(), 0u);
  EXPECT_FALSE(region.IsInUse());
}

TEST(ElementItemList, CopyIsDeepOnTheReceivingAllocator) {
  TestRegion source;
  TestRegion target;
  {
    ElementItemList a(source.get(), Make(u"one two three four five six seven eight nine ten "
                                         u"eleven twelve thirteen fourteen fifteen sixteen"),
                      3, 2, DefaultSeparatorSet());
    // Sets the two words on a single item, since the splitting constructor has no arguments for
    // them and the copy must carry them over as well.
    a.Item(1).word1 = 11;
    a.Item(1).word2 = 12;
    const std::uint64_t sourceBlocks = source.LiveBlocks();
    ElementItemList b(target.get(), a);
    // Copying must not take a block from the source's allocator.
    EXPECT_EQ(source.LiveBlocks(), sourceBlocks);
    ASSERT_EQ(b.Count(), 16u);
    // The copy is sized to its 16 items, without the reserve that appending one by one would build
    // up.
    EXPECT_EQ(b.Capacity(), 16u);
    EXPECT_EQ(b.GrowthMode(), 3);
    EXPECT_EQ(Text(b.JoinText()), Text(a.JoinText()));
    EXPECT_EQ(b.Item(1).word1, 11u);
    EXPECT_EQ(b.Item(1).word2, 12u);
    EXPECT_EQ(b.Item(1).kind, 3);
    EXPECT_EQ(b.Item(1).flag, 2);
    // Checks the item object itself; the next line checks the allocator of the text inside it.
    EXPECT_TRUE(target.Owns(&b.Item(0)));
    EXPECT_EQ(b.Item(0).value.GetAllocator(), target.get());
  }
  EXPECT_FALSE(source.IsInUse());
  EXPECT_FALSE(target.IsInUse());
}

TEST(ElementItemList, AssignShrinksAndGrows) {
  TestRegion region;
  {
    ElementItemList big(region.get(), Make(u"a b c d e"), 0, 0, DefaultSeparatorSet());
    ElementItemList small(region.get(), Make(u"x-y"), 4, 0, DefaultSeparatorSet());
    ElementItemList target(region.get(), Make(u"p q r"), 0, 0, DefaultSeparatorSet());
    // Three items receive two, then the two receive five. After that come the special cases of
    // self-assignment and an empty source.
    target.Assign(small);
    EXPECT_EQ(target.Count(), 2u);
    EXPECT_EQ(Text(target.JoinText()), u"x-y");
    EXPECT_EQ(target.Item(0).kind, 4);
    target.Assign(big);
    EXPECT_EQ(Text(target.JoinText()), u"a b c d e");
    target.Assign(target);
    EXPECT_EQ(target.Count(), 5u);
    ElementItemList empty(region.get());
    target.Assign(empty);
    EXPECT_EQ(target.Count(), 0u);
  }
  EXPECT_FALSE(region.IsInUse());
}

// The empty cases of copy, assignment and destruction: a list that never
// had a pointer array, one cleared down to its pointer array, and one with
// items, as target and as source of an assignment, then copied and
// destroyed. Nothing may stay behind on either region.
TEST(ElementItemList, EmptyListsAssignCopyAndDestroyCleanly) {
  // The shapes differ in what they hold: nothing, a pointer array without items, or an array with
  // one item.
  enum class Shape { kNeverAllocated, kCleared, kWithItems };
  struct Case {
    Shape target;
    Shape source;
  };
  const Shape shapes[] = {Shape::kNeverAllocated, Shape::kCleared, Shape::kWithItems};
  auto build = [](ZBRL::Allocator* allocator, Shape shape, const char16_t* text) {
    auto list = std::make_unique<ElementItemList>(allocator);
    if (shape != Shape::kNeverAllocated) list->AppendValue(Make(text), 2, 1);
    if (shape == Shape::kCleared) list->Clear();
    return list;
  };
  std::vector<Case> cases;
  // Pairs each shape as target with each shape as source, nine cases in total.
  for (Shape t : shapes) {
    for (Shape s : shapes) cases.push_back({t, s});
  }
  for (const Case& c : cases) {
    // Names the pair by enum values, target first: "0<-2" is a list that never allocated receiving
    // one with an item.
    const std::string label =
        std::to_string(static_cast<int>(c.target)) + "<-" + std::to_string(static_cast<int>(c.source));
    TestRegion region;
    TestRegion copies;
    {
      auto target = build(region.get(), c.target, u"old");
      auto source = build(region.get(), c.source, u"new");
      const std::uint64_t targetCapacity = target->Capacity();
      target->Assign(*source);
      const std::uint64_t expectedCount = c.source == Shape::kWithItems ? 1 : 0;
      ASSERT_EQ(target->Count(), expectedCount) << label;
      EXPECT_EQ(Text(target->JoinText()), expectedCount != 0 ? u"new" : u"") << label;
      // Assignment may enlarge the target's array but never shrinks it, not even for an empty
      // source.
      EXPECT_GE(target->Capacity(), targetCapacity) << label;
      if (expectedCount != 0) {
        EXPECT_TRUE(region.Owns(&target->Item(0))) << label;
      }

      ElementItemList copy(copies.get(), *target);
      EXPECT_EQ(copy.Count(), expectedCount) << label;
      // A copy's capacity equals its item count. An empty source therefore leaves the copy without
      // an array, even if the source still owns one, and the second region stays unused.
      EXPECT_EQ(copy.Capacity(), expectedCount) << label;
      EXPECT_EQ(copy.GrowthMode(), ElementItemList::kGrowthMode) << label;
      EXPECT_EQ(copies.IsInUse(), expectedCount != 0) << label;
      if (expectedCount != 0) {
        EXPECT_EQ(copy.Item(0).kind, 2) << label;
      }
    }
    EXPECT_FALSE(region.IsInUse()) << label;
    EXPECT_FALSE(copies.IsInUse()) << label;
  }
}

TEST(ElementItemList, AppendItemsPutsTheSeparatorAfterTheLastItem) {
  TestRegion region;
  {
    ElementItemList a(region.get(), Make(u"Main"), 0, 0, DefaultSeparatorSet());
    ElementItemList b(region.get(), Make(u"12 a"), 0, 0, DefaultSeparatorSet());
    ElementItemList c(region.get(), Make(u"Main"), 0, 0, DefaultSeparatorSet());
    // Both append methods must produce the same text here. AppendItems does it by storing the
    // separator in the after text of the item that was last until then.
    a.AppendItems(b, Make(u", "));
    c.AppendWithSeparator(b, Make(u", "));
    EXPECT_EQ(Text(a.JoinText()), u"Main, 12 a");
    EXPECT_EQ(Text(c.JoinText()), u"Main, 12 a");
    EXPECT_EQ(Text(a.Item(0).after), u", ");
    ElementItemList empty(region.get());
    // With nothing to append, the separator must not be added either, or the text would end in
    // "/".
    a.AppendItems(empty, Make(u"/"));
    EXPECT_EQ(Text(a.JoinText()), u"Main, 12 a");
    // An empty target has no last item to carry the separator, so it is dropped.
    empty.AppendItems(b, Make(u"/"));
    EXPECT_EQ(Text(empty.JoinText()), u"12 a");
    // Appending a list to itself must add the two items it had at the start and not chase its own
    // growing end.
    a.AppendItems(a, EmptyUniString);
    EXPECT_EQ(Text(a.JoinText()), u"Main, 12 aMain, 12 a");
  }
  EXPECT_FALSE(region.IsInUse());
}

TEST(ElementItemList, ConditionalAppendsAndRemovals) {
  TestRegion region;
  {
    ElementItemList list(region.get());
    // On an empty list the distinct-value and if-new appends add nothing: both compare with the
    // last item, and there is none.
    list.AppendDistinctValue(Make(u"A"));
    EXPECT_EQ(list.Count(), 0u);
    ElementItem item(region.get());
    item.value.Assign(Make(u"A"));
    list.AppendItemIfNew(item);
    EXPECT_EQ(list.Count(), 0u);
    // This append asks only whether the item has some text, so it can place the first item. Kind
    // and flag come from the arguments.
    list.AppendItemIfAnyText(item, 5, 1);
    ASSERT_EQ(list.Count(), 1u);
    EXPECT_EQ(list.Item(0).kind, 5);
    list.AppendItemIfNew(item);   // same texts as the last item
    list.AppendDistinctValue(Make(u"A"));
    EXPECT_EQ(list.Count(), 1u);
    list.AppendDistinctValue(Make(u"B"));
    EXPECT_EQ(list.Count(), 2u);
    ElementItem blank(region.get());
    // An item without texts and an empty value are both skipped.
    list.AppendItemIfAnyText(blank, 0, 0);
    list.AppendValue(EmptyUniString, 0, 0);
    EXPECT_EQ(list.Count(), 2u);
    // The whole value must match; "BB" does not remove "B".
    list.RemoveLastIfValueEquals(Make(u"BB"));
    EXPECT_EQ(list.Count(), 2u);
    list.RemoveLastIfValueEquals(Make(u"B"));
    EXPECT_EQ(list.Count(), 1u);
    // The stored item was given kind 5 and flag 1 on appending, yet it still counts as equal,
    // because the comparison looks at the texts.
    list.RemoveLastIfEqual(item);
    EXPECT_EQ(list.Count(), 0u);
    list.AppendValue(Make(u"x"), 0, 0);
    list.AppendValue(Make(u"y"), 0, 0);
    // Asking for more items than there are removes the two present and stops.
    list.RemoveLastItems(5);
    EXPECT_EQ(list.Count(), 0u);
    // Removing from an empty list must be harmless.
    list.RemoveLast();
  }
  EXPECT_FALSE(region.IsInUse());
}

TEST(ElementItemList, JoinRangesValuesLengthAndEmptiness) {
  TestRegion region;
  ElementItemList list(region.get(), Make(u"a bc \U00020000"), 0, 0, DefaultSeparatorSet());
  // The end index is cut to the last item. The range starts with the before text of item 1, hence
  // the leading blank.
  EXPECT_EQ(Text(list.JoinTextRange(1, 9)), u" bc \U00020000");
  EXPECT_EQ(Text(list.JoinTextRange(2, 1)), u"");
  // Only the values are joined, so the stored blanks give way to the given separator.
  EXPECT_EQ(Text(list.JoinValues(Make(u"|"))), u"a|bc|\U00020000");
  // Counted as 1 + 1 + 2 + 1 + 1 for "a", blank, "bc", blank and the pair; in UTF-16 units it
  // would be 7.
  EXPECT_EQ(list.GetTextLength(), 6u);  // the pair counts once
  ElementItemList none(region.get());
  // Unlike JoinText, joining the values of an empty list answers with a text on the default
  // allocator.
  EXPECT_EQ(none.JoinValues(Make(u"|")).GetAllocator(), ZBRL::GetDefaultAllocator());
  EXPECT_TRUE(none.IsEmpty());
  ElementItem blank(region.get());
  // This append accepts an item without text. It shows that IsEmpty asks for text and not for the
  // number of items.
  none.AppendItemWithKind(blank, 0, 0);
  EXPECT_EQ(none.Count(), 1u);
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_FALSE(list.IsEmpty());
}

TEST(ElementItemList, EmptyListRefusesItems) {
  const ElementItemList& empty = EmptyElementItemList();
  EXPECT_EQ(empty.Count(), 0u);
  EXPECT_STREQ(empty.GetAllocator()->GetName(), "NOP Heapmanager");
  // The cast gets past const to show that even a write attempt cannot change the shared empty
  // list: its allocator refuses, the append throws, and the count stays 0.
  ElementItemList& writable = const_cast<ElementItemList&>(empty);
  EXPECT_THROW(writable.AppendValue(Make(u"x"), 0, 0), ZBRL::Exception::AssertException);
  EXPECT_EQ(empty.Count(), 0u);
  EXPECT_EQ(DefaultSeparatorSet().GetCharLength(), 26u);
}

// An allocator that refuses every request after a given number of them.
class FailingAfter : public ZBRL::Allocator {
 public:
  FailingAfter(ZBRL::Allocator* inner, int allowed)
      : ZBRL::Allocator(0, "Failing"), m_inner(inner), m_allowed(allowed) {}
  // Refuses by returning null, which the lists turn into an OutOfMemoryException. The counter
  // keeps falling after it reaches zero, so every later request is refused too.
  void* Allocate(std::uint64_t size) override {
    if (m_allowed-- <= 0) return nullptr;
    return m_inner->Allocate(size);
  }
  // Always passed on, also after requests are refused, so that cleanup can return its blocks to
  // the inner allocator, which this class does not own.
  void Free(void* p, std::uint64_t size) override { m_inner->Free(p, size); }
  bool IsInUse() const override { return m_inner->IsInUse(); }

 private:
  ZBRL::Allocator* m_inner;
  int m_allowed;
};

TEST(ElementItemList, FailedBuildsLeaveNothingBehind) {
  // Long enough to need a buffer of its own, so that value buffers are among the allocations that
  // can fail.
  const std::u16string longWord(30, u'w');
  // Small limits break the build at the array, an item or a buffer, and a large enough limit lets
  // it complete. The region must be empty again in both outcomes.
  for (int allowed = 0; allowed < 8; ++allowed) {
    TestRegion region;
    FailingAfter failing(region.get(), allowed);
    UniString text = Make(u"a " + longWord + u" b " + longWord);
    try {
      ElementItemList list(&failing, text, 0, 0, DefaultSeparatorSet());
      EXPECT_EQ(Text(list.JoinText()), Text(text));
    } catch (const ZBRL::Exception::OutOfMemoryException&) {
    }
    EXPECT_FALSE(region.IsInUse()) << allowed;
  }
}

TEST(ElementItemList, FailedAppendKeepsTheCount) {
  TestRegion region;
  FailingAfter failing(region.get(), 3);  // array, item, long value buffer
  ElementItemList list(&failing);
  list.AppendValue(Make(std::u16string(30, u'v')), 0, 0);
  // The array still has room, so the allocation that fails is the one for the new item. The count
  // must not have been raised before that.
  EXPECT_THROW(list.AppendValue(Make(u"x"), 0, 0), ZBRL::Exception::OutOfMemoryException);
  EXPECT_EQ(list.Count(), 1u);
}

TEST(ElementItem, HelpersKeepOrReleaseBuffers) {
  TestRegion region;
  const std::u16string longText(40, u'z');
  ElementItem item(region.get());
  item.value.Assign(Make(longText));
  item.before.Assign(Make(longText));
  item.after.Assign(Make(u" "));
  item.word1 = 1;
  item.kind = 9;
  item.Clear();
  EXPECT_TRUE(item.HasNoText());
  // Clear empties the texts but keeps the long buffer for reuse, in contrast to Release further
  // down.
  EXPECT_FALSE(item.value.UsesInlineBuffer());
  EXPECT_EQ(item.kind, 0);
  EXPECT_EQ(item.word1, 0u);
  item.value.Assign(Make(longText));
  item.after.Assign(Make(u"x"));
  // Passes the item's own value as the argument. SetValue must therefore not clear the value
  // before reading it, although it does empty the after text.
  item.SetValue(item.value, 6, 3);
  EXPECT_EQ(Text(item.value), longText);
  EXPECT_TRUE(item.after.IsEmpty());
  EXPECT_EQ(item.kind, 6);
  EXPECT_EQ(item.flag, 3);
  item.SetValue(EmptyUniString, 0, 0);
  EXPECT_TRUE(item.HasNoText());
  item.value.Assign(Make(longText));
  item.Release();
  EXPECT_TRUE(item.value.UsesInlineBuffer());
  EXPECT_TRUE(item.before.UsesInlineBuffer());
  // The capacity is that of the inline buffer again, since Release has given the heap buffers
  // back. The region can thus be checked while the item still exists.
  EXPECT_EQ(item.value.GetCapacity(), 48u);
  EXPECT_FALSE(region.IsInUse());
  ElementItem fresh;
  EXPECT_EQ(fresh.value.GetAllocator(), ZBRL::GetDefaultAllocator());
  EXPECT_TRUE(fresh.HasNoText());
}

// The copy constructor without an allocator argument binds each text to the allocator of the text
// it copies. Copying a whole list onto a given allocator, in contrast, moves the texts to that
// one.
TEST(ElementItem, SlotCopyKeepsTheSourceTextsAllocators) {
  TestRegion region;
  {
    ElementItem source;
    source.value.Assign(Make(std::u16string(40, u'q')));
    ElementItem copy(source);
    EXPECT_EQ(copy.value.GetAllocator(), ZBRL::GetDefaultAllocator());
    EXPECT_TRUE(copy.before.UsesInlineBuffer());
    ElementItem onRegion(region.get());
    onRegion.value.Assign(Make(std::u16string(40, u'r')));
    ElementItem copy2(onRegion);
    EXPECT_EQ(copy2.value.GetAllocator(), region.get());
  }
  EXPECT_FALSE(region.IsInUse());
}

TEST(UniStringRecordHelpers, TrimIfSpacedAndRelease) {
  struct Case {
    std::u16string in, out;
  } cases[] = {
      {u"\tAB", u"\tAB"},
      {u"  AB  ", u"AB"},
      {u"\u3000AB\u3000", u"AB"},
      {u"A B", u"A B"},
  };
  for (const Case& c : cases) {
    UniString s = Make(c.in);
    // The method works in place and returns the string itself, so calls can be chained.
    EXPECT_EQ(&s.TrimIfSpaced(), &s);
    EXPECT_EQ(Text(s), c.out);
  }
  UniString empty;
  // Releasing a string that never had a heap buffer must do no harm.
  empty.Release();
  EXPECT_TRUE(empty.UsesInlineBuffer());
  TestRegion region;
  UniString big(region.get());
  big.Assign(Make(std::u16string(60, u'b')));
  big.Release();
  EXPECT_TRUE(big.IsEmpty());
  EXPECT_EQ(big.GetCapacity(), 48u);
  EXPECT_FALSE(region.IsInUse());
}

}  // namespace
