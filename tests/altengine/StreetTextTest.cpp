// Splitting street texts at their commas and tidying the street list.

#include <gtest/gtest.h>

#include "tests/altengine/AltEngineTestSupport.h"

namespace QV {
namespace {

using AltEngineTesting::EngineFixture;
using AltEngineTesting::Narrow;
using AltEngineTesting::Lines;
using AltEngineTesting::Slot;


// Split and Streets both throw the engine away before they fill the street block, so one test can
// run many cases without texts or status digits of an earlier case showing up. A test that needs
// other input beside the street has to set it up by hand.
class StreetTextTest : public EngineFixture {
 protected:
  // Splits street 1 holding `text`, as after the classification of lines.
  void Split(const std::string& text, bool normalised = true) {
    engine_.reset();
    Engine().Work().m_bLinesNormalised = normalised ? 1 : 0;
    Input().m_Street.AddAlternative(Text(text), 1, false, 1, false);
    Engine().SplitStreetText(1);
  }
  void Streets(const Lines& texts) {
    engine_.reset();
    // Count() is read again for each text, so each one goes to slot 1 of the position after the
    // current last alternative.
    for (const std::string& t : texts) Input().m_Street.PutText(Input().m_Street.Count() + 1, 1, Text(t));
  }
};

TEST_F(StreetTextTest, PiecesMoveToTheirBlocks) {
  Split("Raj Towers, MG Road");
  // Pieces of a mixed-case text come back word-capitalised.
  EXPECT_EQ(Slot(Input().m_Building, 1), (Lines{"Raj Towers"}));
  EXPECT_EQ(Slot(Input().m_Street, 1), (Lines{"Mg Road"}));

  Split("MG Road");  // no comma: left exactly as it was
  EXPECT_EQ(Slot(Input().m_Street, 1), (Lines{"MG Road"}));

  Split("MG Road, Link Road");
  EXPECT_EQ(Slot(Input().m_Street, 1), (Lines{"Mg Road", "Link Road"}));

  // "Ext" is too little to stand as a street of its own, so the whole text stays, with its comma
  // and its capitals.
  Split("MG Road, Ext");
  EXPECT_EQ(Slot(Input().m_Street, 1), (Lines{"MG Road, Ext"}));

  Split("MG Road, 5");
  // The number leaves for the house number block, but the street keeps the comma that stood before
  // it and is not recapitalised.
  EXPECT_EQ(Slot(Input().m_Street, 1), (Lines{"MG Road,"}));
  EXPECT_EQ(Slot(Input().m_HouseNumber, 1), (Lines{"5"}));

  Split("Flat 5, MG Road");
  EXPECT_EQ(Slot(Input().m_SubBuilding, 1), (Lines{"Flat 5"}));
}

TEST_F(StreetTextTest, LandmarkCommasGiveTheLandmarkSlot) {
  // There is no comma in this text: the landmark word itself marks the cut. The landmark goes to
  // slot 4 of the same alternative, where a comma already in the text makes it a second street in
  // slot 1.
  Split("MG ROAD NEAR TEMPLE");
  EXPECT_EQ(Slot(Input().m_Street, 1), (Lines{"MG ROAD"}));
  EXPECT_EQ(Narrow(Input().m_Street.Text(1, 4)), "NEAR TEMPLE");
  EXPECT_EQ(Engine().Work().m_StatusCodes.GetDigit2(6), 6);

  Split("MG Road, Near Temple");  // the comma was there already
  EXPECT_EQ(Slot(Input().m_Street, 1), (Lines{"Mg Road", "Near Temple"}));
}

TEST_F(StreetTextTest, ASecondNumberStaysWhenOneIsKnown) {
  engine_.reset();
  Engine().Work().m_bLinesNormalised = 1;
  // Split() would reset the engine and lose this house number, so its steps are repeated here
  // around it.
  Input().m_HouseNumber.AddAlternative(Text("12"), 1, false, 1, false);
  Input().m_Street.AddAlternative(Text("MG Road, 5"), 1, false, 1, false);
  Engine().SplitStreetText(1);
  EXPECT_EQ(Slot(Input().m_HouseNumber, 1), (Lines{"12"}));
  // The short piece ends the rest text, which becomes the street again.
  EXPECT_EQ(Slot(Input().m_Street, 1), (Lines{"MG Road, 5"}));
}

TEST_F(StreetTextTest, ReversePackAndSeparate) {
  Streets({"A", "B", "C"});
  Engine().ReverseStreets();
  EXPECT_EQ(Slot(Input().m_Street, 1), (Lines{"C", "B", "A"}));
  Streets({"A", "", "B"});
  Engine().PackStreets();
  EXPECT_EQ(Slot(Input().m_Street, 1), (Lines{"A", "B"}));
  // With nothing but empty texts, packing leaves no alternative at all.
  Streets({"", "", ""});
  Engine().PackStreets();
  EXPECT_EQ(Input().m_Street.Count(), 0u);
  // Either order gives the same outcome: the landmark is attached to the one real street.
  for (const Lines& order : {Lines{"MG Road", "Near Temple"}, Lines{"Near Temple", "MG Road"}}) {
    Streets(order);
    Engine().SeparateLandmarks();
    EXPECT_EQ(Slot(Input().m_Street, 1), (Lines{"MG Road"}));
    EXPECT_EQ(Narrow(Input().m_Street.Text(1, 4)), "Near Temple");
  }
  Streets({"Opp Bank", "Near Temple"});
  Engine().SeparateLandmarks();
  // When both streets are landmarks there is no street to attach them to, so each stays in slot 1
  // and also appears in slot 4.
  EXPECT_EQ(Slot(Input().m_Street, 1), (Lines{"Opp Bank", "Near Temple"}));
  EXPECT_EQ(Slot(Input().m_Street, 4), (Lines{"Opp Bank", "Near Temple"}));
}

TEST_F(StreetTextTest, PackOrganizationsOfACandidate) {
  FreeformCandidate& c = Engine().Work().AppendCandidate();
  // The empty first alternative is the gap that packing has to close.
  c.m_Elements.m_Organization.PutText(1, 1, Text(""));
  c.m_Elements.m_Organization.PutText(2, 1, Text("Acme Ltd"));
  Engine().PackOrganizations(0);
  EXPECT_EQ(Slot(c.m_Elements.m_Organization, 1), (Lines{"Acme Ltd"}));
  // Only candidate 0 exists. The call has to return without touching anything out of range.
  Engine().PackOrganizations(5);  // no such candidate
}

}  // namespace
}  // namespace QV
