// The postal-code entry path: which inputs enter it and how many reference
// entries of a postal code are tried.

#include <gtest/gtest.h>

#include <vector>

#include "CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

// Runs whole processors on a postal code with a chosen number of reference entries and reads from
// EntriesTried how many were used. UsePostalCode writes the reference file and appends a parse
// candidate carrying the code; the test itself gives the input record its address lines, which
// decide whether the path is entered. Both must be done before Run.
class PostalCodeEntriesTest : public CountryProcessorFixture {
 protected:
  // A GBR file whose postal code W1A 1AA lists `entries` reference
  // entries, each an id record of one position.
  void UsePostalCode(std::uint32_t entries) {
    Testing::ReferenceDataWriter writer;
    std::vector<std::uint32_t> localities, idRecords;
    for (std::uint32_t i = 0; i < entries; ++i) {
      const std::uint32_t street = writer.AddLookupString(0, "HIGH STREET");
      const std::uint32_t place = writer.AddLookupString(1, "LONDON");
      const std::uint32_t numbers = writer.AddReferenceRecord({1}, {1}, "1-99|");
      // The record is built from the inside out, because it refers to the street, place and number
      // data by the values their own calls returned.
      idRecords.push_back(writer.AddIdRecord({street}, {place}, {numbers}));
      localities.push_back(100 + i);
    }
    // The two lists run in parallel, one locality and one id record for each entry; with two
    // entries the localities are 100 and 101.
    writer.AddKey(1, "W1A 1AA", localities, idRecords);
    UseDatabase(writer, "GBR5BI.MD");
    AddressRecord& candidate = parseCandidates.AppendNew();
    const std::uint64_t postal = candidate.AddPostalCodeEntry(0x1);
    candidate.SetPostalCodeElementListText(postal, 0, Text("W1A 1AA"));
  }
};

TEST_F(PostalCodeEntriesTest, UpToTenEntriesAreTried) {
  inputRecord.AddDeliveryAddressLineEntry(0x1, 0);
  for (std::uint32_t entries : {2u, 10u, 11u}) {
    // UsePostalCode appends a candidate on each call, so without this the second pass would run
    // with two.
    parseCandidates.Clear();
    UsePostalCode(entries);
    CountryProcessorGBR p(Arguments(Country::kGBR, kProcessBatch));
    EXPECT_EQ(p.Run(), 0);
    // The limit is all or nothing: 10 entries are all tried, while 11 give 0 and not the first
    // ten.
    EXPECT_EQ(p.EntriesTried(), entries <= 10 ? entries : 0u) << entries;
    EXPECT_EQ(matchedResults.Count(), 1u);  // the ordinary steps ran on
  }
}

TEST_F(PostalCodeEntriesTest, InputsWithoutDeliveryLinesStayOutside) {
  // Three formatted lines and no delivery line are not enough to enter the path. The fourth line
  // added below is, and both entries are then tried.
  for (int lines = 0; lines < 3; ++lines) inputRecord.AddFormattedAddressLineEntry(0x1, 0);
  UsePostalCode(2);
  CountryProcessorGBR p(Arguments(Country::kGBR, kProcessBatch));
  p.Run();
  EXPECT_EQ(p.EntriesTried(), 0u);
  inputRecord.AddFormattedAddressLineEntry(0x1, 0);  // four lines
  CountryProcessorGBR four(Arguments(Country::kGBR, kProcessBatch));
  four.Run();
  EXPECT_EQ(four.EntriesTried(), 2u);
  // The input with four lines that just passed for Britain tries nothing under the German country
  // code.
  CountryProcessor deu(Arguments(Country::kDEU, kProcessBatch));
  deu.Run();
  EXPECT_EQ(deu.EntriesTried(), 0u);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST_F(PostalCodeEntriesTest, AnEntryNamingAMissingRecordRaisesTheViewsAssertion) {
  inputRecord.AddDeliveryAddressLineEntry(0x1, 0);
  Testing::ReferenceDataWriter writer;
  const std::uint32_t street = writer.AddLookupString(0, "HIGH STREET");
  const std::uint32_t place = writer.AddLookupString(1, "LONDON");
  // The id record names number record 77, though no reference record was added to this file.
  // Reading the entry therefore fails, and the exception leaves Run instead of being turned into a
  // return code.
  writer.AddKey(1, "W1A 1AA", {100}, {writer.AddIdRecord({street}, {place}, {77})});
  UseDatabase(writer, "GBR5BI.MD");
  AddressRecord& candidate = parseCandidates.AppendNew();
  candidate.SetPostalCodeElementListText(candidate.AddPostalCodeEntry(0x1), 0, Text("W1A 1AA"));
  CountryProcessorGBR p(Arguments(Country::kGBR, kProcessBatch));
  EXPECT_THROW(p.Run(), ZBRL::Exception::AssertException);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST_F(PostalCodeEntriesTest, AnIrishEntryTakesTheInputTerms) {
  inputRecord.AddDeliveryAddressLineEntry(0x1, 0);
  UsePostalCode(1);
  // The Irish case runs on the base class, not on CountryProcessorGBR, and still takes its one
  // entry from the GBR file.
  CountryProcessor p(Arguments(Country::kIRL, kProcessBatch));
  EXPECT_EQ(p.Run(), 0);
  EXPECT_EQ(p.EntriesTried(), 1u);
  ASSERT_EQ(p.Candidates().Count(), 1u);  // the copy of the first candidate again
  EXPECT_EQ(p.Candidates()[0].GetPostalCodeCount(), 1u);
  EXPECT_EQ(matchedResults.Count(), 1u);
}

}  // namespace
}  // namespace QV
