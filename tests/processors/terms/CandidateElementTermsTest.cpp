// The terms of a candidate's postal codes, localities, provinces and
// delivery services.

#include <gtest/gtest.h>

#include <string>

#include "processors/terms/TermBase.h"
#include "tests/processors/matching/MatchWorkspaceTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::TestWorkspace;
using ProcessorTesting::Text;

// Checks how the element lists of a candidate become input terms. A test fills a CandidateRecord,
// hands it to a TestWorkspace built for one country and reads the terms back from m_inputTermRows,
// where the row index selects the kind of term. The number passed beside the candidate selects the
// m_aCandidateTable entry that receives the flags. Building terms can also rewrite the candidate,
// so some tests read its lists and counts again afterwards.
std::string EntryOf(const InputTermRow& row, std::uint64_t i) {
  return Narrow(row[i].m_usEntryText);
}

TEST(ElementTermsTest, IranianPostalCodesSplitAndChangeDigits) {
  TestAllocator allocator;
  TestWorkspace work(&allocator, Country::kIRN);
  CandidateRecord candidate(&allocator);
  const std::uint64_t i = candidate.AddPostalCodeEntry(1);
  candidate.SetPostalCodeElementListText(i, 3, Text(&allocator, "1234567890"));
  work.BuildPostalCodeTerm(candidate, 0, i);
  // The ten digits give one term, cut after the fifth: 12345 goes to the entry text and 67890 to
  // m_usExtraText5. In the first half the second digit 2 becomes 3, and in the second half the
  // final 0 becomes 5, hence 13345 and 67895. The two change flags record different values, 0x1
  // and 0x2.
  const InputTermRow& row = work.m_inputTermRows[kLookupTermRow];
  ASSERT_EQ(row.Count(), 1u);
  EXPECT_EQ(EntryOf(row, 0), "13345");
  EXPECT_EQ(Narrow(row[0].m_usExtraText5), "67895");
  EXPECT_EQ(candidate.m_aui32ChangeFlags[0], 0x1u);
  EXPECT_EQ(candidate.m_aui32ChangeFlags[1], 0x2u);
  EXPECT_EQ(work.m_aCandidateTable[0].m_ui32Flags, 0x20u);
}

TEST(ElementTermsTest, PostalCodesOfTheUnitedStatesAndBritain) {
  TestAllocator allocator;
  TestWorkspace usa(&allocator, Country::kUSA);
  CandidateRecord candidate(&allocator);
  candidate.AddPostalCodeEntry(1);
  // The two entries keep their text in different lists, 0 and 3, and both must give a term. The
  // first is cut to 12345 in its term, while the candidate's list 3, which was not filled here,
  // afterwards holds the whole 12345-6789. The second, 1234A, goes through uncut although it is
  // not five digits.
  candidate.SetPostalCodeElementListText(0, 0, Text(&allocator, "12345-6789"));
  candidate.AddPostalCodeEntry(1);
  candidate.SetPostalCodeElementListText(1, 3, Text(&allocator, "1234A"));
  usa.MarkPostalCodesAndLocalities(candidate, 0);
  const InputTermRow& row = usa.m_inputTermRows[kLookupTermRow];
  ASSERT_EQ(row.Count(), 2u);
  EXPECT_EQ(EntryOf(row, 0), "12345");
  EXPECT_EQ(EntryOf(row, 1), "1234A");
  EXPECT_EQ(Narrow(candidate.GetPostalCodeElementList(0, 3).JoinText()), "12345-6789");

  TestWorkspace britain(&allocator, Country::kGBR);
  CandidateRecord british(&allocator);
  british.AddPostalCodeEntry(1);
  // A text of hyphens alone gives no term. The candidate changes too: its postal-code entry is
  // removed and one residue entry takes its place, so an entry index taken before the call is no
  // longer valid after it.
  british.GetPostalCodeElementList(0, 3).AppendValue(Text(&allocator, "--"), 0, 0);
  britain.MarkPostalCodesAndLocalities(british, 0);
  EXPECT_EQ(britain.m_inputTermRows[kLookupTermRow].Count(), 0u);
  EXPECT_EQ(british.GetPostalCodeCount(), 0u);
  EXPECT_EQ(british.GetResidueCount(), 1u);
}

TEST(ElementTermsTest, ALocalityWithASortingCodeGivesTwoTerms) {
  TestAllocator allocator;
  TestWorkspace work(&allocator, Country::kFRA);
  CandidateRecord candidate(&allocator);
  candidate.AddLocalityEntry(1);
  candidate.SetLocalityElementListText(0, 1, Text(&allocator, "paris"));
  candidate.SetLocalityElementListText(0, 6, Text(&allocator, "cedex 08"));
  // Index 2 is passed so that the flags must land in the third table entry. List 1 gives the
  // locality term, and list 6 gives a term of its own in the leftover row, in upper case. The
  // expected 0x840 is two bits, 0x800 and 0x40.
  work.MarkPostalCodesAndLocalities(candidate, 2);
  ASSERT_EQ(work.m_inputTermRows[kTermLocality].Count(), 1u);
  ASSERT_EQ(work.m_inputTermRows[kLeftoverTermRow].Count(), 1u);
  EXPECT_EQ(EntryOf(work.m_inputTermRows[kLeftoverTermRow], 0), "CEDEX 08");
  EXPECT_EQ(work.m_aCandidateTable[2].m_ui32Flags, 0x840u);
}

