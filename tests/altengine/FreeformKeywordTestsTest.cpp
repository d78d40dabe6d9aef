// The keyword tests of Indian address lines.

#include "altengine/FreeformKeywordTests.h"

#include <gtest/gtest.h>

#include "tests/altengine/AltEngineTestSupport.h"

namespace QV {
namespace {

using AltEngineTesting::Latin1;
using AltEngineTesting::Narrow;
using Rule = bool (FreeformKeywordTests::*)(UniString&) const;

// Each row of the keyword table pairs one rule with a text and the answer it has to give; the test
// below calls the rule through its member pointer and compares the results. The rule's name
// travels with it as text because a member pointer can't be printed usefully when a row fails. The
// order of the first two fields must stay as it is, since the macro below fills both at once.
struct Case {
  Rule rule;
  const char* name;
  const char* text;
  bool expected;
};

// One argument supplies two initialisers, so the pointer and the printed name can't drift apart:
// RULE(IsPinCode) becomes &FreeformKeywordTests::IsPinCode, "IsPinCode".
#define RULE(r) &FreeformKeywordTests::r, #r

// Many rows come in pairs that fix a limit from both sides. A PIN code passes with five digits
// (40001) and with seven (4000011) but fails with eight, and a blank inside it does no harm. A
// short number passes with five digits and fails with six. EndsWithSixDigits wants something
// before the digits, so "400050" alone fails.
TEST(FreeformKeywordTests, Table) {
  ModelTesting::TestRegion region;
  const FreeformKeywordTests tests(region.get());
  const Case cases[] = {
      {RULE(IsBuildingLine), "Raj Towers", true},
      {RULE(IsBuildingLine), "Towers", false},
      {RULE(IsBuildingLine), "Near Raj Towers", false},
      {RULE(IsBuildingLine), "Plot No 5", true},
      {RULE(IsBuildingLine), "Sun Shine Apartment Road", true},  // an earlier word counts
      {RULE(IsBuildingLine), "Lake Complex East", true},
      {RULE(IsBuildingLine), "Lake Complex", false},  // the complex word must precede the cut
      {RULE(IsBuildingLine), "Lake Complex Road", false},
      {RULE(IsBuildingLine), "12 34", false},  // digits alone
      {RULE(IsSubBuildingLine), "Flat 12B", true},
      {RULE(IsSubBuildingLine), "12B", false},
      {RULE(IsSubBuildingLine), "3rd Floor", true},
      {RULE(IsPinCode), "400 001", true},
      {RULE(IsPinCode), "40001", true},
      {RULE(IsPinCode), "4000011", true},
      {RULE(IsPinCode), "40000111", false},
      {RULE(IsPinCode), "4000A1", false},
      {RULE(IsStreetLine), "Road No 5", true},
      {RULE(IsStreetLine), "No 5 Fort", true},
      {RULE(IsStreetLine), "Fort Street George", false},
      {RULE(IsStreetLine), "MG Road", true},
      {RULE(IsStreetLine), "Link Rd", true},
      {RULE(IsStreetLine), "Bandra", false},
      {RULE(IsStreetLine), "Road 400050", false},  // ends with six digits
      {RULE(IsRecipientLine), "Mr A Kumar", true},
      {RULE(IsRecipientLine), "C/O Ram", true},
      {RULE(IsRecipientLine), "12 Mr Lane", false},
      {RULE(IsOfficialLine), "Post Master", true},
      {RULE(IsOfficialLine), "Head Postmaster", true},
      {RULE(IsOfficialLine), "Postmaster Flat", false},
      {RULE(IsCityName), "Mumbai", true},
      {RULE(IsCityName), "NEW DELHI", true},
      {RULE(IsCityName), "New  Delhi", true},
      {RULE(IsCityName), "Bandra", false},
      {RULE(IsStateName), "Maharashtra", true},
      {RULE(IsStateName), "Tamil Nadu", true},
      {RULE(IsIndiaCountryWord), "I.N.D", true},
      {RULE(IsIndiaCountryWord), "INDIA", true},
      {RULE(IsIndiaCountryWord), "Indian", true},
      {RULE(IsIndiaCountryWord), "Indiranagar West", false},
      {RULE(IsJunkLine), "TEST", true},
      {RULE(IsJunkLine), "Oldno 45", true},
      {RULE(IsJunkLine), "Oldno 45678", false},
      {RULE(IsJunkLine), "", false},
      {RULE(IsNewNumberLine), "NEWNO 12A", true},
      {RULE(IsNewNumberLine), "NEWNO AP12", false},
      {RULE(IsNewNumberLine), "ABC", false},
      {RULE(IsAreaLine), "Sector 15", true},
      {RULE(IsAreaLine), "Kalkaji Col", true},
      {RULE(IsAreaLine), "Shanti Nagar", true},
      {RULE(IsAreaLine), "Flat 5", false},  // a sub-building first
      {RULE(IsAreaLine), "Bandra West", false},
      {RULE(IsOrganizationLine), "ABC Ltd", true},
      {RULE(IsOrganizationLine), "State Bank", true},
      {RULE(IsOrganizationLine), "Near State Bank", false},
      {RULE(IsOrganizationLine), "ABC Ltd 2", false},
      {RULE(IsLandmarkLine), "Near Bus Stand", true},
      {RULE(IsLandmarkLine), "Bus Stand Opp", true},
      {RULE(IsLandmarkLine), "Near", false},
      {RULE(IsPostBoxLine), "PO Box 1234", true},
      {RULE(IsPostBoxLine), "Post Office Road", false},
      {RULE(IsShortNumber), "12345", true},
      {RULE(IsShortNumber), "123456", false},
      {RULE(IsCodeOrBlock), "A12", true},
      {RULE(IsCodeOrBlock), "Block C", true},
      {RULE(IsCodeOrBlock), "Bandra", false},
      {RULE(IsNumberToken), "400", true},
      {RULE(IsNumberToken), "40005", false},
      {RULE(IsNumberToken), "1234 Bandra", true},
      {RULE(EndsWithSixDigits), "Mumbai 400050", true},
      {RULE(EndsWithSixDigits), "400050", false},
      {RULE(HasPremiseKeyword), "Plot 12", true},
      {RULE(HasPremiseKeyword), "Green Society", true},
      {RULE(HasPremiseKeyword), "12 Society", false},
  };
  // EXPECT_EQ lets the loop go on after a failed row, so one run reports every wrong row with its
  // rule and text.
  for (const Case& c : cases) {
    // The rules take a non-const reference, which can't bind to a temporary, hence the named
    // variable. It is built anew for each row, so nothing a rule does to its text can reach the
    // next row.
    UniString text = Latin1(c.text, region.get());
    // The brackets around tests.*c.rule are required, because a call binds more tightly than the
    // .* operator.
    EXPECT_EQ((tests.*c.rule)(text), c.expected) << c.name << " '" << c.text << "'";
  }
}

// CleanForKeywordTest changes its argument in place, so the result is read from the same variable.
TEST(FreeformKeywordTests, CleaningAndHouseNumberShapes) {
  UniString text = Latin1("  m.g. ; road  /  east ");
  CleanForKeywordTest(text, true);
  // In the result the letters are upper case, the full stops have become blanks and the semicolon
  // a comma. Runs of blanks have shrunk to one, those around the slash and at both ends are gone.
  EXPECT_EQ(Narrow(text), "M G , ROAD/EAST");
  ModelTesting::TestRegion region;
  const FreeformKeywordTests tests(region.get());
  const struct {
    const char* text;
    bool expected;
  } shapes[] = {{"12", true}, {"12A", true}, {"A", true}, {"AB1", false},
                {"ABC", false}, {"1ABC", false}, {"12-B", true}};
  // A single letter may stand alone, follow the digits or come after a hyphen; the rows with two
  // or more letters in a run (AB1, ABC, 1ABC) are refused.
  for (const auto& s : shapes) {
    EXPECT_EQ(tests.LooksLikeHouseNumber(Latin1(s.text)), s.expected) << s.text;
  }
  EXPECT_FALSE(tests.LooksLikeHouseNumberNotAp(Latin1("AP1")));
  // An empty text must not count as a house number.
  EXPECT_FALSE(tests.LooksLikeHouseNumberNotAp(Latin1("")));
}

}  // namespace
}  // namespace QV
