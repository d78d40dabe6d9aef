// The postal code of a reference entry, its alternatives, flags and archive
// mark, matched against the postal-code words of the input over a written
// reference fixture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::TermProbe;

class PostalCodeReferenceMatchingTest : public CountryProcessorFixture {
 protected:
  // A DEU file whose postal-code lookup table holds `texts` (ids from 1).
  void UsePostalCodes(const std::vector<std::string>& texts, const char* file = "DEU5BI.MD") {
    Testing::ReferenceDataWriter writer;
    for (const std::string& t : texts) writer.AddLookupString(2, t);
    UseDatabase(writer, file);
  }
};

TEST_F(PostalCodeReferenceMatchingTest, ContainedPostalCodesByReferenceLength) {
  struct Case {
    const char* reference;
    const char* input;
    std::int32_t score, kind, quality;
  };
  const Case cases[] = {
      {"75001\xA4" "001", "750011", 999950, 4, 7},  // the full postal-code length
      {"7500\xA4" "001", "750011", 950000, 4, 7},    // shorter than it
      {"75001\xA4" "001", "175001", 999950, 4, 7},   // ends with it
      {"75001\xA4" "001", "75001", 1000000, 6, 13},
  };
  for (const Case& c : cases) {
    UsePostalCodes({c.reference});
    TermProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.m_bPostalCodeLength = 5;
    p.AddInput(kLookupTermRow, c.input, 1, {3});
    p.MatchElementAgainstReference(1);
    const ElementMatch& match = p.PostalCodeMatch();
    EXPECT_EQ(match.m_i32Score, c.score) << c.input << " / " << c.reference;
    EXPECT_EQ(match.m_i32Kind, c.kind);
    EXPECT_EQ(match.m_i32Quality, c.quality);
    EXPECT_EQ(match.m_i32Index, 1);
    EXPECT_EQ(match.m_i64InputTermRow, kLookupTermRow);
    EXPECT_EQ(match.m_i64InputTermColumn, 0);
    EXPECT_TRUE(TestBit(match.m_bsCandidates, 3));
    EXPECT_EQ(match.m_bReferenceValue, 1);
    EXPECT_EQ(match.m_i32OriginCode, 4);
    EXPECT_NE(p.GetStatus(), kProcessorLimitReached);
  }
}

// Codes typed with or without their blank, with two digits exchanged or one
// letter wrong are compared as postal codes: the string comparer alone gives
// these 0 (a blank in the common start, or a common start of three).
TEST_F(PostalCodeReferenceMatchingTest, CodesComparedAsPostalCodes) {
  struct Case {
    std::int32_t country;
    const char* file;
    const char* reference;
    const char* input;
    std::int32_t mode;
    std::int32_t score, quality;  // score -1: not linked to the input
  };
  const Case cases[] = {
      {Country::kGBR, "GBR5BI.MD", "M1 1AE", "M11AE", kProcessBatch, 1000000, 13},
      {Country::kGBR, "GBR5BI.MD", "M11AE", "M1 1AE", kProcessBatch, 1000000, 13},
      {Country::kGBR, "GBR5BI.MD", "AB1 2CE", "AB12CD", kProcessBatch, 870000, 7},
      {Country::kDEU, "DEU5BI.MD", "12345", "12354", kProcessBatch, 913570, 7},
      {Country::kGBR, "GBR5BI.MD", "M1 1AE", "M11AE", kProcessFastCompletion, 1000000, 13},
      // Codes the postal-code comparer does not pair stay unlinked.
      {Country::kDEU, "DEU5BI.MD", "54321", "12345", kProcessBatch, -1, 0},
  };
  for (const Case& c : cases) {
    UsePostalCodes({std::string(c.reference) + "\xA4" "001"}, c.file);
    TermProbe p(Arguments(c.country, c.mode));
    p.m_bPostalCodeLength = 7;
    p.AddInput(kLookupTermRow, c.input, 1, {2});
    p.MatchElementAgainstReference(1);
    const ElementMatch& match = p.PostalCodeMatch();
    if (c.score < 0) {
      EXPECT_EQ(match.m_i64InputTermColumn, -1) << c.input << " / " << c.reference;
      continue;
    }
    EXPECT_EQ(match.m_i32Score, c.score) << c.input << " / " << c.reference;
    EXPECT_EQ(match.m_i32Quality, c.quality) << c.input << " / " << c.reference;
    EXPECT_EQ(match.m_i64InputTermColumn, 0) << c.input;
  }

  // The lowered-scores option takes 50,000 off the postal-code comparer's
  // score as it does off the string comparer's.
  UsePostalCodes({"12345\xA4" "001"});
  TermProbe lowered(Arguments(Country::kDEU, kProcessBatch));
  lowered.m_ui32DatabaseOptions |= 0x2;
  lowered.AddInput(kLookupTermRow, "12354");
  lowered.MatchElementAgainstReference(1);
  EXPECT_EQ(lowered.PostalCodeMatch().m_i32Score, 913570 - 50000);
}