TEST(ElementTermsTest, AProvinceReplacedByItsSixthList) {
  TestAllocator allocator;
  TestWorkspace work(&allocator, Country::kDEU);
  CandidateRecord candidate(&allocator);
  candidate.AddProvinceEntry(1);
  candidate.SetProvinceElementListText(0, 3, Text(&allocator, "BAYERN"));
  // Both lists are filled, so the single term shows that list 6 takes the place of list 3 instead
  // of adding a second province term.
  candidate.SetProvinceElementListText(0, 6, Text(&allocator, "FREISTAAT BAYERN"));
  work.MarkProvinces(candidate, 0);
  ASSERT_EQ(work.m_inputTermRows[kTermProvince].Count(), 1u);
  EXPECT_EQ(Narrow(work.m_inputTermRows[kTermProvince][0].m_usWorkingText), "FREISTAAT BAYERN");
  EXPECT_EQ(work.m_aCandidateTable[0].m_ui32Flags, 0x80u);
}

TEST(ElementTermsTest, DeliveryServices) {
  TestAllocator allocator;
  TestWorkspace spain(&allocator, Country::kESP);
  CandidateRecord withStreet(&allocator);
  // For Spain this street entry, which has no text, is enough to suppress the delivery-service
  // term. Both candidates share one workspace, so the count of 0 after the first proves that the
  // later count of 1 comes from the second.
  withStreet.AddStreetEntry(1, 0, 0);
  withStreet.AddDeliveryServiceEntry(1);
  withStreet.SetDeliveryServiceElementListText(0, 1, Text(&allocator, "BUZON"));
  spain.MarkDeliveryServices(withStreet, 0);
  EXPECT_EQ(spain.m_inputTermRows[kTermDeliveryService].Count(), 0u);
  CandidateRecord withoutStreet(&allocator);
  withoutStreet.AddDeliveryServiceEntry(1);
  withoutStreet.SetDeliveryServiceElementListText(0, 1, Text(&allocator, "BUZON"));
  spain.MarkDeliveryServices(withoutStreet, 1);
  EXPECT_EQ(spain.m_inputTermRows[kTermDeliveryService].Count(), 1u);

  TestWorkspace work(&allocator, Country::kDEU);
  CandidateRecord candidate(&allocator);
  candidate.AddDeliveryServiceEntry(2);
  candidate.SetDeliveryServiceElementListText(0, 2, Text(&allocator, "POSTFACH"));
  // A part holding a number doubles the registration: the first term keeps 1234 apart in
  // m_usNumberText, and the second has no number but carries it at the end of its working text.
  candidate.AddDeliveryServicePart(0);
  candidate.SetDeliveryServicePartElementListText(0, 0, 0, Text(&allocator, "1234"));
  work.MarkDeliveryServices(candidate, 0);
  const InputTermRow& row = work.m_inputTermRows[kTermDeliveryService];
  // The count is asserted, not merely expected, because the lines below index both terms and must
  // not run on a shorter row.
  ASSERT_EQ(row.Count(), 2u);
  EXPECT_EQ(Narrow(row[0].m_usNumberText), "1234");
  EXPECT_TRUE(row[1].m_usNumberText.IsEmpty());
  EXPECT_EQ(Narrow(row[1].m_usWorkingText), "POSTFACH 1234");
}

// The second registration of a numbered delivery service is the finished
// first term with its number moved into its texts: the key and the
// normalised text it was registered with stay.
TEST(ElementTermsTest, TheNumberedDeliveryServiceIsRegisteredAgainAsFinished) {
  TestAllocator allocator;
  TestWorkspace work(&allocator, Country::kDEU);
  CandidateRecord candidate(&allocator);
  candidate.AddDeliveryServiceEntry(2);
  candidate.SetDeliveryServiceElementListText(0, 2, Text(&allocator, "Postfach"));
  candidate.AddDeliveryServicePart(0);
  // The leading zeros show which number the second term uses. The first registration turns 0012
  // into 12, and the second working text ends in 12, so it is built from the normalised number and
  // not from the candidate's text.
  candidate.SetDeliveryServicePartElementListText(0, 0, 0, Text(&allocator, "0012"));
  work.MarkDeliveryServices(candidate, 0);
  const InputTermRow& row = work.m_inputTermRows[kTermDeliveryService];
  ASSERT_EQ(row.Count(), 2u);
  EXPECT_EQ(Narrow(row[0].m_usNumberText), "12");  // normalised at the first registration
  EXPECT_EQ(Narrow(row[1].m_usWorkingText), "POSTFACH 12");
  EXPECT_EQ(Narrow(row[1].m_usKey), Narrow(row[0].m_usKey));
  EXPECT_EQ(Narrow(row[1].m_usNormalizedText), Narrow(row[0].m_usNormalizedText));
}

}  // namespace
}  // namespace QV
