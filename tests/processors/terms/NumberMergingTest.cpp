// Numbers merged into building and sub-building terms, ordinal words and the
// combination of alternative patterns.

#include <gtest/gtest.h>

#include "processors/terms/TermBase.h"
#include "tests/processors/matching/MatchWorkspaceTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::TestWorkspace;
using ProcessorTesting::Text;

// Merges a number or a number word into a term and writes the outcome to a second term, then tests
// the helpers that edit pattern strings. In those strings "|" separates the alternatives of a
// group and "^" closes a group, so words must be inserted at each alternative and not just at one
// end. The source term can be merged again and again, as each result is built from it afresh.
class NumberMergingTest : public ::testing::Test {
 protected:
  TestAllocator allocator;
  TestWorkspace work{&allocator, Country::kDEU};
  InputTerm source{&allocator};
  InputTerm result{&allocator};
};

// A single ordinal word becomes two alternatives in the name part, "FIRST" and "1ST", while the
// entry text stays "FLOOR". The number "7" of the source is not carried into the result.
TEST_F(NumberMergingTest, AnOrdinalWordBecomesANamePair) {
  source.m_usNumberText = Text(&allocator, "7");
  source.m_usEntryText = Text(&allocator, "FLOOR");
  work.MergeNumberIntoTerm(result, source, Text(&allocator, "FIRST"), true);
  EXPECT_EQ(Narrow(result.m_usNamePart), "FIRST|1ST^^");
  EXPECT_EQ(Narrow(result.m_usKey), "__FIRST|1ST^^__");
  EXPECT_TRUE(result.m_usNumberText.IsEmpty());
  EXPECT_EQ(Narrow(result.m_usEntryText), "FLOOR");

  InputTerm twenty(&allocator);
  // Two words do not form such a pair. They are simply put in front of the entry text, and the
  // name part stays empty.
  work.MergeNumberIntoTerm(twenty, source, Text(&allocator, "TWENTY FIRST"), true);
  EXPECT_TRUE(twenty.m_usNamePart.IsEmpty());
  EXPECT_EQ(Narrow(twenty.m_usEntryText), "TWENTY FIRST FLOOR");
}

// "|" is itself a pattern mark, so a number holding it would add a false alternative. Such a
// number and a blank one leave the result as it was, here empty.
TEST_F(NumberMergingTest, MarksInTheNumberChangeNothing) {
  source.m_usEntryText = Text(&allocator, "HAUS");
  work.MergeNumberIntoTerm(result, source, Text(&allocator, "1|2"), true);
  EXPECT_TRUE(result.m_usEntryText.IsEmpty());
  work.MergeNumberIntoTerm(result, source, Text(&allocator, "  "), true);
  EXPECT_TRUE(result.m_usEntryText.IsEmpty());
}

TEST_F(NumberMergingTest, NumberBeforeAndAfterTheName) {
  source.m_usEntryText = Text(&allocator, "HAUS");
  source.m_usWorkingText = Text(&allocator, "HAUS");
  source.m_usCleanText = Text(&allocator, "HAUS");
  source.m_usNormalizedText = Text(&allocator, "HAUS");
  source.m_usNamePart = Text(&allocator, "HAUS");
  // The keys are composed after the name part is set, since the key "__HAUS__" is made from it.
  source.ComposeKeys(2, Country::kDEU);
  ASSERT_EQ(Narrow(source.m_usKey), "__HAUS__");
  work.MergeNumberIntoTerm(result, source, Text(&allocator, "2"), true);
  EXPECT_EQ(Narrow(result.m_usEntryText), "2 HAUS");
  EXPECT_EQ(Narrow(result.m_usNormalizedText), "2 HAUS");
  EXPECT_EQ(Narrow(result.m_usKey), "__2 HAUS__");
  // The result is used a second time. It must be rebuilt from the source, or the text would read
  // "2 HAUS 2".
  work.MergeNumberIntoTerm(result, source, Text(&allocator, "2"), false);
  EXPECT_EQ(Narrow(result.m_usEntryText), "HAUS 2");
  EXPECT_EQ(Narrow(result.m_usKey), "__HAUS 2__");

  // With a trailing descriptor the number reaches the working and normalised texts, but the entry
  // and clean texts keep the bare name.
  source.m_usTrailingDescriptor = Text(&allocator, "BLOCK");
  work.MergeNumberIntoTerm(result, source, Text(&allocator, "2"), false);
  EXPECT_EQ(Narrow(result.m_usEntryText), "HAUS");
  EXPECT_EQ(Narrow(result.m_usCleanText), "HAUS");
  EXPECT_EQ(Narrow(result.m_usWorkingText), "HAUS 2");
  EXPECT_EQ(Narrow(result.m_usNormalizedText), "HAUS 2");
}

// The end position is moved along with the text: "W " is inserted twice, adding four characters,
// so 5 becomes 9. The last text has no closing mark and stays unchanged.
TEST_F(NumberMergingTest, WordsGoIntoEveryAlternativeOfAGroup) {
  UniString key = Text(&allocator, "X1|X2^");
  std::int32_t end = 5;
  MatchWorkspace::InsertWordIntoGroup(0, end, key, Text(&allocator, "W"), true);
  EXPECT_EQ(Narrow(key), "W X1|W X2^");
  EXPECT_EQ(end, 9);
  UniString after = Text(&allocator, "X1|X2^");
  end = 5;
  MatchWorkspace::InsertWordIntoGroup(0, end, after, Text(&allocator, "W"), false);
  EXPECT_EQ(Narrow(after), "X1 W|X2 W^");
  UniString closed = Text(&allocator, "X1|");
  end = 3;
  MatchWorkspace::InsertWordIntoGroup(0, end, closed, Text(&allocator, "W"), false);
  EXPECT_EQ(Narrow(closed), "X1|");
}

// With false, "Y" goes in front of both alternatives and both closing marks remain. With true, the
// groups are paired in order: "1" follows A and B, "2" follows C. A blank first pattern is left
// alone.
TEST_F(NumberMergingTest, AlternativePatternsCombineGroupByGroup) {
  UniString a = Text(&allocator, "X1|X2^");
  MatchWorkspace::CombineAlternativePatterns(a, Text(&allocator, "Y^"), false);
  EXPECT_EQ(Narrow(a), "YX1|YX2^^");
  UniString c = Text(&allocator, "A|B^C^");
  MatchWorkspace::CombineAlternativePatterns(c, Text(&allocator, "1^2^"), true);
  EXPECT_EQ(Narrow(c), "A1|B1^C2^");
  UniString blank = Text(&allocator, "  ");
  MatchWorkspace::CombineAlternativePatterns(blank, Text(&allocator, "Y^"), true);
  EXPECT_EQ(Narrow(blank), "  ");
}

}  // namespace
}  // namespace QV
