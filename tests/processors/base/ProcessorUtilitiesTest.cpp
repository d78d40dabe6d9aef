// Small operations on the processor's shared types: the digit-class test,
// the second character, postal-code entry removal and token core copies.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/base/ProcessorTestSupport.h"
#include "processors/base/ProcessorUtilities.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::Text;

// Checks the digit-class test, the second code point, the removal of postal-code entries and the
// copying of token cores. Units builds strings from UTF-16, which the cases need for characters
// that the Latin-1 helper Text cannot express. The record and token tests fill objects with
// distinguishable values, so that a wrong shift or a field copied by mistake shows up.
UniString Units(std::u16string_view units) {
  UniString s;
  s.AppendUtf16N(units.data(), static_cast<std::int32_t>(units.size()));
  return s;
}

TEST(ProcessorUtilitiesTest, DigitClassTexts) {
  struct Case {
    std::u16string_view text;
    bool digits;
  };
  const Case cases[] = {
      {u"", true},           {u"0123", true},     {u"\uFF11\uFF12", true},  // full width
      {u"\u0E50\u0E59", true},                    // Thai
      {u"12 3", false},      {u"12A", false},     {u"\U0001D7CE", false},    // above U+FFFF
  };
  // An empty text passes, so a caller that needs at least one digit has to check the length as
  // well.
  for (const Case& c : cases) EXPECT_EQ(HasOnlyDigitClass(Units(c.text)), c.digits);
  // The index counts code points, not units: the first character here takes two units, so X is the
  // third unit but the second character.
  EXPECT_EQ(SecondCodePoint(Units(u"\U0001D7CEX")), static_cast<std::uint32_t>('X'));
  EXPECT_EQ(SecondCodePoint(Units(u"A\U0001D7CE")), 0x1D7CEu);
}

TEST(ProcessorUtilitiesTest, ErasingPostalCodeEntriesMovesTheLaterOnesDown) {
  TestAllocator allocator;
  AddressRecord record(&allocator);
  for (const char* code : {"10115", "20095", "80331"}) {
    const std::uint64_t i = record.AddPostalCodeEntry(0x1);
    record.SetPostalCodeElementListText(i, 0, Text(code));
    // The flags become 7, 8 and 9, tying each to its code, so the checks can tell that text and
    // flags move down together.
    record.SetPostalCodeLevelFlags(i, static_cast<std::uint32_t>(i + 7));
  }
  ErasePostalCodeEntry(record, 0);
  ASSERT_EQ(record.postalCodeEntries.Count(), 2u);
  UniString text;
  record.GetPostalCodeText(0, text);
  EXPECT_EQ(Narrow(text), "20095");
  EXPECT_EQ(record.GetPostalCodeLevelFlags(0), 8u);
  record.GetPostalCodeText(1, text);
  EXPECT_EQ(Narrow(text), "80331");
  EXPECT_EQ(record.GetPostalCodeLevelFlags(1), 9u);
  ErasePostalCodeEntry(record, 1);
  // Index 5 is past the end and must change nothing; the one entry left results from the call
  // before.
  ErasePostalCodeEntry(record, 5);
  ASSERT_EQ(record.postalCodeEntries.Count(), 1u);
  record.GetPostalCodeText(0, text);
  EXPECT_EQ(Narrow(text), "20095");
}

TEST(ProcessorUtilitiesTest, TokenCoreCopiesLeaveTheGroup) {
  TestAllocator allocator;
  ZBRL::BitSet bits(&allocator, 128, 128, 1);
  // A bit outside the first word shows that the copy takes in the whole set.
  bits.Words()[1] = 0x10;
  ProcessorToken source(&allocator);
  source.m_ulSourceIndex = 4;
  source.m_ulGroup = 9;
  source.m_bWholeTextKey = 1;
  source.m_bMarked = 1;
  source.m_bsCandidates.Assign(bits);
  ProcessorToken destination(&allocator);
  destination.m_usText = Text("OLD");
  destination.m_ulGroup = 2;
  AssignTokenCore(destination, source);
  // The source text is empty and still replaces "OLD", so an empty text is copied like any other,
  // while the group stays 2 instead of becoming 9.
  EXPECT_TRUE(destination.m_usText.IsEmpty());
  EXPECT_EQ(destination.m_ulSourceIndex, 4u);
  EXPECT_EQ(destination.m_ulGroup, 2u);
  EXPECT_EQ(destination.m_bWholeTextKey, 1);
  EXPECT_EQ(destination.m_bMarked, 1);
  EXPECT_TRUE(destination.m_bsCandidates.Equals(bits));
  source.m_usText = Text("NEW");
  AssignTokenCore(destination, source);
  EXPECT_EQ(Narrow(destination.m_usText), "NEW");
}

}  // namespace
}  // namespace QV