TEST_F(PostalCodeReferenceMatchingTest, NothingForIdZeroOrAnEntryWithoutText) {
  UsePostalCodes({""});
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kLookupTermRow, "75001");
  p.MatchElementAgainstReference(0);
  p.MatchElementAgainstReference(1);
  EXPECT_EQ(p.PostalCodeMatch().m_i32Index, -1);
  EXPECT_EQ(p.PostalCodeMatch().m_bReferenceValue, 0);
  EXPECT_EQ(p.PostalCodeFlags(), 0);
}

TEST_F(PostalCodeReferenceMatchingTest, UnequalListsAreCorruptAndLeaveTheMatchReset) {
  UsePostalCodes({"75001\xA4" "001", "75001|75002\xA4" "001", "75001"});
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kLookupTermRow, "75001");
  p.MatchElementAgainstReference(1);
  ASSERT_EQ(p.PostalCodeMatch().m_i32Score, 1000000);
  for (const std::uint32_t id : {2u, 3u}) {
    p.MatchElementAgainstReference(id);
    EXPECT_EQ(p.GetStatus(), 206);
    EXPECT_EQ(p.PostalCodeMatch().m_i32Score, 0);
    EXPECT_EQ(p.PostalCodeMatch().m_i32Kind, 6);  // the kind survives the reset
    EXPECT_TRUE(p.PostalCodeMatch().m_usText.IsEmpty());
  }
}

TEST_F(PostalCodeReferenceMatchingTest, FlagsFromTheEndOfTheFirstCode) {
  struct Case {
    const char* code;
    std::int32_t country;
    std::int32_t flags;
  };
  const Case cases[] = {
      {"00", Country::kDEU, 1},     // 0 counts as 1
      {"9", Country::kDEU, 9},      // a one-character code: what there is
      {"1234567", Country::kDEU, 567},
      {"965", Country::kDEU, 65},   // at most three characters: the last two
      {"001", Country::kFRA, 0},    // France clears bit 0x1 of (flags & 0x41) == 1
      {"A1B", Country::kDEU, 1},    // not a number
      {"P64", Country::kFRA, 64},   // the French CEDEX flag 0x40 stays
  };
  for (const Case& c : cases) {
    UsePostalCodes({std::string("99999\xA4") + c.code});
    TermProbe p(Arguments(c.country, kProcessBatch));
    p.AddInput(kLookupTermRow, "11111");
    p.MatchElementAgainstReference(1);
    EXPECT_EQ(p.PostalCodeFlags(), c.flags) << c.code;
    // The match state carries them as its record's attribute flags.
    EXPECT_EQ(p.m_matchState.m_ui32ReferenceKind, static_cast<std::uint32_t>(c.flags)) << c.code;
  }
}

TEST_F(PostalCodeReferenceMatchingTest, LeadingZerosPutBackBeforeComparing) {
  UsePostalCodes({"00123\xA4" "001", "01234\xA4" "001"});
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kLookupTermRow, "123");
  p.MatchElementAgainstReference(1);
  const ElementMatch& match = p.PostalCodeMatch();
  EXPECT_EQ(match.m_i32Score, 1000000);
  EXPECT_EQ(match.m_i32Quality, 13);
  EXPECT_EQ(match.m_i64InputTermColumn, 0);
  // A perfect postal code: outcome flags, the stored match, the weights,
  // the high-quality id and the highest kind.
  EXPECT_EQ(p.m_ui32OutcomeFlags, 1u);
  EXPECT_EQ(p.m_ui32DatabaseOptions & 0x4, 0x4u);
  EXPECT_EQ(p.m_perfectPostalCodeMatch.m_i32Index, 1);
  EXPECT_EQ(p.m_pGroupStore->m_ui64FirstListWeight, 4u);
  EXPECT_EQ(p.m_pGroupStore->m_ui64IdRecordWeight, 16u);
  EXPECT_TRUE(p.IsIdListed(1));
  EXPECT_EQ(p.m_i32HighestPostalKind, 6);

  // A code that scores above 599,999 by itself keeps that score.
  TermProbe above(Arguments(Country::kDEU, kProcessBatch));
  above.AddInput(kLookupTermRow, "1234");
  above.MatchElementAgainstReference(2);
  EXPECT_LT(above.PostalCodeMatch().m_i32Score, 1000000);
  EXPECT_GT(above.PostalCodeMatch().m_i32Score, 599999);

  TermProbe fast(Arguments(Country::kDEU, kProcessFastCompletion));
  fast.AddInput(kLookupTermRow, "123");
  fast.MatchElementAgainstReference(1);
  EXPECT_LT(fast.PostalCodeMatch().m_i32Score, 1000000);  // no zeros put back
}

