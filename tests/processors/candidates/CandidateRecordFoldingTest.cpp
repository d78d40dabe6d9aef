// Folding a house number into the street text.

#include "tests/processors/candidates/CandidateRecordTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateFixture;

class CandidateRecordFoldingTest : public CandidateFixture {
 protected:
  void Street(std::uint32_t joinFlags,
              std::initializer_list<std::pair<int, const char*>> lists) {
    c.AddStreetEntry(1, joinFlags, 0);
    for (const auto& [e, text] : lists) c.SetStreetElementListText(0, e, T(text));
  }
};

TEST_F(CandidateRecordFoldingTest, NumberFirst) {
  Street(0, {{3, "RUE"}, {2, "DE LA PAIX"}});
  c.ComposeStreetText(0, T("12"), true);
  EXPECT_EQ(S(c.GetStreetElementList(0, 2)), "12 RUE DE LA PAIX");
  EXPECT_TRUE(c.GetStreetElementList(0, 3).IsEmpty());
}

TEST_F(CandidateRecordFoldingTest, NumberFirstJoinFlags) {
  Street(0x5, {{5, "A"}, {3, "B"}, {2, "C"}});
  c.ComposeStreetText(0, T("3"), true);
  EXPECT_EQ(S(c.GetStreetElementList(0, 2)), "3AB C");
  EXPECT_TRUE(c.GetStreetElementList(0, 5).IsEmpty());
}

TEST_F(CandidateRecordFoldingTest, NumberLast) {
  Street(0x2, {{2, "HAUPT"}, {4, "STRASSE"}});
  c.ComposeStreetText(0, T("5"), false);
  EXPECT_EQ(S(c.GetStreetElementList(0, 2)), "HAUPTSTRASSE 5");
  EXPECT_TRUE(c.GetStreetElementList(0, 4).IsEmpty());
  CandidateRecord r(&allocator);
  r.AddStreetEntry(1, 0x8, 0);
  r.SetStreetElementListText(0, 2, T("KONGENS"));
  r.SetStreetElementListText(0, 6, T("GADE"));
  r.ComposeStreetText(0, T("7"), false);
  EXPECT_EQ(S(r.GetStreetElementList(0, 2)), "KONGENSGADE 7");
}

TEST_F(CandidateRecordFoldingTest, AnAlternativeMainTextTakesTheNumberAlone) {
  Street(0, {{2, "HAUPT"}, {4, "STRASSE"}, {9, "HAUPTSTR"}});
  c.ComposeStreetText(0, T("5"), false);
  EXPECT_EQ(S(c.GetStreetElementList(0, 9)), "HAUPTSTR 5");
  EXPECT_EQ(S(c.GetStreetElementList(0, 2)), "HAUPT");
  EXPECT_EQ(S(c.GetStreetElementList(0, 4)), "STRASSE");
}

TEST_F(CandidateRecordFoldingTest, AnEmptyNumberAddsNoBlank) {
  Street(0, {{3, "RUE"}, {2, "NEUVE"}, {4, "X"}});
  c.ComposeStreetText(0, T(""), true);
  EXPECT_EQ(S(c.GetStreetElementList(0, 2)), "RUE NEUVE");
  c.ComposeStreetText(0, T(""), false);
  EXPECT_EQ(S(c.GetStreetElementList(0, 2)), "RUE NEUVE X");
  c.ComposeStreetText(1, T("9"), false);  // past the count: nothing
}

TEST_F(CandidateRecordFoldingTest, FoldingTakesThePartsNumber) {
  Street(0, {{2, "MAIN ST"}, {7, "12"}});
  EXPECT_FALSE(c.FoldHouseNumberIntoStreet(0, false));  // list 7 alone
  EXPECT_EQ(S(c.GetStreetElementList(0, 2)), "MAIN ST");
  c.AddStreetPart(0, 0, 0);
  c.SetStreetPartElementListText(0, 0, 0, T("12"));
  c.SetStreetPartElementListText(0, 0, 3, T("A"));
  c.AddStreetPart(0, 0, 0);
  EXPECT_TRUE(c.FoldHouseNumberIntoStreet(0, false));
  EXPECT_EQ(S(c.GetStreetElementList(0, 2)), "MAIN ST 12 A");
  EXPECT_EQ(c.GetStreetPartCount(0), 0u);
  EXPECT_TRUE(c.GetStreetElementList(0, 7).IsEmpty());
  EXPECT_FALSE(c.HasStreetContent(0));
  EXPECT_FALSE(c.FoldHouseNumberIntoStreet(3, true));
}

}  // namespace
}  // namespace QV
