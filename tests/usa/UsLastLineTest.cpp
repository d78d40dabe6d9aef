// The last-line parse: ZIP code and add-on, state, country, city, Puerto
// Rico urbanization, and the status digits of mixed element input.

#include <gtest/gtest.h>

#include <string>

#include "usa/ParseString.h"
#include "usa/UsLineParser.h"
#include "usa/UsParserFixture.h"
#include "usa/UsParserFlags.h"

namespace QV {
namespace {

using UsTableTesting::Text;

class UsLastLineTest : public UsTableTesting::UsParserFixture {
 protected:
  bool Parse(const char* lastLine) {
    p_->Input.LastLine.AssignCString(lastLine);
    return context_.ParseLastLine(*p_);
  }
  // city|state|stdState|zip|zip4|stdZip|stdZip4|country
  std::string Parts() const {
    return Text(p_->Parsed.City) + "|" + Text(p_->Parsed.State) + "|" +
           Text(p_->Standard.State) + "|" + Text(p_->Parsed.Zip) + "|" +
           Text(p_->Parsed.Zip4) + "|" + Text(p_->Standard.Zip) + "|" +
           Text(p_->Standard.Zip4) + "|" + Text(p_->Parsed.Country);
  }
};

TEST_F(UsLastLineTest, CityStateAndZip) {
  const struct {
    const char* line;
    const char* parts;
  } cases[] = {
      {"SPRINGFIELD IL 62701-1234", "SPRINGFIELD|IL|IL|62701|1234|62701|1234|"},
      {"SPRINGFIELD IL62701", "SPRINGFIELD|IL|IL|62701||62701||"},
      {"Washington DC 20500", "Washington|DC|DC|20500||20500||"},
      {"SPRINGFIELD IL 627011234", "SPRINGFIELD|IL|IL|62701|1234|62701|1234|"},
      {"SPRINGFIELD IL 62701 U S A", "SPRINGFIELD|IL|IL|62701||62701||USA"},
      {"SPRINGFIELD, ILLINOIS 62701 USA", "SPRINGFIELD|ILLINOIS|IL|62701||62701||USA"},
      {"MIAMI.BEACH", "MIAMI BEACH|||||||"},
      {"62701 SPRINGFIELD IL", "SPRINGFIELD|IL|IL|62701||62701||"},
      {"AUSTIN TEX 78701", "AUSTIN|TEX|TX|78701||78701||"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    EXPECT_TRUE(Parse(c.line)) << c.line;
    EXPECT_EQ(Parts(), c.parts) << c.line;
    EXPECT_EQ(p_->RunFlags[UsParserFlag::kZipFound], p_->Parsed.Zip.IsEmpty() ? 0 : 1);
  }
}

TEST_F(UsLastLineTest, GluedNineDigitsAndPlaceholderAddon) {
  EXPECT_TRUE(Parse("SOMEWHERE AB123450000"));
  EXPECT_EQ(Text(p_->Parsed.Zip), "12345");
  EXPECT_EQ(Text(p_->Parsed.Zip4), "0000");
  EXPECT_EQ(p_->RunFlags[UsParserFlag::kZipAddonFound], 1);
  EXPECT_EQ(p_->RunFlags[UsParserFlag::kZipAddonPlaceholder], 1);
}

TEST_F(UsLastLineTest, AStateAlreadyGivenStaysInTheCity) {
  p_->Parsed.State.AssignCString("IL");
  p_->Standard.State.AssignCString("IL");
  Parse("SPRINGFIELD IL 62701");
  EXPECT_EQ(Text(p_->Parsed.City), "SPRINGFIELD IL");
  EXPECT_EQ(Text(p_->Parsed.Zip), "62701");
}

TEST_F(UsLastLineTest, TheSecondDeliveryLineBecomesTheMissingCity) {
  p_->Input.DeliveryLine2.AssignCString("MIAMI");
  Parse("FLORIDA 33101");
  EXPECT_EQ(Text(p_->Parsed.City), "MIAMI");
  EXPECT_TRUE(p_->Input.DeliveryLine2.IsEmpty());
  EXPECT_EQ(Text(p_->Standard.State), "FL");
}

TEST_F(UsLastLineTest, PuertoRicoByZipCarriesTheUrbanizationLine) {
  p_->Input.Urbanization.AssignCString("URB LAS LOMAS");
  Parse("SAN JUAN 00921");
  EXPECT_EQ(p_->RunFlags[UsParserFlag::kPuertoRico], 1);
  EXPECT_EQ(p_->RunFlags[UsParserFlag::kUrbanizationPresent], 1);
  EXPECT_EQ(Text(p_->Parsed.Urbanization), "URB LAS LOMAS");
  EXPECT_EQ(Text(p_->Standard.Urbanization), "URB LAS LOMAS");
}

TEST_F(UsLastLineTest, StatusDigitsOfPartsReadBesideElements) {
  // The city came as an element, state and ZIP code from the line.
  p_->RunFlags[UsParserFlag::kCityElementGiven] = 1;
  Parse("SPRINGFIELD IL 62701");
  EXPECT_EQ(p_->ElementStatus.GetDigit2(0), 8);
  EXPECT_EQ(p_->ElementStatus.GetDigit2(4), 8);
  EXPECT_EQ(p_->ElementStatus.GetDigit2(2), 0);
}

TEST_F(UsLastLineTest, AWordAfterTheZipCodeIsKept) {
  Parse("SPRINGFIELD 62701 XQZW");
  EXPECT_EQ(Text(p_->Parsed.Zip), "62701");
  EXPECT_EQ(Text(p_->Parsed.City), "SPRINGFIELD");
  EXPECT_EQ(Residue(p_->Parsed.Residue), "XQZW");
}

TEST_F(UsLastLineTest, TheOverflowLineBecomesTheCity) {
  p_->Input.Residue.Lines[0].AssignCString("DENVER");
  p_->Input.Residue.Lines[1].AssignCString("X 1");
  Parse("CO 80202");
  EXPECT_EQ(Text(p_->Parsed.City), "DENVER");
  EXPECT_EQ(Residue(p_->Input.Residue), "X 1");
}

// A Locality element typed without a state element keeps a state name at
// its end when the reference lists the whole text as a city; otherwise the
// state is read from it as before. The reference here lists three cities.
bool ListedInTest(const void*, const ByteString& city) {
  for (const char* listed : {"FORT WASHINGTON", "CALIFORNIA", "CAMDEN WYOMING"}) {
    if (Text(city) == listed) return true;
  }
  return false;
}

TEST_F(UsLastLineTest, LocalityElementNamedLikeAStateIsTheCityTheReferenceLists) {
  const struct {
    const char* city;   // the Locality element
    const char* state;  // the Province element
    const char* zip;    // the PostalCode element
    const char* parts;  // city|state|stdState|zip
  } cases[] = {
      {"FORT WASHINGTON", "", "", "FORT WASHINGTON|||"},
      {"CAMDEN WYOMING", "", "", "CAMDEN WYOMING|||"},
      {"CALIFORNIA", "", "15419", "CALIFORNIA|||15419"},
      {"FORT WASHINGTON", "", "19034", "FORT WASHINGTON|||19034"},
      {"FORT WASHINGTON", "PA", "", "FORT WASHINGTON|PA|PA|"},
      // Not a listed city as a whole: the state is read from its end.
      {"SPRINGFIELD ILLINOIS", "", "", "SPRINGFIELD|ILLINOIS|IL|"},
      {"SPRINGFIELD IL", "", "", "SPRINGFIELD|IL|IL|"},
      {"PORT WASHINGTON", "", "", "PORT|WASHINGTON|WA|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.city);
    TearDown();
    SetUp();
    context_.cityListed = ListedInTest;
    p_->Input.City.AssignCString(c.city);
    p_->Input.State.AssignCString(c.state);
    p_->Input.Zip.AssignCString(c.zip);
    TakeUsAddressElements(context_, *p_);
    context_.ParseLastLine(*p_);
    EXPECT_EQ(Text(p_->Parsed.City) + "|" + Text(p_->Parsed.State) + "|" + Text(p_->Standard.State) + "|" +
                  Text(p_->Parsed.Zip),
              c.parts);
  }
}

// The same text on a last line of its own, not as the Locality element, and
// a parse without a reference read the state from it as before.
TEST_F(UsLastLineTest, StateNameAtTheEndOfALineIsReadWithoutTheLocalityElement) {
  context_.cityListed = ListedInTest;
  Parse("FORT WASHINGTON");
  EXPECT_EQ(Parts(), "FORT|WASHINGTON|WA|||||");
  TearDown();
  SetUp();
  context_.cityListed = nullptr;
  p_->Input.City.AssignCString("FORT WASHINGTON");
  TakeUsAddressElements(context_, *p_);
  context_.ParseLastLine(*p_);
  EXPECT_EQ(Parts(), "FORT|WASHINGTON|WA|||||");
}

}  // namespace
}  // namespace QV
