// EntryArray, EntryArrayCore and the entry kinds: exact growth, appending an
// array's own entry, assignment reusing entries, copies onto the receiving
// allocator with an empty spare entry, removal, and clean failure.

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "base/MoveOnAppend.h"
#include "model/AddressEntries.h"
#include "model/RecordConstants.h"
#include "support/ModelTestSupport.h"

namespace {

using namespace QV;
using QV::ModelTesting::Make;
using QV::ModelTesting::TestRegion;
using QV::ModelTesting::Text;
using QV::ModelTesting::WrappedAllocator;

// Builds a temporary list from the text on the receiving list's own allocator and assigns it, so
// the old contents are replaced and no second region becomes involved.
void SetText(ElementItemList& list, const std::u16string& text) {
  ElementItemList temp(list.GetAllocator(), Make(text), 0, 0, DefaultSeparatorSet());
  list.Assign(temp);
}

std::u16string ListText(const ElementItemList& list) { return Text(list.JoinText()); }

TEST(EntryArray, GrowsExactlyAndAppendsItsOwnEntryWhenTheBlockMoves) {
  TestRegion region;
  {
    // Without resizing in place, each growth needs a new block, which the test relies on when it
    // compares block addresses below.
    WrappedAllocator noResize(region.get());
    StreetEntryArray streets(&noResize);
    for (std::uint64_t i = 0; i < 3; ++i) {
      EXPECT_EQ(streets.AppendEmpty(), i);
      EXPECT_EQ(streets.Capacity(), i + 1);
    }
    SetText(streets[1].List(2), u"Main Street");
    streets[1].fields.levelFlags = 0x2;
    streets[1].fields.token2 = -1;
    streets[1].parts.AppendEmpty();
    SetText(streets[1].parts[0].List(0), u"12");
    const StreetEntry* before = streets.Items();
    // Three entries fill a capacity of 3, so the block moves while the argument still refers to an
    // entry inside it. The copy must be taken before the old entries are destroyed, nested parts
    // included.
    EXPECT_EQ(streets.Append(streets[1]), 3u);
    EXPECT_NE(streets.Items(), before);
    EXPECT_EQ(streets.Capacity(), 4u);
    EXPECT_EQ(ListText(streets[3].List(2)), u"Main Street");
    EXPECT_EQ(streets[3].fields.levelFlags, 0x2u);
    EXPECT_EQ(streets[3].fields.token2, -1);
    ASSERT_EQ(streets[3].parts.Count(), 1u);
    EXPECT_EQ(ListText(streets[3].parts[0].List(0)), u"12");
    // An entry holds a pointer to its own first list. After a move it must point into the new
    // place; a pointer carried over unchanged would still refer to the old block.
    EXPECT_EQ(streets[3].Lists(), &streets[3].List(0));
    EXPECT_EQ(ListText(streets[1].List(2)), u"Main Street");
  }
  EXPECT_FALSE(region.IsInUse());
}

// The debug switch of the sanitize build: an append moves the entries even
// when the block has room, so that a reference kept across it points at
// freed memory; the entries, its own appended one included, arrive intact.
TEST(EntryArray, UnderTheMoveSwitchEveryAppendMovesTheEntries) {
  if (!ZBRL::kMoveOnAppend) GTEST_SKIP() << "built without QV_MOVE_ON_APPEND";
  TestRegion region;
  {
    StreetEntryArray streets(region.get());
    // Reserving 4 leaves room for both appends, so a changed address can only come from the switch
    // and not from growth. The capacity therefore stays at 4 although the block is replaced.
    streets.Reserve(4);
    streets.AppendEmpty();
    SetText(streets[0].List(2), u"Main Street");
    streets[0].parts.AppendEmpty();
    SetText(streets[0].parts[0].List(0), u"12");
    const StreetEntry* before = streets.Items();
    EXPECT_EQ(streets.Append(streets[0]), 1u);
    EXPECT_NE(streets.Items(), before);
    EXPECT_EQ(streets.Capacity(), 4u);
    // The address is taken again because the previous append has already replaced the block.
    before = streets.Items();
    EXPECT_EQ(streets.AppendEmpty(), 2u);
    EXPECT_NE(streets.Items(), before);
    for (std::uint64_t i : {0u, 1u}) {
      EXPECT_EQ(ListText(streets[i].List(2)), u"Main Street") << i;
      ASSERT_EQ(streets[i].parts.Count(), 1u) << i;
      EXPECT_EQ(ListText(streets[i].parts[0].List(0)), u"12") << i;
    }
  }
  EXPECT_FALSE(region.IsInUse());
}

TEST(EntryArray, ReserveIsExactAndResizesInPlaceWhenTheAllocatorCan) {
  TestRegion region;
  LocalityEntryArray localities(region.get());
  localities.Reserve(0);
  EXPECT_EQ(localities.Capacity(), 0u);
  localities.Reserve(5);
  EXPECT_EQ(localities.Capacity(), 5u);
  const LocalityEntry* block = localities.Items();
  // A request below the current capacity is ignored; Reserve never shrinks here.
  localities.Reserve(3);
  EXPECT_EQ(localities.Capacity(), 5u);
  localities.Reserve(7);  // the block is the region's top block
  EXPECT_EQ(localities.Capacity(), 7u);
  EXPECT_EQ(localities.Items(), block);
}

TEST(EntryArray, AssignReusesOrReplacesTheBlock) {
  TestRegion region;
  {
    ProvinceEntryArray five(region.get());
    ProvinceEntryArray three(region.get());
    for (int i = 0; i < 5; ++i) {
      five.AppendEmpty();
      five[i].fields.attr2 = 100 + i;
      SetText(five[i].List(1), u"P" + std::u16string(1, char16_t(u'0' + i)));
    }
    for (int i = 0; i < 3; ++i) three.AppendEmpty();
    // Marks the spare entry of a source array, so that the check after the assignment can tell
    // whether the spare was carried along.
    three.Spare().fields.attr1 = 77;

    ProvinceEntryArray target(region.get());
    // Six places are enough for the five entries assigned next, so the block address can be
    // compared before and after.
    target.Reserve(6);
    target.AppendEmpty();
    const ProvinceEntry* block = target.Items();
    target.Assign(five);  // fits: same block
    EXPECT_EQ(target.Items(), block);
    EXPECT_EQ(target.Count(), 5u);
    EXPECT_EQ(target[4].fields.attr2, 104u);
    EXPECT_EQ(ListText(target[3].List(1)), u"P3");
    target.Assign(three);  // shrinks in place
    EXPECT_EQ(target.Count(), 3u);
    EXPECT_EQ(target.Capacity(), 6u);
    // Entry 0 held 100 and the text P0 from the previous assignment. Reused entries must take over
    // the empty state of their source as well, or old values would show through.
    EXPECT_EQ(target[0].fields.attr2, 0u);
    EXPECT_TRUE(target[0].List(1).IsEmpty());
    EXPECT_EQ(target.Spare().fields.attr1, 0u);  // the spare entry is never assigned
    target.Assign(target);
    EXPECT_EQ(target.Count(), 3u);
    ProvinceEntryArray empty(region.get());
    // Assigning an empty array drops the entries but keeps the block of six for later use.
    target.Assign(empty);
    EXPECT_EQ(target.Count(), 0u);
    EXPECT_EQ(target.Capacity(), 6u);

    ProvinceEntryArray small(region.get());
    small.Reserve(2);
    small.Assign(five);  // reallocates to exactly 5
    EXPECT_EQ(small.Capacity(), 5u);
    EXPECT_EQ(ListText(small[2].List(1)), u"P2");
  }
  EXPECT_FALSE(region.IsInUse());
}

TEST(EntryArray, CopyIsDeepOnTheReceivingAllocatorWithAnEmptySpare) {
  TestRegion source;
  TestRegion target;
  {
    StreetEntryArray streets(source.get());
    // The source has spare room at both levels, 9 places for one street and 6 for two parts, so
    // that the copy's capacities of 1 and 2 show that only the counts are taken over.
    streets.Reserve(9);
    streets.AppendEmpty();
    SetText(streets[0].List(0), u"Rue de la Paix");
    streets[0].fields.attr1 = 0x10;
    streets[0].parts.Reserve(6);
    streets[0].parts.AppendEmpty();
    streets[0].parts.AppendEmpty();
    SetText(streets[0].parts[1].List(4), u"bis");
    SetText(streets.Spare().List(0), u"spare");
    streets.Spare().fields.levelFlags = 4;

    // The block count of the source region is compared around the copy: an unchanged number shows
    // that no part of the copy, nested parts included, is left living on the source's allocator.
    const std::uint64_t sourceBlocks = source.LiveBlocks();
    StreetEntryArray copy(target.get(), streets);
    EXPECT_EQ(source.LiveBlocks(), sourceBlocks);
    EXPECT_EQ(copy.Count(), 1u);
    EXPECT_EQ(copy.Capacity(), 1u);
    EXPECT_EQ(copy[0].parts.Capacity(), 2u);
    EXPECT_EQ(copy[0].GetAllocator(), target.get());
    EXPECT_EQ(copy[0].parts[1].GetAllocator(), target.get());
    EXPECT_EQ(ListText(copy[0].parts[1].List(4)), u"bis");
    EXPECT_EQ(ListText(copy[0].List(0)), u"Rue de la Paix");
    EXPECT_EQ(copy[0].fields.attr1, 0x10u);
    // The spare entry was given a text and flags above, yet the copy starts with a fresh one.
    // Reading past the end depends on this, since an index at or beyond the count yields the
    // spare.
    EXPECT_EQ(copy.Spare().List(0).Count(), 0u);
    EXPECT_EQ(copy.Spare().fields.levelFlags, 0u);
    EXPECT_EQ(&copy.At(1), &copy.Spare());

    // Copying an array without entries must not allocate at all, so the items pointer stays null
    // and the block count of the target region does not change.
    StreetEntryArray none(source.get());
    const std::uint64_t targetBlocks = target.LiveBlocks();
    StreetEntryArray emptyCopy(target.get(), none);
    EXPECT_EQ(emptyCopy.Items(), nullptr);
    EXPECT_EQ(target.LiveBlocks(), targetBlocks);
  }
  EXPECT_FALSE(source.IsInUse());
  EXPECT_FALSE(target.IsInUse());
}

// The AddressComplete entry copy is also the two-list copy that the
// reference-database access uses: both lists rebuilt on the new allocator,
// the list pointer on the copy's own first list, growth modes kept.
TEST(EntryArray, AddressCompleteEntryCopyRebuildsBothLists) {
  TestRegion source;
  TestRegion target;
  {
    AddressCompleteEntry entry(source.get());
    SetText(entry.List(0), u"10 Downing Street London SW1A 2AA");
    SetText(entry.List(1), u"GBR");
    entry.fields.levelFlags = 0x1;
    entry.fields.extraWord = 6;
    const std::uint64_t sourceBlocks = source.LiveBlocks();
    AddressCompleteEntry copy(target.get(), entry);
    EXPECT_EQ(source.LiveBlocks(), sourceBlocks);
    EXPECT_EQ(copy.GetAllocator(), target.get());
    EXPECT_EQ(copy.Lists(), &copy.List(0));
    for (int e = 0; e < 2; ++e) {
      EXPECT_EQ(ListText(copy.List(e)), ListText(entry.List(e)));
      EXPECT_EQ(copy.List(e).GrowthMode(), 3);
      EXPECT_EQ(copy.List(e).GetAllocator(), target.get());
      // The list, its items and the value inside each item carry allocators separately, so each
      // level is checked; one left on the source's allocator would tie the copy to the source
      // region.
      EXPECT_TRUE(target.Owns(&copy.List(e).Item(0)));
      EXPECT_EQ(copy.List(e).Item(0).value.GetAllocator(), target.get());
    }
    EXPECT_EQ(copy.fields.levelFlags, 0x1u);
    EXPECT_EQ(copy.fields.extraWord, 6u);
  }
  EXPECT_FALSE(source.IsInUse());
  EXPECT_FALSE(target.IsInUse());
}

TEST(EntryArray, PostalCodeReservedWordIsZeroedByCopyOnly) {
  TestRegion region;
  PostalCodeEntryArray codes(region.get());
  codes.AppendEmpty();
  codes[0].fields.extraWord = 9;
  codes[0].fields.attr1 = 3;
  PostalCodeEntryArray copy(region.get(), codes);
  // Copy construction of a postal code entry clears this word but keeps its neighbours, while
  // AssignFrom carries it over, here the 9. The residue entry below has a field of the same name,
  // and there the copy keeps the 5.
  EXPECT_EQ(copy[0].fields.extraWord, 0u);
  EXPECT_EQ(copy[0].fields.attr1, 3u);
  copy[0].AssignFrom(codes[0]);
  EXPECT_EQ(copy[0].fields.extraWord, 9u);
  ResidueEntryArray residues(region.get());
  residues.AppendEmpty();
  residues[0].fields.extraWord = 5;
  ResidueEntryArray residueCopy(region.get(), residues);
  EXPECT_EQ(residueCopy[0].fields.extraWord, 5u);
}

TEST(EntryArray, RemoveAtMovesLaterEntriesDown) {
  TestRegion region;
  {
    LocalityEntryArray localities(region.get());
    for (int i = 0; i < 3; ++i) {
      localities.AppendEmpty();
      localities[i].fields.attr1 = i;
      localities[i].fields.localityFlag = static_cast<std::uint8_t>(i + 1);
      SetText(localities[i].List(1), std::u16string(1, char16_t(u'A' + i)));
    }
    // With entry 0 gone, the former entries 1 and 2 become 0 and 1. Entry 1 must then show attr1
    // 2, flag 3 and text C, so fields and lists have to move together. The capacity remains 3.
    localities.RemoveAt(0);
    ASSERT_EQ(localities.Count(), 2u);
    EXPECT_EQ(localities.Capacity(), 3u);
    EXPECT_EQ(ListText(localities[0].List(1)), u"B");
    EXPECT_EQ(localities[1].fields.attr1, 2u);
    EXPECT_EQ(localities[1].fields.localityFlag, 3u);
    // Removing the last entry has nothing to move down, which is the boundary case of the shift.
    localities.RemoveAt(localities.Count() - 1);
    ASSERT_EQ(localities.Count(), 1u);
    EXPECT_EQ(ListText(localities[0].List(1)), u"B");
  }
  EXPECT_FALSE(region.IsInUse());
}

TEST(EntryArray, DestroyingFreesTheSpareEntry) {
  TestRegion region;
  {
    ContactEntryArray contacts(region.get());
    // The array is empty, so index 5 yields the spare entry and the text is stored there. The
    // array then owns memory without having a single entry.
    SetText(contacts.At(5).List(14), u"a somewhat longer text of many words");
    EXPECT_TRUE(region.IsInUse());
    contacts.Release();  // the spare entry is not touched
    EXPECT_EQ(ListText(contacts.Spare().List(14)), u"a somewhat longer text of many words");
  }
  EXPECT_FALSE(region.IsInUse());
}

TEST(EntryArray, FailuresLeaveTheArrayAsItWas) {
  // Raising the limit step by step makes the failure fall on a different allocation in each round,
  // including those in nested lists and parts. Larger limits may let an operation finish, so both
  // outcomes are handled.
  for (std::int64_t allowed = 0; allowed < 40; ++allowed) {
    TestRegion region;
    {
      WrappedAllocator wrapped(region.get());
      BuildingEntryArray buildings(&wrapped);
      for (int i = 0; i < 2; ++i) {
        buildings.AppendEmpty();
        SetText(buildings[i].List(1), u"Tower of the many long words here");
        buildings[i].parts.AppendEmpty();
        SetText(buildings[i].parts[0].List(0), u"Wing B");
      }
      wrapped.SetAllowed(allowed);
      try {
        buildings.Reserve(3);
        EXPECT_EQ(buildings.Capacity(), 3u);
      } catch (const ZBRL::Exception::OutOfMemoryException&) {
        // Reserve must not have touched the old block when it fails: the capacity is still the 2
        // that exact growth gave.
        EXPECT_EQ(buildings.Capacity(), 2u);
      }
      // The limit is set afresh because Reserve may have used up part of it.
      wrapped.SetAllowed(allowed);
      try {
        // If this constructor throws, no destructor runs for the copy itself, so the entries and
        // blocks obtained so far must be released on the way out. The region check at the end of
        // the round would show a leak.
        BuildingEntryArray copy(&wrapped, buildings);
        EXPECT_EQ(copy.Count(), 2u);
      } catch (const ZBRL::Exception::OutOfMemoryException&) {
      }
      wrapped.SetAllowed(-1);
      EXPECT_EQ(buildings.Count(), 2u);
      EXPECT_EQ(ListText(buildings[1].List(1)), u"Tower of the many long words here");
      EXPECT_EQ(ListText(buildings[1].parts[0].List(0)), u"Wing B");
    }
    EXPECT_FALSE(region.IsInUse()) << allowed;
  }
}

}  // namespace
