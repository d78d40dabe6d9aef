// Loading the input lines and elements into the working record, and the
// classification of the lines.

#include <gtest/gtest.h>

#include "tests/altengine/AltEngineTestSupport.h"

namespace QV {
namespace {

using AltEngineTesting::EngineFixture;
using AltEngineTesting::Narrow;

// List positions start at 1, so the loop includes Count() itself. Blanks are kept in the copies,
// which lets the tests tell " Khar East" from "Khar East".
std::vector<std::string> Texts(const FreeformTextList& list) {
  std::vector<std::string> out;
  for (std::uint64_t i = 1; i <= list.Count(); ++i) out.push_back(Narrow(list.Text(i)));
  return out;
}


using AltEngineTesting::Lines;
using AltEngineTesting::Slot;

// These tests run LoadInputLines alone and look at its two products: the lists of pieces, one list
// per kind of line, and the running text that joins the lines. Classification is not involved, so
// pieces still stand in the order of the input.
class InputLinesTest : public EngineFixture {};

// A semicolon cuts like a comma. An empty piece between or after commas is dropped, but a piece
// holding a blank is kept, and a comma at the very start stays with its piece. A line of blanks
// yields no piece.
TEST_F(InputLinesTest, LocalityLinesAreCutAtCommasWithoutNormalising) {
  const struct {
    const char* line;
    Lines pieces;
  } cases[] = {
      {"Bandra;Khar", {"Bandra", "Khar"}},
      {",Bandra", {",Bandra"}},
      {"Bandra, ,Khar", {"Bandra", " ", "Khar"}},
      {"Bandra,,Khar", {"Bandra", "Khar"}},
      {"Bandra,Khar,", {"Bandra", "Khar"}},
      {"Bandra West, Khar East", {"Bandra West", " Khar East"}},
      {"   ", {}},
  };
  for (const auto& c : cases) {
    // Each row has its own record and engine, so no pieces of an earlier row remain in the lists.
    AddressRecord record(region_.get());
    record.SetCountrySpecificLocalityLineElementList(
        record.AddCountrySpecificLocalityLineEntry(0, 0), 0, Items(c.line));
    FreeformPreparation engine(region_.get(), process_, result_, record, aux_, results_, 100u);
    engine.LoadInputLines();
    EXPECT_EQ(Texts(engine.Work().m_Input.m_CountrySpecificLocalityLines), c.pieces) << c.line;
  }
}

TEST_F(InputLinesTest, RunningTextHoldsTheTrimmedLines) {
  FormattedLine("  RAJ TOWERS ");
  FormattedLine("   ");
  FormattedLine("mg road");
  Engine().LoadInputLines();
  // Every line that isn't blank adds one blank and its trimmed text, so the running text begins
  // with a blank and the empty second line leaves no gap.
  EXPECT_EQ(Narrow(Engine().Work().m_usInputText), " RAJ TOWERS mg road");
  EXPECT_EQ(Narrow(Engine().Work().m_usInputTextCapitalised), " Raj Towers Mg Road");
  EXPECT_EQ(Texts(Input().m_FormattedAddressLines), (Lines{"Raj Towers", "Mg Road"}));
}

// One line of 25 pieces, p0 to p24, overfills the list, which ends with 19 entries. The next line
// finds no room there but must still reach the running text.
TEST_F(InputLinesTest, AFullListDropsPiecesButNotTheRunningText) {
  std::string many;
  for (int i = 0; i < 25; ++i) many += "p" + std::to_string(i) + ",";
  FormattedLine(many);
  FormattedLine("LAST LINE");
  Engine().LoadInputLines();
  EXPECT_EQ(Input().m_FormattedAddressLines.Count(), 19u);
  EXPECT_NE(Narrow(Engine().Work().m_usInputText).find("LAST LINE"), std::string::npos);
}

TEST_F(InputLinesTest, RecipientLinesAreNormalisedAsLineOne) {
  RecipientLine("ravi kumar sharma");
  RecipientLine("ravi kumar sharma");
  DeliveryLine("raj towers mg road");
  Engine().LoadInputLines();
  EXPECT_EQ(Texts(Input().m_RecipientLines), (Lines{"ravi kumar sharma", "ravi kumar sharma"}));
  // Normalising puts a comma after the building and the cut follows it, so one delivery line gives
  // two pieces and the second keeps its leading blank.
  EXPECT_EQ(Texts(Input().m_DeliveryAddressLines), (Lines{"Raj Towers", " Mg Road"}));
}

class InputElementsTest : public EngineFixture {};

// The position in an input element list is not the slot number: street text 2 lands in slot 2, but
// organisation text 4 lands in slot 6.
TEST_F(InputElementsTest, ElementsGoToTheirSlots) {
  const std::uint64_t p = input_.AddPostalCodeEntry(0);
  input_.SetPostalCodeElementListText(p, 0, Text("400 050"));
  const std::uint64_t l = input_.AddLocalityEntry(0);
  input_.SetLocalityElementListText(l, 0, Text("t e s t"));
  const std::uint64_t s1 = input_.AddStreetEntry(0, 0, 0);
  input_.SetStreetElementListText(s1, 0, Text("MG Road"));
  input_.SetStreetElementListText(s1, 1, Text("Link Road"));
  input_.SetStreetElementListText(s1, 2, Text("MG"));
  const std::uint64_t s2 = input_.AddStreetEntry(0, 0, 0);
  input_.SetStreetElementListText(s2, 0, Text("MG Road"));
  const std::uint64_t s3 = input_.AddStreetEntry(0, 0, 0);
  input_.SetStreetElementListText(s3, 0, Text("TEST"));
  const std::uint64_t o = input_.AddOrganizationEntry(0, 0);
  input_.SetOrganizationElementListText(o, 4, Text("Sales"));
  Engine().LoadInputElements();
  const FreeformElementSet& in = Input();
  EXPECT_EQ(Slot(in.m_PostalCode, 1), (Lines{"400050"}));
  // The spaced-out "t e s t" is kept out of the localities, yet the running text checked below
  // still holds it.
  EXPECT_EQ(in.m_Locality.Count(), 0u);
  // The second street text opens entry 2, whose whole text it then becomes.
  EXPECT_EQ(Slot(in.m_Street, 1), (Lines{"MG Road", "Link Road"}));
  // Entry 1 has nothing in slot 3, and the empty string keeps its place in the result.
  EXPECT_EQ(Slot(in.m_Street, 3), (Lines{"", "Link Road"}));
  EXPECT_EQ(Narrow(in.m_Street.Text(1, 2)), "MG");
  // The second "MG Road" repeats a street already loaded and "TEST" is no street, so both end in
  // the residue.
  EXPECT_EQ(Slot(in.m_Residue, 2), (Lines{"MG Road", "TEST"}));
  EXPECT_EQ(Narrow(in.m_Organization.Text(1, 6)), "Sales");
  EXPECT_TRUE(in.m_Organization.Text(1, 1).IsEmpty());
  const std::string text = Narrow(Engine().Work().m_usInputText);
  EXPECT_NE(text.find(" 400050"), std::string::npos);
  EXPECT_NE(text.find("t e s t"), std::string::npos);
}

// Both numbers belong to one street entry, and the later part replaces the earlier one instead of
// opening a second entry.
TEST_F(InputElementsTest, HouseNumbersOfTheLastStreetPart) {
  const std::uint64_t s = input_.AddStreetEntry(0, 0, 0);
  input_.SetStreetElementListText(s, 0, Text("MG Road"));
  for (const char* number : {"12", "14"}) {
    const std::uint64_t j = input_.AddStreetPart(s, 0, 0);
    input_.SetStreetPartElementListText(s, j, 0, Text(number));
  }
  Engine().LoadInputElements();
  EXPECT_EQ(Slot(Input().m_HouseNumber, 1), (Lines{"14"}));
}

// The classification tests feed raw lines in and check which element block each line ends in.
class ClassificationTest : public EngineFixture {
 protected:
  // The order matters: ClassifyLines works on the lists in the working record, which the two
  // loading calls fill first.
  void Classify() {
    Engine().LoadInputLines();
    Engine().LoadInputElements();
    Engine().ClassifyLines();
  }
};

TEST_F(ClassificationTest, TheIndianExampleAddress) {
  for (const char* line :
       {"Raj Towers", "MG Road", "Bandra", "Mumbai", "400050", "Maharashtra", "India"}) {
    FormattedLine(line);
  }
  Classify();
  const FreeformElementSet& in = Input();
  EXPECT_EQ(Slot(in.m_Country, 0), (Lines{"India"}));
  // Only the country line is taken off the list, so six of the seven lines remain even though they
  // have been placed as well.
  EXPECT_EQ(in.m_FormattedAddressLines.Count(), 6u);
  EXPECT_EQ(Slot(in.m_Province, 1), (Lines{"Maharashtra"}));
  EXPECT_EQ(Slot(in.m_PostalCode, 1), (Lines{"400050"}));
  // The localities stand in bottom-up order: Mumbai, the lower line, comes before Bandra.
  EXPECT_EQ(Slot(in.m_Locality, 1), (Lines{"Mumbai", "Bandra"}));
  EXPECT_EQ(Slot(in.m_Street, 1), (Lines{"Mg Road"}));
  EXPECT_EQ(Slot(in.m_Building, 1), (Lines{"Raj Towers"}));
  EXPECT_EQ(in.m_Residue.Count(), 0u);
  EXPECT_EQ(Engine().Work().m_bLinesNormalised, 1);
}

TEST_F(ClassificationTest, BottomBuildingNeedsADeliveryLine) {
  FormattedLine("Ravi");
  FormattedLine("Bandra");
  FormattedLine("Raj Towers");
  Classify();
  // The bottom line is placed by position; line 2 then takes the building.
  EXPECT_EQ(Slot(Input().m_Locality, 1), (Lines{"Raj Towers"}));
  EXPECT_EQ(Slot(Input().m_Building, 1), (Lines{"Bandra"}));
  // Dropping the engine also drops its working record, so the second half starts without the
  // elements placed above. The input record survives this, which is why its formatted lines are
  // cleared separately.
  engine_.reset();
  input_.ClearFormattedAddressLines();
  FormattedLine("Ravi");
  FormattedLine("Bandra");
  DeliveryLine("Raj Towers");
  Classify();
  // The same text that was a locality as the bottom formatted line is a building when it comes as
  // a delivery line.
  EXPECT_EQ(Slot(Input().m_Building, 1), (Lines{"Raj Towers"}));
  EXPECT_EQ(Engine().Work().m_bLinesNormalised, 1);
}

TEST_F(ClassificationTest, ConsecutiveNumberLinesMerge) {
  for (const char* line : {"Sharma", "NEWNO 12", "NEWNO 14", "Bandra", "Mumbai", "400050"}) {
    FormattedLine(line);
  }
  Classify();
  // The two adjacent number lines share one entry, joined by a blank, instead of taking one each.
  EXPECT_EQ(Slot(Input().m_HouseNumber, 1), (Lines{"Newno 12 Newno 14"}));
}

TEST_F(ClassificationTest, CountryOnlyAndOfficialTitlePromotion) {
  FormattedLine("India");
  Classify();
  EXPECT_EQ(Slot(Input().m_Country, 0), (Lines{"India"}));
  EXPECT_EQ(Input().m_FormattedAddressLines.Count(), 0u);
  // With the country line removed no line is left, and the flag stays 0; in the tests that keep
  // lines it becomes 1.
  EXPECT_EQ(Engine().Work().m_bLinesNormalised, 0);

  engine_.reset();
  input_.ClearFormattedAddressLines();
  FormattedLine("Post Master");
  FormattedLine("GPO Fort");
  FormattedLine("Mumbai");
  Classify();
  EXPECT_EQ(Narrow(Input().m_Organization.Text(1, 1)), "Post Master");
  // The title stands in the main slot 1; slot 6, where the department text "Sales" went when
  // loaded as an element, must stay empty.
  EXPECT_TRUE(Input().m_Organization.Text(1, 6).IsEmpty());
  EXPECT_EQ(Engine().Work().m_StatusCodes.GetDigit2(16), 4);
}

TEST_F(ClassificationTest, JunkLinesGoToTheResidues) {
  FormattedLine("TEST");
  FormattedLine("Bandra");
  FormattedLine("Mumbai");
  Classify();
  // A junk line is kept, not lost: it goes to residue slot 2, the slot that also takes rejected
  // street elements.
  EXPECT_EQ(Slot(Input().m_Residue, 2), (Lines{"TEST"}));
}

// There are no formatted lines here, so the elements must come from the recipient and locality
// lists alone. Each list is sorted by content: the recipients split into organisation and contact,
// the locality lines into postal code and locality.
TEST_F(ClassificationTest, RecipientAndLocalityLines) {
  RecipientLine("Acme Traders");
  RecipientLine("Ravi Kumar");
  LocalityLine("400050");
  LocalityLine("Bandra");
  Classify();
  EXPECT_EQ(Slot(Input().m_Organization, 1), (Lines{"Acme Traders"}));
  EXPECT_EQ(Slot(Input().m_Contact, 1), (Lines{"Ravi Kumar"}));
  EXPECT_EQ(Slot(Input().m_PostalCode, 1), (Lines{"400050"}));
  EXPECT_EQ(Slot(Input().m_Locality, 1), (Lines{"Bandra"}));
}

}  // namespace
}  // namespace QV
