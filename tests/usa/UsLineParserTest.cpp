// The entry of the US line parser: cleaning, junk texts, the line
// classifier and element input.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "usa/UsLineParser.h"
#include "usa/UsParserFixture.h"
#include "usa/UsParserFlags.h"

namespace QV {
namespace {

using UsTableTesting::Text;

// Adds the line delimiter and short helpers to the shared parser fixture. Tests call either the
// classifier or the element input alone, or ParseUsAddressLines for the whole entry.
class UsLineParserTest : public UsTableTesting::UsParserFixture {
 protected:
  void SetUp() override {
    UsParserFixture::SetUp();
    // Needed by the tests that put several lines into one slot: the classifier splits at this
    // text.
    p_->Input.LineDelimiter.AssignCString("\r\n");
  }
  // Fills the slots from 1, so lines[0] lands in slot 1 and slot 0 is left alone. More than nine
  // lines are cut off without a message.
  void Lines(std::vector<const char*> lines) {
    for (std::size_t k = 0; k < lines.size() && k < 9; ++k) {
      p_->Input.Lines.Lines[k + 1].AssignCString(lines[k]);
    }
  }
  // Runs the classifier alone, so its results can be seen in the input fields before the last line
  // is parsed into city, state and ZIP code.
  void Classify() { ClassifyUsAddressLines(context_, *p_); }
  std::string Field(const ByteString& s) const { return Text(s); }
};

TEST_F(UsLineParserTest, JunkRule) {
  // A junk word counts only when nothing else stands beside it: Test is junk, TEST LANE is not,
  // yet NULL NULL is. Stars must enclose the text on both sides, so **ABC stays.
  const struct {
    const char* text;
    bool junk;
  } cases[] = {{"N/A", true},         {"null", true},        {"N.A. HOLDINGS", false},
               {"***ABC***", true},   {"**ABC", false},      {"-- / --", true},
               {"Test", true},        {"TEST LANE", false},  {"Timed Delivery", true},
               {"NULL NULL", true},   {"123 MAIN ST", false}};
  for (const auto& c : cases) EXPECT_EQ(IsUsJunkText(Bs(c.text)), c.junk) << c.text;
}

TEST_F(UsLineParserTest, CleaningMovesJunkToTheResidue) {
  // Two cleanings in one value: outer blanks go and the run of hyphens shrinks to one, giving
  // 12-A.
  p_->Input.DeliveryLine.AssignCString("  12----A MAIN ST ");
  p_->Input.Organization.AssignCString("N/A");
  p_->Input.Contact.AssignCString("***ABC***");
  p_->Input.City.AssignCString(" null ");
  p_->Input.LastLine.AssignCString("TEST LANE");
  ParseUsAddressLines(context_, *p_);
  EXPECT_EQ(Field(p_->Input.DeliveryLine), "12-A MAIN ST");
  EXPECT_TRUE(p_->Input.Organization.IsEmpty());
  EXPECT_TRUE(p_->Input.Contact.IsEmpty());
  // Junk is moved, not deleted. It arrives in the order organization, contact, city, trimmed but
  // with its case kept.
  EXPECT_EQ(Residue(p_->Parsed.Residue), "N/A|***ABC***|null");
  // TEST LANE passes the junk rule, and since it holds no state or ZIP code the last-line parse
  // takes it whole as the city.
  EXPECT_EQ(Field(p_->Parsed.City), "TEST LANE");
}

TEST_F(UsLineParserTest, CertifiedModeKeepsLeadingBlanksAndTheMainLines) {
  p_->CertifiedMode = 1;
  // The same N/A is put into a main line and a side field, to show that certified mode spares only
  // the first.
  p_->Input.DeliveryLine.AssignCString("  N/A  ");
  p_->Input.Urbanization.AssignCString(" N/A");
  p_->Input.Organization2.AssignCString("  ACME  ");
  ParseUsAddressLines(context_, *p_);
  // The delivery line stays (only the element input trims it later).
  EXPECT_EQ(Field(p_->Input.DeliveryLine), "N/A");
  EXPECT_TRUE(p_->Input.Urbanization.IsEmpty());
  // Only the blanks at the end are cut in this mode; the two leading ones stay.
  EXPECT_EQ(Field(p_->Input.Organization2), "  ACME");
  p_->Input.City.AssignCString("Albany");
  CleanUsField(context_, *p_, p_->Input.City);
  EXPECT_EQ(Field(p_->Input.City), "Albany");  // certified input keeps its case
  // A single N/A proves that it came from the urbanization and that the delivery line's text was
  // not copied here as well.
  EXPECT_EQ(Residue(p_->Parsed.Residue), "N/A");
}

TEST_F(UsLineParserTest, ALaterPassNeitherClassifiesNorTakesElements) {
  // A nonzero depth marks a repeated pass. Lines and a city element are both supplied, so the
  // empty results below come from the depth and not from missing input.
  p_->RunDepth = 1;
  Lines({"123 MAIN ST", "SPRINGFIELD IL 62701"});
  p_->Input.LineCount = 2;
  p_->Input.City.AssignCString("SPRINGFIELD");
  ParseUsAddressLines(context_, *p_);
  EXPECT_TRUE(p_->Input.DeliveryLine.IsEmpty());
  EXPECT_TRUE(p_->Input.LastLine.IsEmpty());
  EXPECT_EQ(p_->RunFlags[UsParserFlag::kCityElementGiven], 0);
}

TEST_F(UsLineParserTest, ClassifierReadsFromTheBottom) {
  // The rows show how a state line is used. IL joins the SPRINGFIELD above it; with ILLINOIS
  // between them, the spare name goes to the residue. NEW YORK is a state name too, so above NY it
  // ends in the residue and no last line is formed.
  const struct {
    std::vector<const char*> lines;
    const char* delivery;
    const char* lastLine;
    const char* state;
    const char* residue;
  } cases[] = {
      {{"123 MAIN ST", "SPRINGFIELD", "IL"}, "123 MAIN ST", "SPRINGFIELD IL", "", ""},
      {{"123 MAIN ST", "SPRINGFIELD", "ILLINOIS", "IL"},
       "123 MAIN ST", "SPRINGFIELD IL", "", "ILLINOIS"},
      {{"123 MAIN ST", "NEW YORK", "NY"}, "123 MAIN ST", "", "NY", "NEW YORK"},
      {{"1600 Pennsylvania Ave NW", "Washington DC 20500"},
       "1600 PENNSYLVANIA AVE NW", "WASHINGTON DC 20500", "", ""},
      {{"123 N MAIN ST APT 4", "SPRINGFIELD IL 62701-1234", "USA"},
       "123 N MAIN ST APT 4", "SPRINGFIELD IL 62701-1234", "", ""},
      {{"PO BOX 12", "CHICAGO IL 60601"}, "PO BOX 12", "CHICAGO IL 60601", "", ""},
      {{"ANYTHING AT ALL", "CHICAGO IL 60601"}, "ANYTHING AT ALL", "CHICAGO IL 60601", "", ""},
  };
  for (const auto& c : cases) {
    // Each row needs a new parser, or residue, flags and lines of the row before would leak in.
    // The framework's own final TearDown then matches the last SetUp.
    TearDown();
    SetUp();
    Lines(c.lines);
    Classify();
    EXPECT_EQ(Field(p_->Input.DeliveryLine), c.delivery) << c.lines[0];
    EXPECT_EQ(Field(p_->Input.LastLine), c.lastLine) << c.lines[0];
    EXPECT_EQ(Field(p_->Input.State), c.state) << c.lines[0];
    EXPECT_EQ(Residue(p_->Input.Residue), c.residue) << c.lines[0];
  }
}

// A street's name in which the state search finds a state is the delivery
// line, as any street's name is, alone or above the last line; a state's
// whole name, or a last word that is a state's code too (CT), keeps the
// state.
TEST_F(UsLineParserTest, ClassifierStreetOfAStateWordAndAStreetType) {
  // The deciding detail is the last word: ST is only a street type, so WASHINGTON ST is a street,
  // while CT is a state code too, so MICHIGAN CT remains a last line.
  const struct {
    std::vector<const char*> lines;
    const char* delivery;
    const char* lastLine;  // with the state line after it
  } cases[] = {
      {{"WASHINGTON ST"}, "WASHINGTON ST", ""},
      {{"Michigan Ave"}, "MICHIGAN AVE", ""},
      {{"PENNSYLVANIA AVENUE"}, "PENNSYLVANIA AVENUE", ""},
      {{"CHESTNUT ST"}, "CHESTNUT ST", ""},
      {{"MAIN ST"}, "MAIN ST", ""},
      {{"MICHIGAN CT"}, "", "MICHIGAN CT"},
      {{"RHODE ISLAND"}, "", "RHODE ISLAND"},
      {{"WASHINGTON DC"}, "", "WASHINGTON DC"},
      {{"WASHINGTON ST", "BOSTON MA"}, "WASHINGTON ST", "BOSTON MA"},
      {{"MICHIGAN AVE", "CHICAGO IL 60601"}, "MICHIGAN AVE", "CHICAGO IL 60601"},
      {{"MAIN ST", "BOSTON MA"}, "MAIN ST", "BOSTON MA"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    Lines(c.lines);
    Classify();
    // The line count is part of the label because WASHINGTON ST heads two rows, once alone and
    // once above BOSTON MA.
    const std::string what = std::string(c.lines[0]) + " (" + std::to_string(c.lines.size()) + ")";
    EXPECT_EQ(Field(p_->Input.DeliveryLine), c.delivery) << what;
    // A lone state may be put into the last line or into the state field; joining the two accepts
    // either place but still fails if both are filled.
    EXPECT_EQ(Field(p_->Input.LastLine) + Field(p_->Input.State), c.lastLine) << what;
  }
}

TEST_F(UsLineParserTest, ClassifierCountryAndZipLines) {
  // Each line has a different role, and reading from the bottom peels them off in turn: country,
  // ZIP code, last line, delivery line.
  Lines({"123 MAIN ST", "SPRINGFIELD IL", "10001-1234", "UNITED STATES"});
  Classify();
  EXPECT_EQ(Field(p_->Input.Country), "UNITED STATES");
  // The classifier keeps the ZIP code and its add-on together; splitting them is left to the
  // element input.
  EXPECT_EQ(Field(p_->Input.Zip), "10001-1234");
  EXPECT_EQ(Field(p_->Input.LastLine), "SPRINGFIELD IL");
  EXPECT_EQ(Field(p_->Input.DeliveryLine), "123 MAIN ST");
}

TEST_F(UsLineParserTest, ClassifierSplitsJoinedLinesAndKeepsTheTenthPiece) {
  p_->Input.Lines.Lines[1].AssignCString("A1\r\n\r\nA2\r\nA3\r\n");
  Classify();
  // The empty piece between two delimiters and the one after the last are dropped, so three lines
  // remain and A2 moves up to slot 2.
  EXPECT_EQ(p_->Input.LineCount, 3u);
  EXPECT_EQ(Field(p_->Input.Lines.Lines[2]), "A2");
  TearDown();
  SetUp();
  // Ten pieces compete for nine slots, and slot 9 is already taken. P9 gets the slot, while its
  // old text and P10 must turn up in the residue.
  p_->Input.Lines.Lines[1].AssignCString("P1\r\nP2\r\nP3\r\nP4\r\nP5\r\nP6\r\nP7\r\nP8\r\nP9\r\nP10");
  p_->Input.Lines.Lines[9].AssignCString("SLOT9");
  Classify();
  EXPECT_EQ(p_->Input.LineCount, 9u);
  EXPECT_EQ(Field(p_->Input.Lines.Lines[9]), "P9");
  // Neither the tenth piece nor the loaded ninth slot is lost.
  const std::string residue = Residue(p_->Input.Residue);
  EXPECT_NE(residue.find("SLOT9"), std::string::npos);
  EXPECT_NE(residue.find("P10"), std::string::npos);
}

TEST_F(UsLineParserTest, LastLineTexts) {
  // Five digits at the end are enough, whatever comes before: APT 12345 counts as a last line, APT
  // 123 does not. A state or a country at the end is enough too.
  const struct {
    const char* text;
    bool last;
  } cases[] = {{"APT 123", false}, {"CHICAGO IL 60601", true}, {"60601", true},
               {"CHICAGO IL", true}, {"AB1", false},        {"APT 12345", true},
               {"X1 SPRINGFIELD USA", true}};
  for (const auto& c : cases) {
    ByteString t = Bs(c.text);
    EXPECT_EQ(IsUsLastLineText(context_, t), c.last) << c.text;
  }
}

// City, state and ZIP code with no street: one line, commas and all, is the
// last line; given as lines of their own, the lone city line above the state
// and ZIP code is the delivery line, as any single line above the last line.
TEST_F(UsLineParserTest, CityStateAndZipWithoutAStreet) {
  // The same words give different results by layout: "CHICAGO, IL, 60613" yields a city, but
  // CHICAGO on a line of its own becomes the delivery line and the city stays empty.
  const struct {
    std::vector<const char*> lines;
    const char* delivery;
    const char* city;
    const char* state;
    const char* zip;
  } cases[] = {
      {{"CHICAGO, IL, 60613"}, "", "CHICAGO", "IL", "60613"},
      {{"SPRINGFIELD, IL, 62701"}, "", "SPRINGFIELD", "IL", "62701"},
      {{"BOSTON, MA, 02108"}, "", "BOSTON", "MA", "02108"},
      {{"NEW YORK, NY 10001"}, "", "NEW YORK", "NY", "10001"},
      {{"123 MAIN ST", "SPRINGFIELD, IL, 62701"}, "123 MAIN ST", "SPRINGFIELD", "IL", "62701"},
      {{"CHICAGO", "IL 60613"}, "CHICAGO", "", "IL", "60613"},
      {{"CHICAGO", "IL", "60613"}, "CHICAGO", "", "IL", "60613"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    Lines(c.lines);
    // The whole entry is needed here, since city, state and ZIP code are filled in only by the
    // last-line parse that follows the classifier.
    ParseUsAddressLines(context_, *p_);
    const std::string what = std::string(c.lines[0]) + " (" + std::to_string(c.lines.size()) + ")";
    EXPECT_EQ(Field(p_->Input.DeliveryLine), c.delivery) << what;
    EXPECT_EQ(Field(p_->Parsed.City), c.city) << what;
    EXPECT_EQ(Field(p_->Standard.State), c.state) << what;
    EXPECT_EQ(Field(p_->Parsed.Zip), c.zip) << what;
  }
}

TEST_F(UsLineParserTest, ElementInput) {
  // A reference, so the checks below see what the element input writes back into the input fields.
  CassInputFields& in = p_->Input;
  in.Zip.AssignCString("12345-6789");
  in.State.AssignCString("n.y.");
  in.City.AssignCString("ALBANY");
  in.HouseNumber.AssignCString("12");
  in.Parts.StreetName.SetCString("MAIN");
  in.Parts.StreetSuffix.SetCString("ST");
  // Only the second unit is given. With the first one free it moves up, which is why the checks
  // read UnitType1 and UnitNumber1.
  in.UnitType2.AssignCString("APT");
  in.UnitNumber2.AssignCString("004");
  in.DeliveryServiceNumber.AssignCString("77");
  in.Building.AssignCString("CITY BUILDING");
  in.DeliveryExtra.AssignCString("REAR DOOR");
  TakeUsAddressElements(context_, *p_);
  EXPECT_EQ(Field(p_->Parsed.Zip), "12345");
  // The add-on is split off at the hyphen because no separate Zip4 element was given;
  // ElementInputZipForms shows the other case.
  EXPECT_EQ(Field(p_->Parsed.Zip4), "6789");
  // The parsed field keeps the dots as typed, in upper case; only the standard field holds the
  // plain code NY.
  EXPECT_EQ(Field(p_->Parsed.State), "N.Y.");
  EXPECT_EQ(Field(p_->Standard.State), "NY");
  // The city element is handed on as a last line, so that the last-line parse can still read it.
  EXPECT_EQ(Field(in.LastLine), "ALBANY");
  EXPECT_EQ(Field(in.DeliveryLine), "12 MAIN ST");
  EXPECT_EQ(Field(p_->Parsed.UnitType1), "APT");
  // Leading zeros are dropped from the standard unit number: 004 becomes 4.
  EXPECT_EQ(Field(p_->Standard.UnitNumber1), "4");
  EXPECT_EQ(Field(p_->Standard.UnitTypeAlt1), "APARTMENT");
  EXPECT_EQ(p_->ElementStatus.GetDigit2(14), 7);
  // A service number without a service type is taken as a post office box.
  EXPECT_EQ(Field(p_->Standard.DualBoxDesignator), "PO BOX");
  EXPECT_EQ(Field(p_->Standard.DualBoxNumber), "77");
  EXPECT_EQ(p_->RunFlags[UsParserFlag::kHasBox], 1);
  EXPECT_EQ(Field(p_->Parsed.Building), "CITY BUILDING");
  // The shortening to BLDG touches the standard field only; the parsed one keeps the full word.
  EXPECT_EQ(Field(p_->Standard.Building), "CITY BLDG");
  EXPECT_EQ(Residue(p_->Parsed.Residue), "REAR DOOR");
  for (int flag : {UsParserFlag::kCityElementGiven, UsParserFlag::kStateElementGiven,
                   UsParserFlag::kZipElementGiven}) {
    EXPECT_EQ(p_->RunFlags[flag], 1);
  }
}

TEST_F(UsLineParserTest, ElementInputZipForms) {
  p_->Input.Zip.AssignCString("12345-6789");
  p_->Input.Zip4.AssignCString("1111");
  TakeUsAddressElements(context_, *p_);
  // With an add-on of its own in Zip4, the ZIP element is not split: the hyphen goes and all nine
  // digits stay together.
  EXPECT_EQ(Field(p_->Parsed.Zip), "123456789");
  EXPECT_EQ(Field(p_->Parsed.Zip4), "1111");
  TearDown();
  SetUp();
  p_->Input.Zip.AssignCString("1234");
  TakeUsAddressElements(context_, *p_);
  EXPECT_EQ(Field(p_->Parsed.Zip), "1234");
  // A four-digit ZIP code is filled up with a zero in front, 1234 to 01234, in the standard field
  // only.
  EXPECT_EQ(Field(p_->Standard.Zip), "01234");
}

TEST_F(UsLineParserTest, ElementInputRouteOrderAndGeneralDelivery) {
  CassInputFields& in = p_->Input;
  in.Parts.WholeStreet.SetCString("RR 2");
  in.HouseNumber.AssignCString("15");
  in.DeliveryLine2.AssignCString("X");
  in.DeliveryExtra.AssignCString("GENERAL DELIVERY");
  TakeUsAddressElements(context_, *p_);
  // After a route the number follows, whereas an ordinary street takes its house number first, as
  // in 12 MAIN ST.
  EXPECT_EQ(Field(in.DeliveryLine), "RR 2 15");
  // GENERAL DELIVERY is an address in itself, so it is added to the second delivery line; other
  // extra text such as REAR DOOR goes to the residue.
  EXPECT_EQ(Field(in.DeliveryLine2), "X GENERAL DELIVERY");
}

TEST_F(UsLineParserTest, TwoDeliveryLinesWithoutAddressLinesAreClassified) {
  CassInputFields& in = p_->Input;
  in.DeliveryLine.AssignCString("123 MAIN ST");
  // No address lines are set, so the two delivery lines are classified in their place and the
  // second one turns out to be the last line.
  in.DeliveryLine2.AssignCString("SPRINGFIELD IL 62701");
  ParseUsAddressLines(context_, *p_);
  EXPECT_EQ(Field(in.DeliveryLine), "123 MAIN ST");
  EXPECT_EQ(Field(in.LastLine), "SPRINGFIELD IL 62701");
  EXPECT_EQ(Field(p_->Parsed.Zip), "62701");
  EXPECT_EQ(Field(p_->Standard.State), "IL");
  EXPECT_EQ(Field(p_->Parsed.City), "SPRINGFIELD");
}

TEST_F(UsLineParserTest, TheSecondElementRunAppendsNothingTwice) {
  CassInputFields& in = p_->Input;
  in.DeliveryLine.AssignCString("123 MAIN ST");
  in.DeliveryLine2.AssignCString("SPRINGFIELD");
  in.State.AssignCString("IL");
  in.DeliveryServiceType.AssignCString("PO BOX");
  in.DeliveryServiceNumber.AssignCString("5");
  ParseUsAddressLines(context_, *p_);
  std::string all;
  // Collects the fields in which the box text could end up, so that a second copy is noticed
  // wherever it was appended.
  for (const ByteString* f : {&in.DeliveryLine, &in.DeliveryLine2, &in.Organization,
                              &in.Organization2, &in.Contact, &in.Building, &in.LastLine}) {
    all += Field(*f) + "|";
  }
  all += Residue(in.Residue) + Residue(p_->Parsed.Residue);
  // Equal first and last positions mean one occurrence at most. They are also equal when BOX is
  // absent, so the next check is needed to prove that it is there.
  EXPECT_EQ(all.find("BOX"), all.rfind("BOX")) << all;
  EXPECT_NE(all.find("PO BOX 5"), std::string::npos) << all;
}

}  // namespace
}  // namespace QV
