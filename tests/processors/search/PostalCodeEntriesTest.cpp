// The postal-code entry path: which inputs enter it and how many reference
// entries of a postal code are tried.

#include <gtest/gtest.h>

#include <vector>

#include "processors/countries/gbr/CountryProcessorGBR.h"
#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

class PostalCodeEntriesTest : public CountryProcessorFixture {
 protected:
  // A GBR file whose postal code W1A 1AA (keyed without its blank, as the
  // postal-code terms hold it) lists `entries` reference entries, each an
  // id record of one position.
  void UsePostalCode(std::uint32_t entries) {
    Testing::ReferenceDataWriter writer;
    writer.settings.textCharset = 1;  // Latin-1 texts: "¤" is \xA4
    std::vector<std::uint32_t> localities, idRecords;
    for (std::uint32_t i = 0; i < entries; ++i) {
      const std::uint32_t street = writer.AddLookupString(0, "HIGH STREET\xA4" "S1");
      const std::uint32_t place = writer.AddLookupString(1, "LONDON");
      // Sub-entries without an area of their own (secondary id 0).
      const std::uint32_t numbers = writer.AddReferenceRecord({1}, {0}, "1-99|");
      idRecords.push_back(writer.AddIdRecord({street}, {place}, {numbers}));
      localities.push_back(writer.AddLookupString(2, "W1A1AA\xA4" "001"));
    }
    writer.AddKey(1, "W1A1AA", localities, idRecords);
    UseDatabase(writer, "GBR5BI.MD");
    AddressRecord& candidate = parseCandidates.AppendNew();
    const std::uint64_t postal = candidate.AddPostalCodeEntry(0x1);
    candidate.SetPostalCodeElementListText(postal, 0, Text("W1A 1AA"));
  }
};

TEST_F(PostalCodeEntriesTest, UpToTenEntriesAreTried) {
  inputRecord.AddDeliveryAddressLineEntry(0x1, 0);
  for (std::uint32_t entries : {2u, 10u, 11u}) {
    parseCandidates.Clear();
    UsePostalCode(entries);
    CountryProcessorGBR p(Arguments(Country::kGBR, kProcessBatch));
    EXPECT_EQ(p.Run(), 0);
    EXPECT_EQ(p.EntriesTried(), entries <= 10 ? entries : 0u) << entries;
    EXPECT_EQ(matchedResults.Count(), 1u);  // the ordinary steps ran on
  }
}

TEST_F(PostalCodeEntriesTest, InputsWithoutDeliveryLinesStayOutside) {
  for (int lines = 0; lines < 3; ++lines) inputRecord.AddFormattedAddressLineEntry(0x1, 0);
  UsePostalCode(2);
  CountryProcessorGBR p(Arguments(Country::kGBR, kProcessBatch));
  p.Run();
  EXPECT_EQ(p.EntriesTried(), 0u);
  inputRecord.AddFormattedAddressLineEntry(0x1, 0);  // four lines
  CountryProcessorGBR four(Arguments(Country::kGBR, kProcessBatch));
  four.Run();
  EXPECT_EQ(four.EntriesTried(), 2u);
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
  writer.settings.textCharset = 1;
  const std::uint32_t street = writer.AddLookupString(0, "HIGH STREET\xA4" "S1");
  const std::uint32_t place = writer.AddLookupString(1, "LONDON");
  const std::uint32_t area = writer.AddLookupString(2, "W1A1AA\xA4" "001");
  writer.AddKey(1, "W1A1AA", {area}, {writer.AddIdRecord({street}, {place}, {77})});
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
  CountryProcessor p(Arguments(Country::kIRL, kProcessBatch));
  EXPECT_EQ(p.Run(), 0);
  EXPECT_EQ(p.EntriesTried(), 1u);
  ASSERT_EQ(p.Candidates().Count(), 1u);  // the copy of the first candidate again
  EXPECT_EQ(p.Candidates()[0].GetPostalCodeCount(), 1u);
  EXPECT_EQ(matchedResults.Count(), 1u);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

// The lookup term is the candidate's postal code as its term holds it:
// upper-cased, without blanks.
TEST_F(PostalCodeEntriesTest, TheLookupTermIsThePostalCodeTerm) {
  inputRecord.AddDeliveryAddressLineEntry(0x1, 0);
  UsePostalCode(2);
  parseCandidates[0].SetPostalCodeElementListText(0, 0, Text("w1a 1aa"));
  CountryProcessorGBR p(Arguments(Country::kGBR, kProcessBatch));
  EXPECT_EQ(p.Run(), 0);
  EXPECT_EQ(p.EntriesTried(), 2u);
}

class DetachingProcessor : public CountryProcessor {
 public:
  using CountryProcessor::ClearInputTerms;
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_keptInputTerms;
  using CountryProcessor::m_matchStates;
};

// Matches of saved states keep their input terms when the rows are
// emptied: equal terms share one kept copy.
TEST_F(PostalCodeEntriesTest, SavedMatchesKeepCopiesOfTheirInputTerms) {
  AddParseCandidates(1);
  DetachingProcessor p(Arguments(Country::kGBR, kProcessBatch));
  InputTerm& a = p.m_inputTermRows[kTermStreet].AppendNew();
  a.m_usWorkingText = Text("HIGH STREET");
  a.m_usNumberText = Text("12");
  InputTerm& b = p.m_inputTermRows[kTermStreet].AppendNew();
  b.m_usWorkingText = Text("HIGH STREET");
  b.m_usNumberText = Text("12");
  const std::uint64_t first = p.m_matchStates.Count();
  p.m_matchStates.Reserve(first + 2);  // the states stay where they are
  for (InputTerm* term : {&a, &b}) {
    MatchState& state = p.m_matchStates.AppendNew();
    state.Reset();
    state.m_rows[0].m_aMatches[kTermStreet].m_pInputTerm = term;
  }
  p.ClearInputTerms();
  EXPECT_TRUE(p.m_inputTermRows[kTermStreet].IsEmpty());
  ASSERT_EQ(p.m_keptInputTerms.Count(), 1u);
  const InputTerm* kept = &p.m_keptInputTerms[0];
  EXPECT_EQ(ProcessorTesting::Narrow(kept->m_usWorkingText), "HIGH STREET");
  for (std::uint64_t s = first; s < first + 2; ++s) {
    EXPECT_EQ(p.m_matchStates[s].m_rows[0].m_aMatches[kTermStreet].m_pInputTerm, kept) << s;
  }
}

}  // namespace
}  // namespace QV
