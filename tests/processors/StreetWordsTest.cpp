// The Spanish street words and the number parts of the text records.

#include <gtest/gtest.h>

#include <string>

#include "CountryProcessorFixture.h"
#include "processors/CandidateTextParsing.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

class ProbeProcessor : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::CollectStreetWords;
};

class StreetWordsTest : public CountryProcessorFixture {
 protected:
  // The (id, text) pairs of record r.
  std::string Entries(const CandidateTextRecord& r) {
    std::string out;
    for (std::uint64_t i = 0; i < r.EntryCount(); ++i) {
      out += std::to_string(r.Entry(i).m_i64Id) + "=" + Narrow(r.Entry(i).m_usText) + " ";
    }
    return out;
  }
  void AddPart(CandidateRecord& c, std::uint64_t entry, const char* text) {
    const std::uint64_t j = c.AddSubBuildingPart(entry);
    c.SetSubBuildingPartElementListText(entry, j, 0, Text(text));
  }
};

TEST_F(StreetWordsTest, StreetsAndBuildingsGetTheirIds) {
  AddParseCandidates(1);
  ProbeProcessor p(Arguments(Country::kESP, kProcessBatch));
  CandidateRecord c(&allocator);
  for (const char* name : {"MAYOR", "SOL"}) {
    const std::uint64_t s = c.AddStreetEntry(0x1, 0, 0);
    const std::uint64_t j = c.AddStreetPart(s, 0x1, 0);
    c.SetStreetPartElementListText(s, j, 2, Text(name));
  }
  const std::uint64_t b = c.AddBuildingEntry(0x1, 0, 0);
  const std::uint64_t j = c.AddBuildingPart(b);
  c.SetBuildingPartElementListText(b, j, 2, Text("TORRE"));
  p.CollectStreetWords(c);
  ASSERT_EQ(p.StreetWords().Count(), 1u);
  const CandidateTextRecord& r = p.StreetWords()[0];
  ASSERT_EQ(r.EntryCount(), 3u);
  EXPECT_EQ(r.Entry(0).m_i64Id, 0);
  EXPECT_EQ(r.Entry(1).m_i64Id, 1);
  EXPECT_EQ(r.Entry(2).m_i64Id, 4);
}

TEST_F(StreetWordsTest, ACombinedSubBuildingValueIsSplit) {
  AddParseCandidates(1);
  ProbeProcessor p(Arguments(Country::kESP, kProcessBatch));
  CandidateRecord c(&allocator);
  AddPart(c, c.AddSubBuildingEntry(0x1, 0, 0), "3-12");
  p.CollectStreetWords(c);
  ASSERT_EQ(c.GetSubBuildingCount(), 2u);
  EXPECT_EQ(Entries(p.StreetWords()[0]), "5=3 6=12 ");
  EXPECT_EQ(p.StreetWords()[0].Entry(1).m_range.m_i32Form, 1);  // parsed: 12

  CandidateRecord letter(&allocator);
  AddPart(letter, letter.AddSubBuildingEntry(0x1, 0, 0), "3-B");
  p.CollectStreetWords(letter);
  EXPECT_EQ(letter.GetSubBuildingCount(), 1u);
  EXPECT_EQ(Entries(p.StreetWords()[1]), "5=3-B ");
}

TEST_F(StreetWordsTest, TheSameCandidateTwiceLeavesOneRecord) {
  AddParseCandidates(1);
  ProbeProcessor p(Arguments(Country::kESP, kProcessBatch));
  CandidateRecord c(&allocator);
  const std::uint64_t s = c.AddStreetEntry(0x1, 0, 0);
  c.SetStreetPartElementListText(s, c.AddStreetPart(s, 0x1, 0), 2, Text("MAYOR"));
  p.CollectStreetWords(c);
  p.CollectStreetWords(c);
  EXPECT_EQ(p.StreetWords().Count(), 1u);
}

TEST_F(StreetWordsTest, CandidateTextRecordParts) {
  CandidateTextRecord r(&allocator);
  EXPECT_EQ(FindEntryById(r, 0), ~std::uint64_t{0});
  r.AddText(Text("12"), 0);
  r.AddText(Text("3A"), 5);
  ParseCandidateTextEntries(r, 0);
  EXPECT_EQ(r.Entry(0).m_range.m_i32Form, 1);
  EXPECT_EQ(std::string(r.Entry(0).m_range.m_low.m_pNumberStart, r.Entry(0).m_range.m_low.m_pNumberEnd), "12");
  EXPECT_EQ(r.Entry(1).m_range.m_i32Form, 2);
  EXPECT_EQ(r.Entry(1).m_range.m_bLetter, 'A');
  EXPECT_EQ(FindEntryById(r, 5), 1u);
  EXPECT_EQ(CountSubBuildingEntries(r), 1u);
  EXPECT_EQ(NextSubBuildingEntry(r, 0), 1u);
  EXPECT_EQ(NextSubBuildingEntry(r, 2), ~std::uint64_t{0});
}

}  // namespace
}  // namespace QV
