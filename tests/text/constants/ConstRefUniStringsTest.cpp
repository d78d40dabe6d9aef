// QV_ConstRefUniStrings: the 610 slots once built, the two word lists, the
// three heap blocks and the clean-up after a refused allocation.

#include "text/constants/ConstRefUniStrings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "text/constants/GlobalConstantsTestSupport.h"
#include "text/UniStringTestSupport.h"

namespace QV {
namespace {

using GlobalConstantsTesting::RecordingAllocator;
using UniStringTesting::IsConsistent;
using UniStringTesting::Text;
namespace Pos = ConstStringPos;

// Builds the strings over a recording allocator, then compares them with kConstStringTable, with
// literals and through the two list accessors. The allocator's record shows which slots took
// blocks and in what order they went back. The failure test stands outside the fixture because it
// needs an allocator that refuses a chosen request while Construct runs.
class ConstRefUniStringsTest : public ::testing::Test {
 protected:
  void SetUp() override { strings->Construct(&allocator); }
  void TearDown() override {
    if (built) strings->Destroy();
    EXPECT_EQ(allocator.BlockCount(), 0u);
  }
  const UniString& At(std::size_t p) const { return strings->At(p); }

  // Declared before strings so that it is destroyed after it: the slots keep this allocator's
  // address.
  RecordingAllocator allocator;
  std::unique_ptr<QV_ConstRefUniStrings> strings = std::make_unique<QV_ConstRefUniStrings>();
  // Cleared by a test that calls Destroy itself, so that TearDown does not destroy the slots a
  // second time.
  bool built = true;
};

// Positions whose values are too long for the inline buffer. A table change that moves a value
// across that limit, or shifts positions, has to be followed here and in the allocation tests
// below.
bool OwnsHeapBlock(std::size_t p) { return p == 269 || p == 272 || p == 276; }

TEST_F(ConstRefUniStringsTest, EverySlotHoldsItsValue) {
  for (std::size_t p = 0; p < QV_ConstRefUniStrings::kCount; ++p) {
    const UniString& s = At(p);
    const ConstStringEntry& entry = kConstStringTable[p];
    ASSERT_EQ(Text(s), std::u16string(entry.value)) << "position " << p;
    EXPECT_TRUE(IsConsistent(s)) << "position " << p;
    // Equal lengths mean that no value holds a surrogate pair, which would count as two units but
    // one character.
    EXPECT_EQ(s.GetUnitLength(), s.GetCharLength()) << "position " << p;
    EXPECT_EQ(s.GetAllocator(), &allocator) << "position " << p;
    EXPECT_EQ(s.UsesInlineBuffer(), !OwnsHeapBlock(p)) << "position " << p;
    if (!OwnsHeapBlock(p)) {
      EXPECT_EQ(s.GetCapacity(), 48u) << "position " << p;
    }
  }
}

TEST_F(ConstRefUniStringsTest, SlotsByPosition) {
  const struct {
    std::size_t position;
    std::u16string value;
  } cases[] = {
      {Pos::usGO_KANJI, u"\u53F7"},
      {348, u"\u53F7"},
      {Pos::usEMPTY, u""},
      {3, u"\u00FB\u00FD\u00FE\u00FF"},
      {5, u"\u00A0"},  // not the plain space
      {4, u" "},
      {220, u"\u3000"},
      {221, u"&#12288;"},  // the reference, not the character it names
      {189, u"BOX "},
      {190, u" BOX "},
      {182, u"S/N"},
      {183, u"s/n"},
      {334, u"CH ME"},
      {335, u" CH\u014CME"},
      {272, u"&#22320;&#38542;&#12539;&#38542;&#23652;&#19981;&#26126;"},
      {278, u"\u30CE\u30D2\uFF9E\u30EB"},
      {592, u"QUORVAT"},
      {593, u"Quorvat"},
      {609, u"\u0E0B."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(At(c.position)), c.value) << "position " << c.position;
  }
  // Seven references of 8 units each, 7 * 8 = 56, which exceeds the inline capacity of 48.
  EXPECT_EQ(At(272).GetUnitLength(), 56u);
  EXPECT_EQ(At(Pos::usEMPTY).GetClassFlags(), 0u);
  // Repeated values are separate members.
  EXPECT_NE(&At(22), &At(37));
  EXPECT_EQ(Text(At(22)), Text(At(37)));
}

TEST_F(ConstRefUniStringsTest, WordListsEndWithAnEmptyEntry) {
  // The word count leaves out the empty end entry: 23 words from 385 fill 385 to 407, slot 408
  // ends the list, and the next list starts at 409.
  const struct {
    const UniString* list;
    std::size_t first;
    std::size_t words;
  } lists[] = {{strings->ausCHOME_WORDS(), 385, 23}, {strings->ausBANCHI_WORDS(), 409, 4}};
  for (const auto& l : lists) {
    std::size_t n = 0;
    // Only an empty entry stops this walk; without it the loop would run on into the slots behind
    // the list.
    for (const UniString* w = l.list; !w->IsEmpty(); ++w) {
      EXPECT_EQ(Text(*w), std::u16string(kConstStringTable[l.first + n].value));
      EXPECT_TRUE(IsConsistent(*w));
      ++n;
    }
    EXPECT_EQ(n, l.words);
    EXPECT_EQ(l.list[n].GetClassFlags(), 0u);
    EXPECT_EQ(&l.list[n], &At(l.first + n));
  }
  EXPECT_EQ(Text(strings->ausCHOME_WORDS()[11]), u"-\u4E01\u76EE");
  EXPECT_EQ(Text(strings->ausCHOME_WORDS()[9]), u" CHROME");
  // The banchi words repeat positions 344 to 347.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(Text(strings->ausBANCHI_WORDS()[i]), Text(At(344 + i)));
  }
}

TEST_F(ConstRefUniStringsTest, OnlyThreeSlotsOwnBlocksGivenBackLastFirst) {
  // Stops the test on a wrong count, since the next lines index the vector.
  ASSERT_EQ(allocator.allocated.size(), 3u);
  EXPECT_EQ(allocator.allocated[0], At(269).GetUnits());
  EXPECT_EQ(allocator.allocated[1], At(272).GetUnits());
  EXPECT_EQ(allocator.allocated[2], At(276).GetUnits());
  // Destroyed here rather than in TearDown so that the order of release can be checked within the
  // test.
  strings->Destroy();
  built = false;
  EXPECT_TRUE(allocator.FreedInReverse());
}

TEST(ConstRefUniStringsFailureTest, RefusedBlockDestroysTheSlotsBuiltBefore) {
  // The three heap blocks are requested by slots 269, 272 and 276.
  for (int refuse = 1; refuse <= 3; ++refuse) {
    // Requests count from 1: with refuse = 2, slot 269 gets its block and slot 272 is refused,
    // leaving one recorded allocation to be given back.
    RecordingAllocator allocator(refuse);
    auto strings = std::make_unique<QV_ConstRefUniStrings>();
    // No Destroy follows the throw: Construct itself has to release what it had built.
    EXPECT_THROW(strings->Construct(&allocator), ZBRL::Exception::OutOfMemoryException)
        << "refusing request " << refuse;
    EXPECT_EQ(allocator.BlockCount(), 0u) << "refusing request " << refuse;
    EXPECT_EQ(allocator.allocated.size(), static_cast<std::size_t>(refuse - 1));
    EXPECT_TRUE(allocator.FreedInReverse()) << "refusing request " << refuse;
  }
}

}  // namespace
}  // namespace QV
