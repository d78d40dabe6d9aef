// Text searches in a candidate and the cleaning of line texts.

#include <memory>
#include <vector>

#include "base/Sort.h"
#include "tests/processors/candidates/CandidateRecordTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateFixture;
using ProcessorTesting::Narrow;

using CandidateRecordSearchesTest = CandidateFixture;

TEST_F(CandidateRecordSearchesTest, AddressLinesTryDeliveryThenFormatted) {
  c.AddDeliveryAddressLineEntry(0, 0);
  c.GetDeliveryAddressLineElementList(0, 0).AppendValue(T("1 HIGH STREET"), 0, 0);
  c.AddFormattedAddressLineEntry(0, 0);
  c.GetFormattedAddressLineElementList(0, 0).AppendValue(T("ACME LTD"), 0, 0);
  c.AddFormattedAddressLineEntry(0, 0);
  c.GetFormattedAddressLineElementList(1, 0).AppendValue(T("HIGH ROAD"), 0, 0);
  EXPECT_TRUE(c.AddressLineContains(T("HIGH STREET"), 1));
  EXPECT_TRUE(c.AddressLineContains(T("ACME"), 1));
  // Line 2: only formatted line 2 exists.
  EXPECT_TRUE(c.AddressLineContains(T("HIGH ROAD"), 2));
  EXPECT_FALSE(c.AddressLineContains(T("HIGH STREET"), 2));
  EXPECT_FALSE(c.AddressLineContains(T("HIGH"), 0));
  EXPECT_FALSE(c.AddressLineContains(T("HIGH"), 3));
}

TEST_F(CandidateRecordSearchesTest, ResidueComparesUpperCasedWholeLists) {
  EXPECT_FALSE(c.ResidueContains(T("")));
  c.AddResidueEntry(0, 0);
  c.SetResidueElementListText(0, 0, T("Box 12"));
  c.SetResidueElementListText(0, 1, T("PO"));
  EXPECT_TRUE(c.ResidueContains(T("BOX 12")));
  EXPECT_TRUE(c.ResidueContains(T("po")));
  EXPECT_FALSE(c.ResidueContains(T("BOX")));
  c.AddResidueEntry(0, 0);  // empty lists match an empty text
  EXPECT_TRUE(c.ResidueContains(T("")));
}

TEST_F(CandidateRecordSearchesTest, CleanLineText) {
  struct Case {
    std::u16string in;
    std::u16string out;
  };
  const Case cases[] = {
      {u"\n  ", u""},
      {u"ROUTE DU CH\u00C2TEAU", u"ROUTE DU CH TEAU"},
      {u"A-B_C.D", u"A B C.D"},
      {u"O'NEIL ?\r\n", u"O'NEIL ?"},
      {u"\u5317\u4EAC-1\n", u"\u5317\u4EAC-1"},
      {u"-", u""},
  };
  for (const Case& k : cases) {
    UniString text = U(k.in);
    CandidateRecord::CleanLineText(text);
    EXPECT_EQ(Units(text), k.out) << Narrow(text);
  }
}

TEST_F(CandidateRecordSearchesTest, WhichWordOccursFirst) {
  c.AddStreetEntry(1, 0, 0);
  c.SetStreetElementListText(0, 2, T("Hyde Park"));
  c.AddBuildingEntry(1, 0, 0);
  c.SetBuildingElementListText(0, 1, T("GARDEN HOUSE"));
  EXPECT_EQ(c.FindWhichWordOccurs(T("PARK"), T("GARDEN"), false), 1);
  EXPECT_EQ(c.FindWhichWordOccurs(T("GARDEN"), T("PARK"), false), 2);
  EXPECT_EQ(c.FindWhichWordOccurs(T("HOUSES"), T("LANE"), false), 0);
}

TEST_F(CandidateRecordSearchesTest, WordEndingsOptionFindsWordTails) {
  c.AddLocalityEntry(1);
  c.SetLocalityElementListText(0, 1, T("SKYPARK"));
  EXPECT_EQ(c.FindWhichWordOccurs(T("PARK"), T("NONE"), false), 0);
  EXPECT_EQ(c.FindWhichWordOccurs(T("PARK"), T("NONE"), true), 1);
  c.AddFormattedAddressLineEntry(0, 0);
  c.GetFormattedAddressLineElementList(0, 0).AppendValue(T("1 MILL LANE WEST"), 0, 0);
  EXPECT_EQ(c.FindWhichWordOccurs(T("NONE"), T("LANE"), false), 2);
  EXPECT_EQ(c.FindWhichWordOccurs(T("NONE"), T("1"), false), 2);
  EXPECT_EQ(c.FindWhichWordOccurs(T("NONE"), T("WEST"), false), 2);
  EXPECT_EQ(c.FindWhichWordOccurs(T("NONE"), T("MIL"), false), 0);
  // Residue texts are not searched.
  c.AddResidueEntry(0, 0);
  c.SetResidueElementListText(0, 0, T("HIDDEN"));
  EXPECT_EQ(c.FindWhichWordOccurs(T("HIDDEN"), T("NONE"), false), 0);
}

// Candidates sorted by the text of their first street (number included);
// one without a street sorts first.
TEST_F(CandidateRecordSearchesTest, CandidatesSortByTheirStreetText) {
  const char* streets[] = {"MARKT", "ALLEE", nullptr, "ALLEE"};
  const char* numbers[] = {"1", "9", nullptr, "10"};
  std::vector<std::unique_ptr<CandidateRecord>> owned;
  std::vector<const CandidateRecord*> order;
  for (int i = 0; i < 4; ++i) {
    owned.push_back(std::make_unique<CandidateRecord>(&allocator));
    if (streets[i] != nullptr) {
      const std::uint64_t s = owned.back()->AddStreetEntry(0x1, 0, 0);
      owned.back()->SetStreetElementListText(s, 2, T(streets[i]));
      owned.back()->SetStreetElementListText(s, 4, T(numbers[i]));
    }
    order.push_back(owned.back().get());
  }
  ZBRL::QuickSort(order.data(), order.size(), sizeof(order[0]), CompareCandidatesByStreetText);
  const std::vector<const CandidateRecord*> expected = {owned[2].get(), owned[3].get(),
                                                        owned[1].get(), owned[0].get()};
  EXPECT_EQ(order, expected);  // "ALLEE 10" < "ALLEE 9" by code point
  EXPECT_EQ(owned[1]->CompareStreetText(*owned[1]), 0);
}

}  // namespace
}  // namespace QV
