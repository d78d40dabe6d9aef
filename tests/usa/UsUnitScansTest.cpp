// Units before and after the street, grid addresses, trailing house
// numbers and building names.

#include <gtest/gtest.h>

#include <string>

#include "usa/UsParserFixture.h"
#include "usa/UsStreetLineScans.h"
#include "usa/UsUnitScans.h"

namespace QV {
namespace {

using UsTableTesting::Text;

// Runs the scans that take units, grid addresses, house numbers and building names off an address
// line, and checks both what remains of the line and where the removed text went. The scans edit
// line_ in place; units land in units_, street parts in street_, and building names or leftover
// text in the parser state behind p_. Run resets the units and flags before each scan, but not
// street_ or p_, so tests that read street_ clear it themselves.
class UsUnitScansTest : public UsTableTesting::UsParserFixture {
 protected:
  // "rest|unit 1|unit 2" after the scan, "-" when it failed.
  template <class Scan>
  std::string Run(const char* text, Scan scan) {
    units_.Clear();
    line_.AssignCString(text);
    found_[0] = found_[1] = 0;
    // A failed scan gives only "-", so the state of the line after a failure is not compared here.
    if (!scan(line_)) return "-";
    return std::string(line_.GetText()) + "|" + Unit(0) + "|" + Unit(1);
  }
  // The space is always added: an empty unit reads " ", a designator without a number "PH ", and a
  // number without a designator " 5".
  std::string Unit(std::size_t e) {
    return std::string(units_.Entry(e, UsUnitParts::kDesignator).GetText()) + " " +
           units_.Entry(e, UsUnitParts::kNumber).GetText();
  }
  bool Floor(ParseString& l) {
    return ScanFloor(&allocator_, l, units_, false, found_, Handle(), *p_);
  }
  bool Designator(ParseString& l) {
    return ScanUnitDesignator(&allocator_, l, units_, found_, Handle(), *p_, false);
  }
  UsUnitParts units_{&allocator_};
  UsLineParts street_{&allocator_};
  ParseString line_{&allocator_};
  std::uint8_t found_[2] = {0, 0};
};

TEST_F(UsUnitScansTest, LeadingUnitsAndFloors) {
  auto floor = [this](ParseString& l) { return Floor(l); };
  EXPECT_EQ(Run("3RD FL 100 MAIN ST", floor), "100 MAIN ST|FL 3RD| ");
  // Reads what the Run just above left in units_, so it has to stay ahead of the next Run, which
  // clears it.
  EXPECT_STREQ(units_.Entry(0, UsUnitParts::kExtra).GetText(), "3");
  EXPECT_EQ(units_.m_bFloorFound, 1);
  EXPECT_EQ(Run("STE 2 MAIN", floor), "-");
  EXPECT_EQ(Run("STE 2", floor), "|STE 2| ");
  EXPECT_STREQ(units_.Entry(0, UsUnitParts::kStdDesignatorLong).GetText(), "SUITE");
  EXPECT_EQ(Run("# 4 # 5 12 ELM ST", floor), "12 ELM ST|# 4|# 5");
  // With street text after it, the 3 stays on the line as the house number and PH is stored
  // without one; at the end of the line, PH takes the 3.
  EXPECT_EQ(Run("PH 3 ELMWOOD ST", floor), "3 ELMWOOD ST|PH | ");
  EXPECT_EQ(Run("PH 3", floor), "|PH 3| ");
  EXPECT_EQ(Run("APT 5 B MAIN ST", floor), "MAIN ST|APT 5B| ");
  EXPECT_EQ(Run("123 # 5 MAIN ST", floor), "123 MAIN ST|# 5| ");
  // BOX 7 is accepted after CAMPUS but not after the unknown word XYZ.
  EXPECT_EQ(Run("XYZ BOX 7 MAIN ST", floor), "-");
  EXPECT_EQ(Run("CAMPUS BOX 7 MAIN ST", floor), "MAIN ST|CAMPUS BOX 7| ");
  // Called directly because Floor always passes false for the flag that is true here.
  units_.Clear();
  line_.AssignCString("APT 5 MAIN ST");
  EXPECT_FALSE(ScanFloor(&allocator_, line_, units_, true, found_, Handle(), *p_));
}

TEST_F(UsUnitScansTest, TrailingUnits) {
  auto unit = [this](ParseString& l) { return Designator(l); };
  // In "APT # 5" the word wins and the # is dropped, while in "RIVER APTS # 4" APTS stays on the
  // line and # is the designator. The two "-" lines show that a closing NW or ROAD is not taken
  // for a unit.
  const struct {
    const char* line;
    const char* result;
  } cases[] = {
      {"APT 5", "|APT 5| "},
      {"123 MAIN ST APT 5", "123 MAIN ST|APT 5| "},
      {"123 N MAIN ST APT 4", "123 N MAIN ST|APT 4| "},
      {"123 MAIN ST # 5", "123 MAIN ST|# 5| "},
      {"123 MAIN ST APT # 5", "123 MAIN ST|APT 5| "},
      {"10 RIVER APTS # 4", "10 RIVER APTS|# 4| "},
      {"123 MAIN ST # 3 # 4", "123 MAIN ST|# 3|# 4"},
      {"123 MAIN ST 2ND FL", "123 MAIN ST|FL 2ND| "},
      {"123 MAIN ST APT5", "123 MAIN ST|APT 5| "},
      {"123 MAIN ST 5", "123 MAIN ST| 5| "},
      {"1600 PENNSYLVANIA AVE NW", "-"},
      {"123 OAK VALLEY ROAD", "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(Run(c.line, unit), c.result) << c.line;
  // The loop leaves units_ as its last line left it, so each line whose other fields matter is
  // scanned again.
  Run("123 MAIN ST # 3 # 4", unit);
  EXPECT_EQ(units_.m_bPairedUnits, 1);
  EXPECT_EQ(units_.m_bHashUnit, 1);
  Run("123 MAIN ST 2ND FL", unit);
  EXPECT_STREQ(units_.Entry(0, UsUnitParts::kExtra).GetText(), "2");
  Run("123 MAIN ST APT 5", unit);
  EXPECT_STREQ(units_.Entry(0, UsUnitParts::kStdDesignatorLong).GetText(), "APARTMENT");
}

TEST_F(UsUnitScansTest, AUnitNoGroupTakesIsKept) {
  // Fills the groups beforehand; the third has a designator but no number and still does not take
  // the new unit.
  for (std::size_t e = 0; e < 3; ++e) {
    units_.Entry(e, UsUnitParts::kDesignator).AssignCString("APT");
    units_.Entry(e, UsUnitParts::kNumber).AssignCString(e == 2 ? "" : "1");
  }
  line_.AssignCString("123 MAIN ST STE 9");
  // Run would clear the groups just filled, so the scan is called directly.
  EXPECT_TRUE(Designator(line_));
  EXPECT_STREQ(line_.GetText(), "123 MAIN ST");
  // The unit has already been cut from the line, so without the residue its text would be lost.
  EXPECT_EQ(Residue(p_->Parsed.Residue), "STE 9");
}

TEST_F(UsUnitScansTest, GridAddresses) {
  for (const char* text : {"123N 456W", "123 N 456 W", "123 NORTH 456 WEST"}) {
    // Without this, the 123 and 456 of the previous spelling could satisfy the checks below.
    street_.ClearAll();
    line_.AssignCString(text);
    EXPECT_TRUE(ScanGridAddress(&allocator_, line_, street_)) << text;
    EXPECT_STREQ(street_[UsLineParts::kPrimaryNumber].GetText(), "123");
    EXPECT_STREQ(street_[UsLineParts::kStreetName].GetText(), "456");
    EXPECT_TRUE(line_.IsEmpty());
  }
  // Refused here are a two-letter direction, directions ahead of their numbers, a unit after the
  // grid, a number with a letter in it, and a missing first number.
  for (const char* text : {"123 NE 456 W", "N123 W456", "123 N 456 W APT 5", "12A N 456 W",
                           "N 456 W"}) {
    street_.ClearAll();
    line_.AssignCString(text);
    EXPECT_FALSE(ScanGridAddress(&allocator_, line_, street_)) << text;
    // A refusal must leave the line exactly as it was, so that another scan can still read all of
    // it.
    EXPECT_STREQ(line_.GetText(), text);
  }
}

TEST_F(UsUnitScansTest, TrailingHouseNumbers) {
  // NUM is split off as the designator and a fraction stays with its number, but the N in "AVE B N
  // 7" remains part of the street. A number right after & or AND is not taken.
  const struct {
    const char* line;
    bool ok;
    const char* rest;
    const char* number;
    const char* designator;
  } cases[] = {{"CALLE LUNA NUM 12", true, "CALLE LUNA", "12", "NUM"},
               {"MAIN ST 12 1/2", true, "MAIN ST", "12 1/2", ""},
               {"AVE B N 7", true, "AVE B N", "7", ""},
               {"SMITH & 5", false, "SMITH & 5", "", ""},
               {"SMITH AND 5", false, "SMITH AND 5", "", ""}};
  for (const auto& c : cases) {
    // The refused rows expect an empty number and designator, which holds only if the row before
    // has been wiped.
    street_.ClearAll();
    line_.AssignCString(c.line);
    EXPECT_EQ(ScanTrailingHouseNumber(&allocator_, line_, street_, found_), c.ok) << c.line;
    EXPECT_STREQ(line_.GetText(), c.rest) << c.line;
    EXPECT_STREQ(street_[UsLineParts::kPrimaryNumber].GetText(), c.number) << c.line;
    EXPECT_STREQ(street_[UsLineParts::kPrimaryDesignator].GetText(), c.designator) << c.line;
  }
}

TEST_F(UsUnitScansTest, BuildingNames) {
  line_.AssignCString("PARK PLAZA 123 MAIN ST");
  EXPECT_TRUE(MoveLeadingBuildingName(&allocator_, line_, *p_));
  EXPECT_STREQ(line_.GetText(), "123 MAIN ST");
  EXPECT_EQ(Text(p_->Parsed.Building), "PARK PLAZA");
  // With no house number after it, the same name is left alone.
  line_.AssignCString("PARK PLAZA");
  EXPECT_FALSE(MoveLeadingBuildingName(&allocator_, line_, *p_));
  line_.AssignCString("GREEN VALLEY APTS 123 MAIN ST");
  EXPECT_TRUE(MoveLeadingBuildingName(&allocator_, line_, *p_));
  // p_ is not cleared between lines, so this also shows that a new name replaces the earlier one
  // instead of being added to it.
  EXPECT_EQ(Text(p_->Parsed.Building), "GREEN VALLEY APTS");
  line_.AssignCString("old building plaza 12 MAIN ST");
  EXPECT_TRUE(MoveLeadingBuildingName(&allocator_, line_, *p_));
  // The parsed name keeps the case as typed; the standard one is in capitals with BUILDING
  // shortened to BLDG.
  EXPECT_EQ(Text(p_->Parsed.Building), "old building plaza");
  EXPECT_EQ(Text(p_->Standard.Building), "OLD BLDG PLAZA");
}

}  // namespace
}  // namespace QV
