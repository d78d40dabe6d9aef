/*
 * Checks that value lists give back all the memory they take, both after normal use and after
 * refused allocations. A TestRegion counts the blocks in use, and a WrappedAllocator on top of it
 * can refuse requests after a set number. The objects under test live in inner scopes, so the
 * region is checked after their destructors have run.
 */
#include "parse/ParseValueList.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseTestText.h"
#include "parse/ParseWorkspace.h"
#include "support/ModelTestSupport.h"

namespace QV {
namespace {

using ModelTesting::TestRegion;
using ModelTesting::WrappedAllocator;
using testtext::Add;
using testtext::Text;

// The tokenizer is not given the region, so its own memory does not disturb the block counts.
class ParseValueListTest : public ::testing::Test {
 protected:
  ParseValueListTest() : tokenizer(nullptr, 57) {
    Add(tokenizer, u"A LONG ENOUGH TEXT FOR TEXTS THAT LEAVE THE INLINE BUFFER");
    whole = TokenRange::ConstructWhole(tokenizer);
  }
  Tokenizer tokenizer;
  TokenRange whole;
  TestRegion region;
};

TEST_F(ParseValueListTest, EveryBlockComesBackFromAWholeParseOfValues) {
  {
    ParseWorkspace ws(region.get(), whole);
    // At 47 units the text does not fit the 24 inline ones, so each copy needs a block of its own
    // that must be returned too.
    const UniString longText = Text(u"A TEXT LONGER THAN THE TWENTY-FOUR INLINE UNITS");
    // Nine values exceed the locality line list's starting capacity of 7, so the release of a
    // replaced array is covered as well.
    for (int i = 0; i < 9; ++i) {
      ws.Input.StreetList[ws.Input.StreetList.AppendNew()].Text1() = longText;
      ws.Input.LocalityLineList.AppendNew();
    }
    ws.FormattedLines.Lines.Emplace(whole);
    ws.FormattedLines.Lines.Emplace(whole);
    ws.SnapshotInputValues();
    ws.BuildResults();
    ws.MergeValueSet(1, 0);
    GrammarResultSet set(region.get(), whole);
    set.AddValue(set.StreetList, whole);
    CollectGrammarResults(ws.Input, set);
    ws.Input.StreetList.Remove(3);
    ws.Input.ResidueList.Reverse();
    // Shows that the region was really used; otherwise the empty region below would prove nothing.
    EXPECT_TRUE(region.IsInUse());
  }
  EXPECT_FALSE(region.IsInUse());
  EXPECT_EQ(region.LiveBlocks(), 0u);
}

TEST_F(ParseValueListTest, AFailedConstructionLeavesNothingTaken) {
  // A grammar result set takes nothing until a list gets its first value;
  // a refused array or a refused value leaves that list empty.
  for (std::int64_t allowed = 0; allowed < 2; ++allowed) {
    // The last argument is the number of requests granted before refusal: 0 refuses the array, 1
    // grants the array and refuses the value.
    WrappedAllocator refusing(region.get(), false, allowed);
    {
      GrammarResultSet set(&refusing, whole);
      EXPECT_FALSE(region.IsInUse()) << allowed;
      EXPECT_THROW(set.StreetList.AppendNew(), ZBRL::Exception::OutOfMemoryException) << allowed;
      EXPECT_TRUE(set.IsEmpty()) << allowed;
      // A limit of -1 lifts the refusal. The same set must then work normally, so a failed append
      // may not leave it unusable.
      refusing.SetAllowed(-1);
      set.StreetList.AppendNew();
      EXPECT_EQ(set.StreetList.Capacity(), 6u) << allowed;
    }
    EXPECT_FALSE(region.IsInUse()) << allowed;
  }
  // A value that cannot be had leaves the list as it was.
  WrappedAllocator refusing(region.get(), false, -1);
  {
    // Room for three values means the second append needs no larger array, and the refusal falls
    // on the value itself.
    ParseValueList<ContactValue> list(&refusing, &whole, 3);
    list[list.AppendNew()].Text1() = Text(u"KEEP");
    refusing.SetAllowed(0);
    EXPECT_THROW(list.AppendNew(), ZBRL::Exception::OutOfMemoryException);
    EXPECT_EQ(list.Count(), 1u);
    refusing.SetAllowed(-1);
    list.AppendNew();
    EXPECT_EQ(list.Count(), 2u);
  }
  EXPECT_FALSE(region.IsInUse());
}

}  // namespace
}  // namespace QV
