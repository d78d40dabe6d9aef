// Entry texts of a candidate: numbers, full street texts, residue texts,
// house-number order and one-letter designators.

#include "tests/processors/candidates/CandidateRecordTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateFixture;
using ProcessorTesting::Narrow;

class CandidateRecordTextsTest : public CandidateFixture {
 protected:
  // A street entry whose first part sub-entry holds before / number / after.
  std::uint64_t StreetWithNumber(CandidateRecord& r, const char* before, const char* number,
                                 const char* after) {
    const std::uint64_t i = r.AddStreetEntry(1, 0, 0);
    r.AddStreetPart(i, 0, 0);
    if (*before) r.SetStreetPartElementListText(i, 0, 2, T(before));
    r.SetStreetPartElementListText(i, 0, 0, T(number));
    if (*after) r.SetStreetPartElementListText(i, 0, 3, T(after));
    return i;
  }
  std::string HouseNumber(std::uint64_t i, bool withAffixes) {
    UniString out = T("OLD");
    c.GetStreetText(i, out, withAffixes);
    return Narrow(out);
  }
};

TEST_F(CandidateRecordTextsTest, NumberWithAndWithoutAffixes) {
  StreetWithNumber(c, "N", "12", "A");
  EXPECT_EQ(HouseNumber(0, true), "N 12 A");
  EXPECT_EQ(HouseNumber(0, false), "12");
  // A second part sub-entry is never read.
  c.AddStreetPart(0, 0, 0);
  c.SetStreetPartElementListText(0, 1, 0, T("14"));
  EXPECT_EQ(HouseNumber(0, false), "12");
  // Past the count the output is emptied.
  EXPECT_EQ(HouseNumber(1, true), "");
}

TEST_F(CandidateRecordTextsTest, ANumberEndingInABlankTakesTheAffixDirectly) {
  const std::uint64_t i = c.AddStreetEntry(1, 0, 0);
  c.AddStreetPart(i, 0, 0);
  c.GetStreetPartElementList(i, 0, 0).AppendValue(T("12 "), 0, 0);
  c.SetStreetPartElementListText(i, 0, 3, T("A"));
  EXPECT_EQ(HouseNumber(i, true), "12 A");
}

TEST_F(CandidateRecordTextsTest, TheNumberListIsReturnedUntrimmed) {
  c.AddBuildingEntry(1, 0, 0);
  c.GetBuildingElementList(0, 6).AppendValue(T(" 7 "), 0, 0);
  UniString out(&allocator);
  c.GetBuildingText(0, out, true);
  EXPECT_EQ(Narrow(out), " 7 ");
  c.AddSubBuildingEntry(1, 0, 0);
  c.SetSubBuildingElementListText(0, 4, T("3"));
  c.GetSubBuildingText(0, out, false);
  EXPECT_EQ(Narrow(out), "3");
  c.AddDeliveryServiceEntry(1);
  c.AddDeliveryServicePart(0);
  c.SetDeliveryServicePartElementListText(0, 0, 2, T("BOX"));
  c.SetDeliveryServicePartElementListText(0, 0, 0, T("44"));
  c.GetDeliveryServiceNumberText(0, out, true);
  EXPECT_EQ(Narrow(out), "BOX 44");
}

TEST_F(CandidateRecordTextsTest, FullStreetText) {
  c.AddStreetEntry(1, 0, 0);
  c.SetStreetElementListText(0, 5, T("N"));
  c.SetStreetElementListText(0, 3, T("RUE"));
  c.SetStreetElementListText(0, 2, T("DE LA  PAIX"));
  UniString out(&allocator);
  c.GetFullStreetText(0, out);
  EXPECT_EQ(Narrow(out), "N RUE DE LA PAIX");
  c.GetStreetElementList(0, 0).AppendValue(T(" WHOLE "), 0, 0);
  c.GetFullStreetText(0, out);
  EXPECT_EQ(Narrow(out), " WHOLE ");
  c.GetFullStreetText(1, out);
  EXPECT_EQ(Narrow(out), "");
}

TEST_F(CandidateRecordTextsTest, ResidueTextJoinsListsOneTwoZero) {
  c.AddResidueEntry(0, 0);
  c.SetResidueElementListText(0, 0, T("C"));
  c.SetResidueElementListText(0, 1, T(" A"));
  c.SetResidueElementListText(0, 2, T("B  B"));
  UniString out(&allocator);
  c.GetResidueText(0, out);
  EXPECT_EQ(Narrow(out), "A B B C");
  c.GetResidueText(1, out);
  EXPECT_EQ(Narrow(out), "");
}

TEST_F(CandidateRecordTextsTest, HouseNumberOrder) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  };
  const Case cases[] = {
      {"10", "9", 1},   {"9", "10", -1}, {"12A", "12B", -1}, {"12B", "12A", 1},
      {"", "5", -1},    {"5", "", 1},    {"X", "", 1},       {"", "X", -1},
      {"7", "7", 0},    {"A7", "B7", -1}, {"0", "A", -1},
  };
  for (const Case& k : cases) {
    CandidateRecord a(&allocator);
    CandidateRecord b(&allocator);
    if (*k.a) StreetWithNumber(a, "", k.a, "");
    if (*k.b) StreetWithNumber(b, "", k.b, "");
    EXPECT_EQ(a.CompareHouseNumbers(b), k.expected) << k.a << " vs " << k.b;
  }
}

TEST_F(CandidateRecordTextsTest, FullWidthDigitsCountByValue) {
  CandidateRecord a(&allocator);
  CandidateRecord b(&allocator);
  a.AddStreetEntry(1, 0, 0);
  a.AddStreetPart(0, 0, 0);
  a.SetStreetPartElementListText(0, 0, 0, U(u"\xFF11\xFF10"));  // 10
  StreetWithNumber(b, "", "9", "");
  EXPECT_EQ(a.CompareHouseNumbers(b), 1);
  EXPECT_EQ(b.CompareHouseNumbers(a), -1);
}

TEST_F(CandidateRecordTextsTest, SingleLetterDesignators) {
  struct Case {
    const char* number;
    const char* after;
    const char* street2;
    const char* street3;
    std::uint32_t joinFlags;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {"12A", "", "A STREET", "", 0, 2},
      {"12A", "", "A STREET", "", 0x40, 1},
      {"12", "", "A STREET", "", 0, 1},
      {"12", "B", "HIGH", "", 0, 1},
      {"12 B", "", "HIGH", "", 0, 1},
      {"123", "", "HIGH", "", 0, 0},
      {"12", "", "HIGH", "C", 0, 1},
      {"12A", "", "HIGH", "CD", 0, 1},
      {"12", "", "AB", "", 0, 0},
  };
  for (const Case& k : cases) {
    CandidateRecord r(&allocator);
    const std::uint64_t i = StreetWithNumber(r, "", k.number, k.after);
    r.SetStreetElementListText(i, 2, T(k.street2));
    if (*k.street3) r.SetStreetElementListText(i, 3, T(k.street3));
    r.SetStreetAttr1(i, k.joinFlags);
    EXPECT_EQ(r.CountSingleLetterDesignators(i), k.expected) << k.number << "/" << k.street2;
  }
  EXPECT_EQ(c.CountSingleLetterDesignators(0), 0u);
}

}  // namespace
}  // namespace QV
