// The house-number, postal-code and post-box splits of element texts.

#include <gtest/gtest.h>

#include "tests/altengine/AltEngineTestSupport.h"

namespace QV {
namespace {

using AltEngineTesting::EngineFixture;
using AltEngineTesting::Narrow;

// Cuts numbers, postal codes and post boxes out of element texts. The splits belong to the
// engine's keyword tests but take the working record as an argument, and there they find the
// elements, store the parts and leave status digits. What is already stored matters: a known house
// number or postal code stops the split that would add another. Tests therefore reset the engine,
// or remove the number, between cases that must not affect each other.
class ElementSplitsTest : public EngineFixture {
 protected:
  // Asked for anew at each use, because a reference kept across engine_.reset() would belong to
  // the old engine.
  const FreeformKeywordTests& Tests() { return Engine().Keywords(); }
};

TEST_F(ElementSplitsTest, HouseNumberSplit) {
  const struct {
    const char* text;
    bool split;
    const char* rest;
    const char* number;
  } cases[] = {
      {"12 MG Road", true, "MG Road", "12"},
      {"MG Road 12", true, "MG Road", "12"},
      {"Link Rd 12", false, "", ""},          // the street ends in " RD"
      {"Sector Road 12", false, "", ""},
      {"Gali No 12", false, "", ""},
      {"NO 5 ROAD", true, "5 ROAD", ""},      // a numbered road: nothing moves
      {"NO 15 Hill Road", true, "Hill Road", "15"},
      {"A 12 Hill Road", true, "Hill Road", "A 12"},
      {"12 A Hill Road", true, "Hill Road", "12 A"},
      {"5th Cross Road 7", true, "5th Cross Road", "7"},
      {"Hill Road", false, "", ""},           // letters only
      {"Road", false, "", ""},                // one word
      {"12 - 14 Hill Road", true, "Hill Road", "12 - 14"},
      {"Highway 12", false, "", ""},
  };
  // A refused split leaves both outputs empty, so the caller must go on with its own text. True
  // does not promise a number either: "NO 5 ROAD" gives the rest "5 ROAD" and an empty number. In
  // "5th Cross Road 7" the ordinal stays with the street and the last word is taken.
  for (const auto& c : cases) {
    UniString text = Text(c.text);
    UniString rest(region_.get());
    UniString number(region_.get());
    EXPECT_EQ(Tests().SplitHouseNumber(text, rest, number, Engine().Work()), c.split) << c.text;
    EXPECT_EQ(Narrow(rest), c.rest) << c.text;
    EXPECT_EQ(Narrow(number), c.number) << c.text;
  }
  // A lone number sign marks the house number as found after it.
  EXPECT_EQ(Engine().Work().m_StatusCodes.GetDigit2(8), 4);
}

TEST_F(ElementSplitsTest, StreetHouseNumberMovesTheNumber) {
  FreeformElementSet& in = Input();
  in.m_Street.AddAlternative(Text("12 MG Road"), 1, false, 1, false);
  UniString street = Text("12 MG Road");
  ASSERT_TRUE(Tests().SplitStreetHouseNumber(street, 1, Engine().Work()));
  EXPECT_EQ(Narrow(in.m_Street.Text(1, 1)), "MG Road");
  EXPECT_EQ(Narrow(in.m_HouseNumber.Text(1, 1)), "12");
  UniString again = Text("14 Hill Road");
  EXPECT_FALSE(Tests().SplitStreetHouseNumber(again, 1, Engine().Work()));  // a number is known
  UniString apostrophe = Text("12' Hill Road");
  // Without this removal the known number would already refuse the split, and the apostrophe would
  // not be tested.
  in.m_HouseNumber.RemoveLastAlternative();
  EXPECT_FALSE(Tests().SplitStreetHouseNumber(apostrophe, 1, Engine().Work()));
}

TEST_F(ElementSplitsTest, SubBuildingSplitKeepsANonCodeRestInItsEntry) {
  FreeformElementSet& in = Input();
  in.m_SubBuilding.AddAlternative(Text("Flat 12"), 1, false, 1, false);
  // The answer is false although the entry was changed: the rest "Flat" goes to slot 2 and the
  // number to slot 3 of the same alternative, and no house number is added.
  EXPECT_FALSE(Tests().SplitSubBuildingHouseNumber(1, Engine().Work()));
  EXPECT_EQ(Narrow(in.m_SubBuilding.Text(1, 2)), "Flat");
  EXPECT_EQ(Narrow(in.m_SubBuilding.Text(1, 3)), "12");
  EXPECT_EQ(in.m_HouseNumber.Count(), 0u);
}

TEST_F(ElementSplitsTest, LocalityPostalCode) {
  const struct {
    const char* locality;
    const char* rest;
    const char* code;
  } cases[] = {
      {"Bandra West 400050", "Bandra West", "400050"},
      {"Mumbai 400 050", "Mumbai", "400050"},
      {"400050 Mumbai", "Mumbai", "400050"},
      {"4000 Mumbai", "4000 Mumbai", ""},        // the last word has letters only
      {"Noida A12", "Noida", "A12"},
      {"Bandra West", "Bandra West", ""},
      {"Sector 5 400050", "Sector 5 400050", ""},  // sector texts keep their numbers
  };
  for (const auto& c : cases) {
    // A postal code found in one row would block the split in the next, so each row gets a fresh
    // engine.
    engine_.reset();
    FreeformElementSet& in = Input();
    in.m_Locality.AddAlternative(Text(c.locality), 1, false, 1, false);
    const bool added = Tests().SplitLocalityPostalCode(1, Engine().Work());
    // True is expected exactly where the row names a code. A code written in two halves, "400
    // 050", is stored joined as "400050".
    EXPECT_EQ(added, *c.code != '\0') << c.locality;
    EXPECT_EQ(Narrow(in.m_Locality.Text(1, 1)), c.rest) << c.locality;
    EXPECT_EQ(Narrow(in.m_PostalCode.Text(1, 1)), c.code) << c.locality;
  }
  // Nothing once a postal code is known; the placing changes nothing.
  engine_.reset();
  Input().m_PostalCode.AddAlternative(Text("110001"), 1, false, 1, false);
  Input().m_Locality.AddAlternative(Text("Bandra 400050"), 1, false, 1, false);
  EXPECT_FALSE(Tests().SplitLocalityPostalCode(1, Engine().Work()));
  EXPECT_FALSE(Tests().PlaceLocalityPostalCode(1, Engine().Work()));
  EXPECT_EQ(Input().m_PostalCode.Count(), 1u);
}

TEST_F(ElementSplitsTest, SectorLocalityKeepsItsNumberAndSplitsAtTheComma) {
  Input().m_Locality.AddAlternative(Text("SECTOR-5, NOIDA"), 1, false, 1, false);
  // False means that no postal code was added; the locality is rewritten all the same. The hyphen
  // becomes a blank, and the part after the comma becomes alternative 2 with its leading blank.
  EXPECT_FALSE(Tests().SplitLocalityPostalCode(1, Engine().Work()));
  EXPECT_EQ(Narrow(Input().m_Locality.Text(1, 1)), "SECTOR 5");
  EXPECT_EQ(Narrow(Input().m_Locality.Text(2, 1)), " NOIDA");
}

TEST_F(ElementSplitsTest, PostBox) {
  const struct {
    const char* text;
    bool split;
    const char* number;
  } cases[] = {{"P.O.BOX 1234", true, "1234"}, {"PB 77", true, "77"},
               {"Postboxes 9", true, "ES 9"}, {"GPO Fort", false, ""}};
  for (const auto& c : cases) {
    engine_.reset();
    FreeformElementBlock& services = Input().m_DeliveryService;
    services.AddAlternative(Text(c.text), 1, false, 1, false);
    EXPECT_EQ(Tests().SplitPostBox(1, Engine().Work()), c.split) << c.text;
    // The parts go beside the original text: the number into slot 3, the prefix "PO Box " with its
    // closing blank into slot 4, while slot 1 keeps the text as it was given. A refused split
    // leaves slots 3 and 4 empty.
    EXPECT_EQ(Narrow(services.Text(1, 3)), c.number) << c.text;
    EXPECT_EQ(Narrow(services.Text(1, 4)), c.split ? "PO Box " : "") << c.text;
    EXPECT_EQ(Narrow(services.Text(1, 1)), c.text);
  }
}

}  // namespace
}  // namespace QV
