// Normalising the numbers of a candidate's entries.

#include "tests/processors/candidates/CandidateRecordTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateFixture;

using CandidateRecordNumbersTest = CandidateFixture;

TEST_F(CandidateRecordNumbersTest, ANumberListBecomesASplitPartSubEntry) {
  c.AddBuildingEntry(1, 0, 0);
  c.SetBuildingElementListText(0, 6, U(u"\u043A\u043E\u0440\u043F 5"));  // "корп 5"
  c.NormalizeEntryNumbers();
  ASSERT_EQ(c.GetBuildingPartCount(0), 1u);
  EXPECT_EQ(Units(c.GetBuildingPartElementList(0, 0, 2).JoinText()),
            u"\u041A\u041E\u0420\u041F");
  EXPECT_EQ(S(c.GetBuildingPartElementList(0, 0, 0)), "5");
  EXPECT_TRUE(c.GetBuildingElementList(0, 6).IsEmpty());
}

TEST_F(CandidateRecordNumbersTest, LeadingAffixSplitRules) {
  struct Case {
    std::u16string number;
    std::u16string affix;  // empty: no split
    std::u16string rest;
  };
  const Case cases[] = {
      {u"\u00E9tage 3", u"\u00C9TAGE", u"3"},
      {u" \u00E0 7b ", u"\u00C0", u"7B"},   // trimmed and upper-cased first
      {u" no. 7b ", u"", u" no. 7b "},       // an ASCII letter first
      {u"12 A", u"", u"12 A"},
      {u"#12", u"", u"#12"},
      {u"Apt 4", u"", u"Apt 4"},
      {u"\u2116", u"", u"\u2116"},
      // A surrogate pair is one character: the digit stands at position 1,
      // then at position 2.
      {u"\U0001D4009", u"", u"\U0001D4009"},
      {u"\U0001D400 9", u"\U0001D400", u"9"},
  };
  for (const Case& k : cases) {
    CandidateRecord r(&allocator);
    r.AddSubBuildingEntry(1, 0, 0);
    r.AddSubBuildingPart(0);
    r.GetSubBuildingPartElementList(0, 0, 0).AppendValue(U(k.number), 0, 0);
    r.NormalizeEntryNumbers();
    EXPECT_EQ(Units(r.GetSubBuildingPartElementList(0, 0, 2).JoinText()), k.affix);
    EXPECT_EQ(Units(r.GetSubBuildingPartElementList(0, 0, 0).JoinText()), k.rest);
  }
}

TEST_F(CandidateRecordNumbersTest, AnExistingAffixStopsTheSplit) {
  c.AddStreetEntry(1, 0, 0);
  c.AddStreetPart(0, 0, 0);
  c.SetStreetPartElementListText(0, 0, 2, T("N"));
  c.SetStreetPartElementListText(0, 0, 0, T("no 12"));
  c.SetStreetElementListText(0, 7, T("99"));  // dropped: the entry has parts
  c.NormalizeEntryNumbers();
  EXPECT_EQ(S(c.GetStreetPartElementList(0, 0, 0)), "no 12");
  EXPECT_EQ(S(c.GetStreetPartElementList(0, 0, 2)), "N");
  EXPECT_TRUE(c.GetStreetElementList(0, 7).IsEmpty());
  EXPECT_EQ(c.GetStreetPartCount(0), 1u);
}

TEST_F(CandidateRecordNumbersTest, NoNumberNoPart) {
  c.AddDeliveryServiceEntry(1);
  c.SetDeliveryServiceElementListText(0, 1, T("PO BOX"));
  c.NormalizeEntryNumbers();
  EXPECT_EQ(c.GetDeliveryServicePartCount(0), 0u);
  EXPECT_EQ(S(c.GetDeliveryServiceElementList(0, 1)), "PO BOX");
}

TEST_F(CandidateRecordNumbersTest, LongNumbersAreKeptInTheAdditionalListOnce) {
  const std::string fifty(50, '1');
  const std::string fiftyOne(51, '1');
  c.AddStreetEntry(1, 0, 0);
  c.SetStreetElementListText(0, 7, T(fifty.c_str()));
  c.AddStreetEntry(2, 0, 0);
  c.SetStreetElementListText(1, 7, T(fiftyOne.c_str()));
  c.SetStreetElementListText(1, 9, T("OLD"));
  c.AddStreetEntry(4, 0, 0);
  c.SetStreetElementListText(2, 7, T(fiftyOne.c_str()));
  c.NormalizeEntryNumbers();
  EXPECT_TRUE(c.GetStreetElementList(0, 9).IsEmpty());
  EXPECT_EQ(S(c.GetStreetElementList(1, 9)), "OLD " + fiftyOne);
  EXPECT_EQ(S(c.GetStreetElementList(2, 9)), fiftyOne);
  // A second run leaves the additional lists as they are.
  c.NormalizeEntryNumbers();
  EXPECT_EQ(S(c.GetStreetElementList(1, 9)), "OLD " + fiftyOne);
  EXPECT_EQ(S(c.GetStreetElementList(2, 9)), fiftyOne);
  EXPECT_EQ(S(c.GetStreetPartElementList(1, 0, 0)), fiftyOne);
}

TEST_F(CandidateRecordNumbersTest, EveryElementUsesItsOwnLists) {
  const std::string longNumber(60, '7');
  c.AddDeliveryServiceEntry(1);
  c.SetDeliveryServiceElementListText(0, 5, T(longNumber.c_str()));
  c.AddBuildingEntry(1, 0, 0);
  c.SetBuildingElementListText(0, 6, T(longNumber.c_str()));
  c.AddSubBuildingEntry(1, 0, 0);
  c.SetSubBuildingElementListText(0, 4, T(longNumber.c_str()));
  c.NormalizeEntryNumbers();
  EXPECT_EQ(S(c.GetDeliveryServicePartElementList(0, 0, 0)), longNumber);
  EXPECT_EQ(S(c.GetDeliveryServiceElementList(0, 7)), longNumber);
  EXPECT_EQ(S(c.GetBuildingElementList(0, 8)), longNumber);
  EXPECT_EQ(S(c.GetSubBuildingElementList(0, 6)), longNumber);
  EXPECT_TRUE(c.GetSubBuildingElementList(0, 4).IsEmpty());
}

}  // namespace
}  // namespace QV
