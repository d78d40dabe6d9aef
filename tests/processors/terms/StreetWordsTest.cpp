// The Spanish street words and the number parts of the text records.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "processors/candidates/CandidateTextParsing.h"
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

// The record holds the numbers of the streets and of the building (the
// ranges are scored against them), not their names or the texts around
// the numbers.
TEST_F(StreetWordsTest, StreetsAndBuildingsGetTheirIds) {
  AddParseCandidates(1);
  ProbeProcessor p(Arguments(Country::kESP, kProcessBatch));
  CandidateRecord c(&allocator);
  const char* streets[][2] = {{"MAYOR", "12"}, {"SOL", "7-9"}};
  for (const auto& street : streets) {
    const std::uint64_t s = c.AddStreetEntry(0x1, 0, 0);
    c.SetStreetElementListText(s, 2, Text(street[0]));
    const std::uint64_t j = c.AddStreetPart(s, 0x1, 0);
    c.SetStreetPartElementListText(s, j, 0, Text(street[1]));
    c.SetStreetPartElementListText(s, j, 2, Text("NUM"));
  }
  c.AddStreetEntry(0x2, 0, 0);  // without parts: not recorded
  const std::uint64_t b = c.AddBuildingEntry(0x1, 0, 0);
  c.SetBuildingElementListText(b, 2, Text("TORRE"));
  c.SetBuildingPartElementListText(b, c.AddBuildingPart(b), 0, Text("3"));
  p.CollectStreetWords(c);
  ASSERT_EQ(p.StreetWords().Count(), 1u);
  const CandidateTextRecord& r = p.StreetWords()[0];
  EXPECT_EQ(Entries(r), "0=12 1=7-9 4=3 ");
  EXPECT_EQ(r.Entry(0).m_range.m_i32Form, 1);  // parsed as the number 12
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
  EXPECT_EQ(Narrow(c.GetSubBuildingPartElementList(0, 0, 0).JoinText()), "3");
  EXPECT_EQ(c.GetSubBuildingPartCount(1), 1u);
  EXPECT_EQ(Narrow(c.GetSubBuildingPartElementList(1, 0, 0).JoinText()), "12");

  // Only digits after the last hyphen split the value (any digit class).
  struct Case {
    std::u16string parts;
    const char* entries;  // units above U+00FF shown as '?'
    std::uint64_t count;
  };
  const Case cases[] = {
      {u"3-B", "5=3-B ", 1},
      {u"3-", "5=3- ", 1},
      {u"-12", "5=-12 ", 1},
      {u"2-3-\uFF11\uFF12", "5=2-3 6=?? ", 2},  // full-width digits
  };
  for (const Case& k : cases) {
    ProbeProcessor q(Arguments(Country::kESP, kProcessBatch));
    CandidateRecord one(&allocator);
    const std::uint64_t u = one.AddSubBuildingEntry(0x1, 0, 0);
    one.SetSubBuildingPartElementListText(
        u, one.AddSubBuildingPart(u), 0,
        UniString::ConstructFromUnitsCounted(k.parts.data(), static_cast<std::uint32_t>(k.parts.size())));
    q.CollectStreetWords(one);
    EXPECT_EQ(one.GetSubBuildingCount(), k.count) << k.entries;
    EXPECT_EQ(Entries(q.StreetWords()[0]), k.entries);
  }
}

// A short whole text beside a number is a value of its own: the number and
// the text go into two entries, in the order the entry's attribute gives.
TEST_F(StreetWordsTest, AShortWholeTextBesideANumberBecomesTwoEntries) {
  AddParseCandidates(1);
  struct Case {
    std::uint32_t attr1;
    const char* entries;
    const char* first;  // the part texts of the two entries after the split
    const char* second;
  };
  const Case cases[] = {
      {0, "5=3 6=A ", "3", "A"},
      {0x1000, "5=A 6=3 ", "A", "3"},
  };
  for (const Case& k : cases) {
    ProbeProcessor p(Arguments(Country::kESP, kProcessBatch));
    CandidateRecord c(&allocator);
    const std::uint64_t u = c.AddSubBuildingEntry(0x1, k.attr1, 0);
    c.SetSubBuildingElementListText(u, 1, Text("A"));
    AddPart(c, u, "3");
    p.CollectStreetWords(c);
    EXPECT_EQ(Entries(p.StreetWords()[0]), k.entries) << k.attr1;
    ASSERT_EQ(c.GetSubBuildingCount(), 2u);
    EXPECT_TRUE(c.GetSubBuildingElementList(0, 1).JoinText().IsEmpty());
    for (std::uint64_t e = 0; e < 2; ++e) {
      ASSERT_EQ(c.GetSubBuildingPartCount(e), 1u) << k.attr1 << " " << e;
      EXPECT_EQ(Narrow(c.GetSubBuildingPartElementList(e, 0, 0).JoinText()), e == 0 ? k.first : k.second)
          << k.attr1;
    }
  }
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
