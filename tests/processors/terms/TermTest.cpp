// Input and search terms: construction, reset, copies and name alternatives.

#include <gtest/gtest.h>

#include "processors/terms/InputTerm.h"
#include "processors/terms/SearchTerm.h"
#include "tests/processors/base/ProcessorTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::Text;

// Pins down how input and search terms behave as reusable objects: what a reset clears and what
// survives it, whether a copy is independent of its source, and how alternative names are
// collected in one marked string. Each test builds terms on a local allocator, sets fields
// directly, calls one operation and reads the fields back. The last test covers the upper-casing
// helper, which changes a text in place and reports whether it did.
TEST(TermBaseTest, ResetEmptiesAllButTheWorkingText) {
  TestAllocator allocator;
  InputTerm term(&allocator);
  // A new term starts with part kinds of 0, whereas Reset writes 9, so a fresh term and a reset
  // one are not interchangeable.
  for (std::int32_t code : term.m_ai32PartKinds) EXPECT_EQ(code, 0);
  term.m_usWorkingText = Text(&allocator, "RUE DU PORT");
  term.m_usKey = Text(&allocator, "_RUE_DU PORT__");
  term.m_usExtraText6 = Text(&allocator, "KEPT");
  term.m_usNumberText = Text(&allocator, "12");
  term.m_i32DigitCount = 2;
  term.m_bsCandidates.Words()[0] = 3;
  term.m_i64Level = 2;
  term.Reset();
  EXPECT_EQ(Narrow(term.m_usWorkingText), "RUE DU PORT");
  EXPECT_TRUE(term.m_usKey.IsEmpty());
  EXPECT_TRUE(term.m_usNumberText.IsEmpty());
  // This extra text outlives Reset along with the working text, so a reused term still carries the
  // old value until it is overwritten.
  EXPECT_EQ(Narrow(term.m_usExtraText6), "KEPT");
  for (std::int32_t code : term.m_ai32PartKinds) EXPECT_EQ(code, 9);
  EXPECT_EQ(term.m_i32DigitCount, 0);
  EXPECT_EQ(term.m_bsCandidates.Words()[0], 0u);
  EXPECT_EQ(term.m_i64Level, 0);
}

TEST(TermBaseTest, AssignCopiesAndSelfAssignChangesNothing) {
  TestAllocator allocator;
  InputTerm a(&allocator);
  a.m_usEntryText = Text(&allocator, "MAIN");
  a.m_ai32PartKinds[2] = 4;
  a.m_bsCandidates.Words()[0] = 0x5;
  // An Assign that emptied its target before copying would lose the text, the part kind and the
  // candidate bits here.
  a.Assign(a);
  EXPECT_EQ(Narrow(a.m_usEntryText), "MAIN");
  EXPECT_EQ(a.m_ai32PartKinds[2], 4);

  InputTerm b(&allocator, a);
  // Clearing the source after the copy shows that the candidate bits have storage of their own: b
  // still reads 0x5, which it would not if both terms shared the words.
  a.m_bsCandidates.Words()[0] = 0;
  EXPECT_EQ(b.m_bsCandidates.Words()[0], 0x5u);
  EXPECT_EQ(Narrow(b.m_usEntryText), "MAIN");
}

TEST(InputTermTest, NameAlternativesKeepTheClosingMarkLast) {
  TestAllocator allocator;
  InputTerm term(&allocator);
  term.AddNameAlternative(Text(&allocator, "A"));
  EXPECT_EQ(Narrow(term.m_usNamePartAlt), "A^^");
  // The second name goes in before the closing ^^, with a bar between the names; appending at the
  // very end would give A^^|B.
  term.AddNameAlternative(Text(&allocator, "B"));
  EXPECT_EQ(Narrow(term.m_usNamePartAlt), "A|B^^");
}

TEST(InputTermTest, ChomeFormsOnlyForLocalityLevelThree) {
  TestAllocator allocator;
  const UniString chome =
      UniString::ConstructFromUnitsCountedWithAllocator(&allocator, u"\u4E09\u4E01\u76EE", 3);
  struct {
    std::int64_t row, level;
  } cases[] = {{5, 2}, {4, 3}};
  for (const auto& c : cases) {
    InputTerm term(&allocator);
    term.m_i64SourceRow = c.row;
    term.m_i64Level = c.level;
    term.m_usEntryText = chome;
    term.AddChomeDigitForms();
    EXPECT_TRUE(term.m_usNamePartAlt.IsEmpty());
  }
  InputTerm term(&allocator);
  term.m_i64SourceRow = 5;
  term.m_i64Level = 3;
  term.m_usEntryText = chome;
  term.AddChomeDigitForms();
  // The leading kanji three becomes the digit 3, and the character after it stays as it was.
  EXPECT_EQ(term.m_usNamePartAlt.GetUnits()[0], u'3');
  EXPECT_EQ(term.m_usNamePartAlt.GetUnits()[1], u'\u4E01');

  // Row and level are right here, so it is the text without a chome number that yields no
  // alternative.
  InputTerm plain(&allocator);
  plain.m_i64SourceRow = 5;
  plain.m_i64Level = 3;
  plain.m_usEntryText = Text(&allocator, "SHIBUYA");
  plain.AddChomeDigitForms();
  EXPECT_TRUE(plain.m_usNamePartAlt.IsEmpty());
}

TEST(SearchTermTest, ResetKeepsTheTailOfTheFlagArea) {
  TestAllocator allocator;
  SearchTerm term(&allocator, 5, 1, 0);
  term.m_mfMatch.m_bCount = 1;
  term.m_mfMatch.m_ai32Counters[5] = 4;
  term.m_mfMatch.m_i32Kept = 7;
  term.m_mfMatch.m_ai32Tail[2] = 8;
  term.m_mfMatch.m_awmWordMatches[1].m_u64Count = 3;
  term.m_mfMatch.m_bExcluded = 1;
  term.Reset();
  EXPECT_EQ(term.m_mfMatch.m_bCount, 0);
  EXPECT_EQ(term.m_mfMatch.m_ai32Counters[5], 0);
  EXPECT_EQ(term.m_mfMatch.m_bExcluded, 0);
  // The word-match count also stays at 3, so after a Reset these fields hold values of the
  // previous use and must not be read as zero.
  EXPECT_EQ(term.m_mfMatch.m_i32Kept, 7);
  EXPECT_EQ(term.m_mfMatch.m_ai32Tail[2], 8);
  EXPECT_EQ(term.m_mfMatch.m_awmWordMatches[1].m_u64Count, 3u);
  // The first number given to the constructor is still the normalizer's country, so a reset term
  // needs no new setup for it.
  EXPECT_EQ(term.m_Normalizer.Country(), 5);
}

TEST(TermBaseTest, ToUpperIfLowerPicksTheMapping) {
  UniString none = Text("MAIN 12");
  EXPECT_EQ(ToUpperIfLower(none), 0);
  // The literal is split because the hex escape would otherwise take in the following e as another
  // digit.
  UniString latin = Text("stra\xDF" "e");
  EXPECT_EQ(ToUpperIfLower(latin), 1);
  EXPECT_EQ(latin.GetUnits()[0], u'S');
  // The first letter lies outside Latin-1 and still gets its capital. The return value is 1 as for
  // the Latin text, so it does not tell which mapping was used.
  UniString full = UniString::ConstructFromUnitsCounted(u"\u0142odz", 4);
  EXPECT_EQ(ToUpperIfLower(full), 1);
  EXPECT_EQ(full.GetUnits()[0], u'\u0141');
  EXPECT_EQ(full.GetUnits()[1], u'O');
}

}  // namespace
}  // namespace QV
