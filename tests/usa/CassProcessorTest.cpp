// CassProcessor: the fresh record, the candidate list, the reset before a
// re-run, teardown and a failed construction, and the delimiter selectors.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/ModelTestSupport.h"
#include "usa/CassProcessor.h"

namespace QV {
namespace {

using ModelTesting::TestRegion;
using ModelTesting::WrappedAllocator;

// Checks the life cycle of a processor: what a new one holds, what a reset clears or keeps, and
// whether teardown or a failed construction gives all memory back. Make builds it in region
// memory; each test then destroys it and asks the region itself, since the fixture has no teardown
// that would do so. The flag clears and the delimiter selectors at the end are static or free
// functions and need no processor.
std::string Text(const ByteString& s) {
  return s.GetLength() == 0 ? std::string() : std::string(s.GetBuffer(), s.GetLength());
}

class CassProcessorTest : public ::testing::Test {
 protected:
  // The caller owns the result and must end it with Destruct and the same region, which also gives
  // the storage back.
  CassProcessor* Make(std::uint64_t maxResults) {
    void* storage = ZBRL::Allocate(m_region.get(), sizeof(CassProcessor));
    return CassProcessor::Construct(storage, m_region.get(), maxResults);
  }
  TestRegion m_region;
};

TEST_F(CassProcessorTest, AFreshProcessor) {
  CassProcessor* p = Make(3);
  EXPECT_EQ(p->MaxResultCount, 3u);
  // The result count starts at 1, not 0, and the reset brings it back to 1.
  EXPECT_EQ(p->ResultCount, 1u);
  EXPECT_EQ(p->Input.LineCount, 0u);
  EXPECT_STREQ(p->ElementStatus.GetText1(), "00000000000000000000");
  EXPECT_STREQ(p->ElementStatus.GetText2(), "00000000000000000000");
  for (std::uint8_t flag : p->RunFlags) EXPECT_EQ(flag, 0);
  EXPECT_EQ(p->CertifiedMode, 0);
  // Three blocks of address parts start alike: mark 3 is set and the other marks are clear.
  for (const UsAddressParts* parts : {&p->Input.Parts, &p->Parsed.Parts, &p->Standard.Parts}) {
    for (int m = 0; m < UsAddressParts::kMarkCount; ++m) EXPECT_EQ(parts->Marks[m], m == 3);
    EXPECT_FALSE(parts->StreetName.IsSet());
    EXPECT_EQ(parts->Codes[0], 0);
  }
  // The pointer leads into the processor's own array, so a bytewise copy of a processor would
  // still point at the old object.
  EXPECT_EQ(p->Input.Lines.m_pFirst, &p->Input.Lines.Lines[0]);
  EXPECT_EQ(p->Parsed.Residue.m_pFirst, &p->Parsed.Residue.Lines[0]);
  ASSERT_EQ(p->Candidates.Count(), 3u);
  const CassCandidate& c = *p->Candidates[2];
  // These start values are not zero, so zeroing a candidate's memory would not make it a fresh
  // one. The reset has to restore them too.
  EXPECT_EQ(c.RankClass, 4);
  EXPECT_EQ(c.RankLevel, 10);
  EXPECT_EQ(c.DpvCmra, -1);
  EXPECT_EQ(c.Dsf2NoStats, -1);
  EXPECT_EQ(c.DpvConfirmation, 0);
  // IsSet is false until a text is written. A text that was written and then emptied still counts
  // as set, as the reset test shows.
  EXPECT_FALSE(c.City.IsSet());
  EXPECT_EQ(c.Parts.Marks[3], 1);
  // These strings use the default allocator, so the region check below does not cover them.
  EXPECT_EQ(p->LookupStrings[0].GetAllocator(), ZBRL::GetDefaultAllocator());
  CassProcessor::Destruct({m_region.get(), p});
  EXPECT_FALSE(m_region.get()->IsInUse());
}

TEST_F(CassProcessorTest, NoResultsGiveAnEmptyListWithoutArray) {
  // Zero results must give a list with no array behind it, and Destruct must cope with that.
  CassProcessor* p = Make(0);
  EXPECT_EQ(p->Candidates.Count(), 0u);
  EXPECT_EQ(p->Candidates.Capacity(), 0u);
  CassProcessor::Destruct({m_region.get(), p});
  EXPECT_FALSE(m_region.get()->IsInUse());
}

TEST_F(CassProcessorTest, WrittenFieldsAreReleased) {
  CassProcessor* p = Make(2);
  // Writes one text into each kind of holder: plain and lazy strings, part blocks, residue lines
  // and both candidates. A holder forgotten in teardown would leave its buffer behind and the
  // region in use.
  p->Input.DeliveryLine.AssignCString("1600 PENNSYLVANIA AVENUE NW");
  p->Parsed.Parts.StreetName.SetCString("PENNSYLVANIA");
  p->Standard.Parts.ExtraTexts[12].SetCString("A LONGER EXTRA TEXT");
  p->Candidates[1]->DeliveryLine.SetCString("1600 PENNSYLVANIA AVE NW");
  p->Candidates[0]->AlternativeLines[5].SetCString("ALTERNATIVE LINE");
  p->Parsed.Residue.Lines[5].AssignCString("RESIDUE TEXT OF SOME LENGTH");
  CassProcessor::Destruct({m_region.get(), p});
  EXPECT_FALSE(m_region.get()->IsInUse());
}

TEST_F(CassProcessorTest, RefusedConstructionReleasesWhatWasBuilt) {
  // The limits move the refusal further into the construction, so different amounts are already
  // built when the exception comes.
  for (std::int64_t allowed : {0, 1, 2, 4}) {
    WrappedAllocator wrapped(m_region.get(), false, allowed);
    void* storage = ZBRL::Allocate(m_region.get(), sizeof(CassProcessor));
    EXPECT_THROW(CassProcessor::Construct(storage, &wrapped, 4),
                 ZBRL::Exception::OutOfMemoryException)
        << allowed;
    // The storage came straight from the region and not through the wrapped allocator. A failed
    // Construct leaves it to the caller, so the test frees it here.
    m_region.get()->Free(storage, sizeof(CassProcessor));
    EXPECT_FALSE(m_region.get()->IsInUse()) << allowed;
  }
}

TEST_F(CassProcessorTest, ResetWorkingStateKeepsInputAndCountries) {
  CassProcessor* p = Make(2);
  p->Input.DeliveryLine.AssignCString("12 MAIN ST");
  p->Input.Lines.Lines[1].AssignCString("JOHN DOE");
  p->Parsed.Country.AssignCString("USA");
  p->Standard.Country.AssignCString("US");
  p->Parsed.City.AssignCString("SPRINGFIELD");
  p->Standard.Zip.AssignCString("12345");
  p->Parsed.Parts.StreetName.SetCString("MAIN");
  p->Parsed.Parts.ExtraTexts[2].SetCString("X");
  // Kept and cleared values sit next to each other in one block: extra text 12 and code 1 survive,
  // extra text 2 and code 0 do not.
  p->Parsed.Parts.ExtraTexts[12].SetCString("KEPT");
  p->Parsed.Parts.Codes[0] = 7;
  p->Parsed.Parts.Codes[1] = 4;
  p->Parsed.UnitType1.AssignCString("APT");
  p->Parsed.Residue.Lines[0].AssignCString("JUNK");
  // The alternative unit type survives while the plain one below is emptied.
  p->Standard.UnitTypeAlt1.AssignCString("APARTMENT");
  p->Standard.UnitType1.AssignCString("APT");
  p->RunFlags[kRunHasStreet] = 1;
  // One of the two run flags that outlasts the reset; the other, for the street, goes back to 0.
  p->RunFlags[kRunKeptAcrossReset] = 1;
  p->ResultCount = 2;
  p->StepsApplied = 1;
  p->CountOverflow = 1;
  p->RunDepth = 1;
  p->StepCode = 224;
  CassCandidate& c = *p->Candidates[0];
  // Delimiter, line markup, alternative designator and extra text 5 of the candidate survive. The
  // delivery line itself is emptied.
  c.ResultDelimiter.SetCString("|");
  c.DeliveryLine.SetCString("12 MAIN ST");
  c.DeliveryLineMarkup.SetCString("|N12|SMAIN");
  c.UnitDesignator1Alt.SetCString("APARTMENT");
  c.Parts.ExtraTexts[5].SetCString("12 MAIN ST");
  c.MatchFlags[4] = 1;
  c.MatchFlags[6] = 1;
  c.DpvCmra = 1;
  c.DpvConfirmation = 4;
  c.RecordFlags[3] = 1;
  c.RankLevel = 2;
  // A text in the second candidate, to show that the reset works on the first one alone.
  p->Candidates[1]->City.SetCString("OTHER");

  // Clears what a run derived, so that the steps can run again on the same input. The input texts,
  // both country texts, the run depth and the step code stay.
  p->ResetWorkingState();

  EXPECT_EQ(Text(p->Input.DeliveryLine), "12 MAIN ST");
  EXPECT_EQ(Text(p->Input.Lines.Lines[1]), "JOHN DOE");
  EXPECT_EQ(Text(p->Parsed.Country), "USA");
  EXPECT_EQ(Text(p->Standard.Country), "US");
  EXPECT_EQ(p->Parsed.City.GetLength(), 0u);
  EXPECT_EQ(p->Standard.Zip.GetLength(), 0u);
  EXPECT_EQ(p->Parsed.Parts.StreetName.Get().GetLength(), 0u);
  EXPECT_TRUE(p->Parsed.Parts.StreetName.IsSet());  // emptied, buffer kept
  EXPECT_EQ(p->Parsed.Parts.ExtraTexts[2].Get().GetLength(), 0u);
  EXPECT_EQ(Text(p->Parsed.Parts.ExtraTexts[12].Get()), "KEPT");
  EXPECT_EQ(p->Parsed.Parts.Codes[0], 0);
  EXPECT_EQ(p->Parsed.Parts.Codes[1], 4);
  EXPECT_EQ(p->Parsed.UnitType1.GetLength(), 0u);
  EXPECT_EQ(p->Parsed.Residue.Lines[0].GetLength(), 0u);
  EXPECT_EQ(Text(p->Standard.UnitTypeAlt1), "APARTMENT");
  EXPECT_EQ(p->Standard.UnitType1.GetLength(), 0u);
  EXPECT_EQ(p->RunFlags[kRunHasStreet], 0);
  EXPECT_EQ(p->RunFlags[kRunKeptAcrossReset], 1);
  EXPECT_EQ(p->ResultCount, 1u);
  EXPECT_EQ(p->StepsApplied, 0);
  EXPECT_EQ(p->CountOverflow, 0);
  EXPECT_EQ(p->RunDepth, 1u);
  EXPECT_EQ(p->StepCode, 224);
  EXPECT_EQ(Text(c.ResultDelimiter.Get()), "|");
  EXPECT_EQ(c.DeliveryLine.Get().GetLength(), 0u);
  EXPECT_EQ(Text(c.DeliveryLineMarkup.Get()), "|N12|SMAIN");
  EXPECT_EQ(Text(c.UnitDesignator1Alt.Get()), "APARTMENT");
  EXPECT_EQ(Text(c.Parts.ExtraTexts[5].Get()), "12 MAIN ST");
  EXPECT_EQ(c.MatchFlags[4], 1);
  EXPECT_EQ(c.MatchFlags[6], 0);
  // Back to the start value -1, not to 0.
  EXPECT_EQ(c.DpvCmra, -1);
  EXPECT_EQ(c.DpvConfirmation, 0);
  EXPECT_EQ(c.RecordFlags[3], 0);
  EXPECT_EQ(c.RankLevel, 10);
  EXPECT_EQ(Text(p->Candidates[1]->City.Get()), "OTHER");
  CassProcessor::Destruct({m_region.get(), p});
  EXPECT_FALSE(m_region.get()->IsInUse());
}

TEST_F(CassProcessorTest, FlagBlockClears) {
  std::uint8_t flags[CassCandidate::kMatchFlagCount];
  std::memset(flags, 1, sizeof flags);
  CassCandidate::ClearFlagsForRestep(flags);
  for (int k = 0; k < CassCandidate::kMatchFlagCount; ++k) {
    // Eight flags outlast this clear: 4, 5, 8, 23 and 31 to 34. The full clear below takes them as
    // well.
    const bool kept = k == 4 || k == 5 || k == 8 || k == 23 || (k >= 31 && k <= 34);
    EXPECT_EQ(flags[k], kept ? 1 : 0) << k;
  }
  CassCandidate::ClearFlags(flags);
  for (std::uint8_t f : flags) EXPECT_EQ(f, 0);
}

TEST(SelectDelimiterTest, SettingsToConstants) {
  // Settings 0 to 6 have a character of their own. From 7 on the answer is CR LF, up to the
  // largest 32-bit value, so no setting is out of range.
  const struct {
    std::uint32_t setting;
    const char* text;
  } cases[] = {{0, ","}, {1, "\n"}, {2, "\r"}, {3, "|"}, {4, "\t"},
               {5, ";"}, {6, " "},  {7, "\r\n"}, {8, "\r\n"}, {0xFFFFFFFF, "\r\n"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Text(SelectDelimiter1(c.setting)), c.text) << c.setting;
    EXPECT_EQ(Text(SelectDelimiter2(c.setting)), c.text) << c.setting;
  }
}

}  // namespace
}  // namespace QV
