// The delivery-line driver through the line parser's entry: the parts of
// whole addresses in the written and standard fields of the processor.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "usa/UsLineParser.h"
#include "usa/UsParserFixture.h"
#include "usa/UsParserFlags.h"

namespace QV {
namespace {

using UsTableTesting::Text;
namespace F = UsParserFlag;

// Runs whole addresses through ParseUsAddressLines and checks which field each part lands in.
// Parse loads the input lines into a fresh processor and starts the parser, and the tests then
// read the results from the processor. Parsed holds the parts in their written form, Standard
// holds the normalised form, and RunFlags records what kind of address was recognised.
class UsDeliveryLineDriverTest : public UsTableTesting::UsParserFixture {
 protected:
  void Parse(std::vector<const char*> lines) {
    // Tests call Parse several times, so the fixture is rebuilt first to keep fields and flags of
    // one address out of the next.
    TearDown();
    SetUp();
    p_->Input.LineDelimiter.AssignCString("\r\n");
    // Input lines are numbered from 1, so lines[0] goes into Lines[1].
    for (std::size_t k = 0; k < lines.size(); ++k) p_->Input.Lines.Lines[k + 1].AssignCString(lines[k]);
    ParseUsAddressLines(context_, *p_);
  }
  // number|pre|name|suffix|post|unit type|unit number|city|state|zip|zip4
  std::string Parts() const {
    // Empty parts still leave their bars, so a part that lands in the wrong field changes the
    // string.
    const CassParsedFields& w = p_->Parsed;
    return Text(w.PrimaryNumber) + "|" + Text(w.Parts.PreDirectional.Get()) + "|" +
           Text(w.Parts.StreetName.Get()) + "|" + Text(w.Parts.StreetSuffix.Get()) + "|" +
           Text(w.Parts.PostDirectional.Get()) + "|" + Text(w.UnitType1) + "|" +
           Text(w.UnitNumber1) + "|" + Text(w.City) + "|" + Text(w.State) + "|" + Text(w.Zip) +
           "|" + Text(w.Zip4);
  }
};

TEST_F(UsDeliveryLineDriverTest, StreetAddresses) {
  Parse({"1600 Pennsylvania Ave NW", "Washington DC 20500"});
  EXPECT_EQ(Parts(), "1600||PENNSYLVANIA|AVE|NW|||WASHINGTON|DC|20500|");
  EXPECT_EQ(p_->RunFlags[F::kHasStreet], 1);
  EXPECT_EQ(Text(p_->Standard.Parts.StreetSuffix.Get()), "AVE");
  Parse({"123 N MAIN ST APT 4", "SPRINGFIELD IL 62701-1234"});
  EXPECT_EQ(Parts(), "123|N|MAIN|ST||APT|4|SPRINGFIELD|IL|62701|1234");
  // The written unit type stays APT; the full word appears only on the standard side.
  EXPECT_EQ(Text(p_->Standard.UnitTypeAlt1), "APARTMENT");
}

// A compound directional, written as letters, as one word or as two, has
// the one standard form the reference records hold ("NW", not "N W").
TEST_F(UsDeliveryLineDriverTest, CompoundDirectionalsStandardiseToTheirTwoLetters) {
  struct Case {
    const char* line;
    const char* pre;
    const char* post;
  };
  // Both sides are checked for each line, so a directional on the wrong side of the name fails
  // too. The last case shows that a single N stays one letter.
  for (const Case& c : {Case{"1600 PENNSYLVANIA AVE NW", "", "NW"},
                        Case{"1600 PENNSYLVANIA AVENUE NORTHWEST", "", "NW"},
                        Case{"191 PEACHTREE STREET NORTHEAST", "", "NE"},
                        Case{"10 NORTHWEST MAIN ST", "NW", ""},
                        Case{"10 S W MAIN ST", "SW", ""},
                        Case{"10 N MAIN ST", "N", ""}}) {
    SCOPED_TRACE(c.line);
    Parse({c.line, "WASHINGTON DC 20500"});
    EXPECT_EQ(Text(p_->Standard.Parts.PreDirectional.Get()), c.pre);
    EXPECT_EQ(Text(p_->Standard.Parts.PostDirectional.Get()), c.post);
  }
}

TEST_F(UsDeliveryLineDriverTest, BoxesRoutesAndMilitary) {
  Parse({"PO BOX 12", "SPRINGFIELD IL 62701"});
  // A plain box fills the dual box fields, whereas in the route cases below the route becomes the
  // street name and its box number the primary number: RR 2 BOX 15 gives "RR 2" and "15".
  EXPECT_EQ(Text(p_->Parsed.DualBoxDesignator), "PO BOX");
  EXPECT_EQ(Text(p_->Parsed.DualBoxNumber), "12");
  EXPECT_EQ(p_->RunFlags[F::kHasBox], 1);
  Parse({"RR 2 BOX 15", "SPRINGFIELD IL 62701"});
  EXPECT_EQ(Text(p_->Parsed.Parts.StreetName.Get()), "RR 2");
  EXPECT_EQ(Text(p_->Parsed.PrimaryNumber), "15");
  EXPECT_EQ(Text(p_->Parsed.RouteBoxDesignator), "BOX");
  EXPECT_EQ(p_->RunFlags[F::kRuralRoute], 1);
  EXPECT_EQ(p_->RunFlags[F::kStreetEndsInNumber], 1);
  Parse({"HC 02 BOX 3", "SPRINGFIELD IL 62701"});
  EXPECT_EQ(Text(p_->Parsed.Parts.StreetName.Get()), "HC 02");
  // The leading zero of 02 survives in the written name and goes only in the standard one.
  EXPECT_EQ(Text(p_->Standard.Parts.StreetName.Get()), "HC 2");
  Parse({"PSC 1234 BOX 56", "APO AE 09012"});
  EXPECT_EQ(Text(p_->Parsed.Parts.StreetName.Get()), "PSC 1234");
  EXPECT_EQ(Text(p_->Parsed.PrimaryNumber), "56");
  EXPECT_EQ(Text(p_->Parsed.City), "APO");
  EXPECT_EQ(Text(p_->Parsed.State), "AE");
  EXPECT_EQ(p_->RunFlags[F::kMilitaryPsc], 1);
}

TEST_F(UsDeliveryLineDriverTest, FormattedLines) {
  // City and state stand on lines of their own here, with no ZIP, so the string ends in two empty
  // fields.
  Parse({"123 MAIN ST", "SPRINGFIELD", "IL"});
  EXPECT_EQ(Parts(), "123||MAIN|ST||||SPRINGFIELD|IL||");
}

TEST_F(UsDeliveryLineDriverTest, RunsOnceWithEffect) {
  Parse({"123 MAIN ST", "SPRINGFIELD IL 62701"});
  // Checks success by the flag alone; the field contents are compared in the tests above.
  EXPECT_EQ(p_->RunFlags[F::kDeliveryPartFound], 1);
}

}  // namespace
}  // namespace QV