TEST_F(PostalCodeReferenceMatchingTest, AlternativesAndTheirQualityCodes) {
  UsePostalCodes({"75001|75002|75003|75004\xA4" "001|A2|A1|X1"});
  for (const char* input : {"75002", "75003", "75004"}) {
    TermProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.AddInput(kLookupTermRow, "99999");
    p.AddInput(kLookupTermRow, input, 1, {5});  // each term meets every alternative
    p.MatchElementAgainstReference(1);
    const ElementMatch& match = p.PostalCodeMatch();
    if (std::string(input) == "75004") {  // after a code not beginning with A
      EXPECT_LT(match.m_i32Score, 999999);
      continue;
    }
    EXPECT_EQ(match.m_i32Score, 999999) << input;
    EXPECT_EQ(match.m_i32Kind, 4);
    EXPECT_EQ(match.m_i32Quality, std::string(input) == "75002" ? 10 : 11);
    EXPECT_EQ(match.m_i32TakenOver, 1);
    EXPECT_EQ(match.m_i64InputTermColumn, 1);
    EXPECT_EQ(Narrow(p.ReferencePostalCode()), input);
    EXPECT_TRUE(p.IsIdListed(1));
  }
}

TEST_F(PostalCodeReferenceMatchingTest, AnAlternativeWithoutItsLeadingZeros) {
  UsePostalCodes({"99999|123\xA4" "001|A1"});
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kLookupTermRow, "000123");
  p.MatchElementAgainstReference(1);
  EXPECT_EQ(p.PostalCodeMatch().m_i32Score, 999500);
}

TEST_F(PostalCodeReferenceMatchingTest, ExtendedArchiveEntries) {
  UsePostalCodes({"#12345\xA4" "001"});
  TermProbe korea(Arguments(Country::kKOR, kProcessBatch));
  korea.AddInput(kLookupTermRow, "12345");
  korea.MatchElementAgainstReference(1);
  EXPECT_EQ(korea.PostalCodeMatch().m_i32Score, 0);
  EXPECT_EQ(korea.PostalCodeMatch().m_i32Kind, 3);
  EXPECT_EQ(korea.PostalCodeMatch().m_i32Quality, 3);
  EXPECT_FALSE(korea.IsIdListed(0));

  TermProbe archive(Arguments(Country::kDEU, kProcessBatch));
  archive.m_candidateSets.m_bExtendedArchive = 1;
  archive.AddInput(kLookupTermRow, "12345");
  archive.MatchElementAgainstReference(1);
  EXPECT_EQ(archive.PostalCodeMatch().m_i32Score, 1000000);
  EXPECT_EQ(archive.PostalCodeMatch().m_i32ArchiveCode, 15);
  EXPECT_EQ(Narrow(archive.ReferencePostalCode()), "12345");

  TermProbe plain(Arguments(Country::kDEU, kProcessBatch));  // switch off: "#" stays
  plain.AddInput(kLookupTermRow, "12345");
  plain.MatchElementAgainstReference(1);
  EXPECT_LT(plain.PostalCodeMatch().m_i32Score, 1000000);
  EXPECT_EQ(plain.PostalCodeMatch().m_i32ArchiveCode, 0);
}

TEST_F(PostalCodeReferenceMatchingTest, QualifierSplitOffTheEntry) {
  UsePostalCodes({"75001_CEDEX\xA4" "001"});
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kLookupTermRow, "75001");
  p.MatchElementAgainstReference(1);
  EXPECT_EQ(Narrow(p.ReferencePostalCode()), "75001");
  EXPECT_EQ(p.PostalCodeMatch().m_i32Score, 1000000);
}

}  // namespace
}  // namespace QV
