// The repair pass over the parsed street parts: each rule on a processor
// filled the way the delivery-line scans leave it, and one whole address
// through the line parser.

#include <gtest/gtest.h>

#include <string>

#include "usa/UsLineParser.h"
#include "usa/UsParserFixture.h"
#include "usa/UsParserFlags.h"
#include "usa/UsStreetPartsRepair.h"

namespace QV {
namespace {

using UsTableTesting::Text;
namespace F = UsParserFlag;

// Fills a processor by hand, runs RepairStreetParts over it and checks how texts move between the
// street, number, unit, box, city and residue fields. Parsed holds the address as written and
// Standard its standard form; a repair usually has to change both and keep the joined whole street
// in step. The rules also depend on run flags and input elements, so each case sets the ones its
// rule needs. This constant is the index of the extra street text that holds the name without its
// directional.
constexpr int kLookupName = 4;

// Street and Both give the written and standard sides the same text; a case in which they differ
// overwrites one side afterwards. Repair changes flags and fields in place, so a test calls Fresh
// before it sets up another case.
class UsStreetPartsRepairTest : public UsTableTesting::UsParserFixture {
 protected:
  // The old processor is destructed first because SetUp overwrites p_ and the pointer would be
  // lost. References into the old processor are dead after this call.
  void Fresh() {
    TearDown();
    SetUp();
  }
  // The same text on the written and the standard side.
  void Both(ByteString CassParsedFields::*written, ByteString CassStandardFields::*standard,
            const char* text) {
    (p_->Parsed.*written).AssignCString(text);
    (p_->Standard.*standard).AssignCString(text);
  }
  void Street(const char* pre, const char* name, const char* suffix, const char* post) {
    for (UsAddressParts* parts : {&p_->Parsed.Parts, &p_->Standard.Parts}) {
      parts->PreDirectional.Set(Bs(pre));
      parts->StreetName.Set(Bs(name));
      parts->StreetSuffix.Set(Bs(suffix));
      parts->PostDirectional.Set(Bs(post));
      // The whole street is built from the four parts just set, so a test that wants a different
      // whole text has to set it after this helper.
      parts->JoinStreet();
    }
  }
  void Repair() { RepairStreetParts(context_, *p_); }
  std::string Name() const { return Text(p_->Parsed.Parts.StreetName.Get()); }
  std::string StdName() const { return Text(p_->Standard.Parts.StreetName.Get()); }
  std::string StdWhole() const { return Text(p_->Standard.Parts.WholeStreet.Get()); }
  // written primary|unit type|unit number / standard primary|unit type|unit number
  std::string Numbers() const {
    // The written side stands before the slash and the standard side after it: "7||3 / 7|APT|3" is
    // number 7 and unit 3, with the type APT on the standard side alone.
    const CassParsedFields& w = p_->Parsed;
    const CassStandardFields& s = p_->Standard;
    return Text(w.PrimaryNumber) + "|" + Text(w.UnitType1) + "|" + Text(w.UnitNumber1) + " / " +
           Text(s.PrimaryNumber) + "|" + Text(s.UnitType1) + "|" + Text(s.UnitNumber1);
  }
};

TEST_F(UsStreetPartsRepairTest, OneWordStreetCutByTheScansIsRejoined) {
  Street("", "BROAD", "WAY", "");
  // Street has just joined the parts to "BROAD WAY". Overwriting the whole text with one word
  // tells the repair that the scans cut a single word in two.
  p_->Parsed.Parts.WholeStreet.Set(Bs("BROADWAY"));
  Repair();
  EXPECT_EQ(Name(), "BROADWAY");
  EXPECT_EQ(StdName(), "BROADWAY");
  EXPECT_TRUE(p_->Parsed.Parts.StreetSuffix.Get().IsEmpty());
  EXPECT_TRUE(p_->Standard.Parts.StreetSuffix.Get().IsEmpty());
  // The lookup name has to follow the rejoined name, or later steps would still work with BROAD.
  EXPECT_EQ(Text(p_->Parsed.Parts.ExtraTexts[kLookupName].Get()), "BROADWAY");
  EXPECT_EQ(p_->RunFlags[F::kHasStreet], 1);

  Fresh();
  Street("", "BROAD", "WAY", "");  // whole street "BROAD WAY"
  Repair();
  EXPECT_EQ(Name(), "BROAD");
  EXPECT_EQ(Text(p_->Parsed.Parts.StreetSuffix.Get()), "WAY");
}

TEST_F(UsStreetPartsRepairTest, LongSuffixAfterABoxWordBecomesTheName) {
  for (const char* box : {"BOX", "PO BOX"}) {
    Fresh();
    Street("", "", "CANYON", "");
    p_->Parsed.DualBoxDesignator.AssignCString(box);
    Repair();
    // A bare BOX lets the suffix move into the empty name. After PO BOX the suffix stays where it
    // is and the name remains empty.
    const bool moved = std::string(box) == "BOX";
    EXPECT_EQ(Name(), moved ? "CANYON" : "") << box;
    EXPECT_EQ(StdName(), moved ? "CANYON" : "") << box;
    EXPECT_EQ(Text(p_->Parsed.Parts.StreetSuffix.Get()), moved ? "" : "CANYON") << box;
  }
}

TEST_F(UsStreetPartsRepairTest, StreetFlagOfRouteAddresses) {
  Street("", "MAIN", "", "");
  p_->RunFlags[F::kRuralRoute] = 1;
  Repair();
  // A rural route with a street name but no numbers does not count as a street address.
  EXPECT_EQ(p_->RunFlags[F::kHasStreet], 0);
  Fresh();
  Street("", "MAIN", "", "");
  p_->RunFlags[F::kRuralRoute] = 1;
  // With a primary number as well as a box number, the same route address keeps its street flag.
  Both(&CassParsedFields::PrimaryNumber, &CassStandardFields::PrimaryNumber, "12");
  Both(&CassParsedFields::DualBoxNumber, &CassStandardFields::DualBoxNumber, "3");
  Repair();
  EXPECT_EQ(p_->RunFlags[F::kHasStreet], 1);
}

TEST_F(UsStreetPartsRepairTest, HyphenSplitNumberIsJoinedAgain) {
  // The scans have cut the number at its hyphen and left the second half as a unit. The city
  // decides how it is put back: JAMAICA gives "123-45", FLUSHING gives "12345". Where the unit
  // stays, the standard side gets "#" as its type, and "4." loses its point on both sides.
  const struct {
    const char* city;
    const char* unit;
    const char* numbers;
    int flag;
  } cases[] = {
      {"JAMAICA", "45", "123-45|| / 123-45||", 0},
      {"FLUSHING", "45", "12345|| / 12345||", 0},
      {"JAMAICA", "4.", "123||4 / 123|#|4", 1},  // a unit number ending in "." stays a unit
      {"JAMAICA", "A", "123||A / 123|#|A", 1},    // a single letter stays a unit
  };
  for (const auto& c : cases) {
    Fresh();
    Street("", "MAIN", "ST", "");
    Both(&CassParsedFields::PrimaryNumber, &CassStandardFields::PrimaryNumber, "123");
    Both(&CassParsedFields::UnitNumber1, &CassStandardFields::UnitNumber1, c.unit);
    p_->Standard.City.AssignCString(c.city);
    p_->RunFlags[F::kNumberSplitAtHyphen] = 1;
    Repair();
    EXPECT_EQ(Numbers(), c.numbers) << c.city << " " << c.unit;
    // The flag goes off once the halves are joined and stays on when the unit is kept.
    EXPECT_EQ(p_->RunFlags[F::kNumberSplitAtHyphen], c.flag) << c.unit;
  }
}

TEST_F(UsStreetPartsRepairTest, BuildingWordsAndTheThirdFloorOfBroadway) {
  Street("", "MAIN", "", "");
  // LIBRARY has no unit number, so it is a word of the name and not a unit. Once it leaves, RM 5
  // moves up from the second unit to the first, and the second must end up empty.
  Both(&CassParsedFields::UnitType1, &CassStandardFields::UnitType1, "LIBRARY");
  Both(&CassParsedFields::UnitType2, &CassStandardFields::UnitType2, "RM");
  Both(&CassParsedFields::UnitNumber2, &CassStandardFields::UnitNumber2, "5");
  Repair();
  EXPECT_EQ(Name(), "MAIN LIBRARY");
  EXPECT_EQ(Text(p_->Standard.Parts.WholeStreet.Get()), "MAIN LIBRARY");
  EXPECT_EQ(Numbers(), "|RM|5 / |RM|5");
  EXPECT_TRUE(p_->Parsed.UnitType2.IsEmpty());

  Fresh();
  Street("", "BROADWAY", "", "");
  Both(&CassParsedFields::UnitType1, &CassStandardFields::UnitType1, "FLOOR");
  Both(&CassParsedFields::UnitNumber1, &CassStandardFields::UnitNumber1, "3RD");
  Repair();
  // The number goes before its type, giving "3RD FLOOR" after the name, and the unit fields are
  // emptied so that the floor is not held twice.
  EXPECT_EQ(Name(), "BROADWAY 3RD FLOOR");
  EXPECT_EQ(StdName(), "BROADWAY 3RD FLOOR");
  EXPECT_EQ(Numbers(), "|| / ||");
}

TEST_F(UsStreetPartsRepairTest, ExpandedWordsRevertedAtTheStartOfTheName) {
  // MAYOR goes back to MAY where the written name has MAY as a whole first word; in MAYFIELD it is
  // part of a longer word, and the standard text stays. SBDGE is expanded after another word but
  // left alone at the start of the name.
  const struct {
    const char* written;
    const char* standard;
    const char* result;
  } cases[] = {
      {"MAY ROSE", "MAYOR ROSE", "MAY ROSE"},
      {"MAYFIELD", "MAYORFIELD", "MAYORFIELD"},
      {"NORTH SBDGE", "NORTH SBDGE", "NORTH SOUTHBRIDGE"},
      {"SBDGE NORTH", "SBDGE NORTH", "SBDGE NORTH"},
  };
  for (const auto& c : cases) {
    Fresh();
    Street("", c.written, "", "");
    p_->Standard.Parts.StreetName.Set(Bs(c.standard));
    // The standard name was replaced after Street had joined the parts, so the whole street has to
    // be joined again before the repair sees it.
    p_->Standard.Parts.JoinStreet();
    Repair();
    EXPECT_EQ(StdName(), c.result) << c.written;
    EXPECT_EQ(StdWhole(), c.result) << c.written;
  }
}

TEST_F(UsStreetPartsRepairTest, PuertoRicoFormsAndTwoWordPrimaryNumbers) {
  p_->Standard.State.AssignCString("PR");
  Street("", "B", "", "");
  p_->Standard.Parts.ExtraTexts[kLookupName].Set(Bs("B"));
  // The two numbers of one unit are shared out: with no primary number, 15 becomes the house
  // number and 2 stays as the unit.
  Both(&CassParsedFields::UnitNumber1, &CassStandardFields::UnitNumber1, "2 15");
  p_->Standard.UnitType1.AssignCString("APT");
  Repair();
  // In Puerto Rico a name of one letter gets CALLE in front of it; the two-letter BB below is left
  // as it is.
  EXPECT_EQ(StdName(), "CALLE B");
  EXPECT_EQ(Numbers(), "15||2 / 15|APT|2");

  Fresh();
  p_->Standard.State.AssignCString("PR");
  Street("", "BB", "", "");
  p_->Standard.Parts.ExtraTexts[kLookupName].Set(Bs("BB"));
  Repair();
  EXPECT_EQ(StdName(), "BB");

  Fresh();
  Street("N", "MAIN", "", "");
  p_->Standard.Parts.ExtraTexts[kLookupName].Set(Bs("MAIN"));
  // The second word of the number belongs to the street. It goes before the directional, which
  // becomes part of the name, so N MAIN turns into "A N MAIN" and the directional slot is emptied.
  // The lookup name takes the A but not the N.
  Both(&CassParsedFields::PrimaryNumber, &CassStandardFields::PrimaryNumber, "15 A");
  Repair();
  EXPECT_EQ(Numbers(), "15|| / 15||");
  EXPECT_EQ(StdName(), "A N MAIN");
  EXPECT_EQ(Name(), "A N MAIN");
  EXPECT_TRUE(p_->Standard.Parts.PreDirectional.Get().IsEmpty());
  EXPECT_EQ(Text(p_->Standard.Parts.ExtraTexts[kLookupName].Get()), "A MAIN");
  EXPECT_EQ(StdWhole(), "A N MAIN");

  // A second word that is a fraction is part of the number and stays, unlike the A above. The
  // letters in front of "NR12" are dropped.
  for (const char* number : {"15 1/2", "NR12"}) {
    Fresh();
    Street("", "MAIN", "", "");
    Both(&CassParsedFields::PrimaryNumber, &CassStandardFields::PrimaryNumber, number);
    Repair();
    const std::string expected = std::string(number) == "NR12" ? "12" : number;
    EXPECT_EQ(Numbers(), expected + "|| / " + expected + "||") << number;
  }
}

TEST_F(UsStreetPartsRepairTest, SideWordJoinsTheNameUnlessANumberFollows) {
  // SIDE followed by 12 is a real unit, so the name stays LAKE. Followed by NORTH, both words go
  // to the name.
  const struct {
    const char* number;
    const char* name;
  } cases[] = {{"12", "LAKE"}, {"NORTH", "LAKE SIDE NORTH"}};
  for (const auto& c : cases) {
    Fresh();
    Street("", "LAKE", "", "");
    Both(&CassParsedFields::PrimaryNumber, &CassStandardFields::PrimaryNumber, "7");
    Both(&CassParsedFields::UnitType1, &CassStandardFields::UnitType1, "SIDE");
    Both(&CassParsedFields::UnitNumber1, &CassStandardFields::UnitNumber1, c.number);
    Repair();
    EXPECT_EQ(Name(), c.name) << c.number;
    EXPECT_EQ(StdName(), c.name) << c.number;
  }
}

TEST_F(UsStreetPartsRepairTest, UnitDesignatorsAndNumbersTidied) {
  // In the "#" rows a designator found inside the number replaces "#" on the standard side, so
  // "3FL" becomes FL and 3, while the written side keeps its text. "FL" alone has no number to
  // split off and stays. The blank in "1 2" is closed up, but not the one in "1 1/2", which would
  // turn the fraction into another number. A number without a type gets "#" as its standard type.
  const struct {
    const char* type;
    const char* number;
    const char* numbers;
  } cases[] = {
      {"APARTAMENTO", "3", "7||3 / 7|APT|3"},
      {"#", "3FL", "7|#|3FL / 7|FL|3"},
      {"#", "APT5", "7|#|APT5 / 7|APT|5"},
      {"#", "STE12", "7|#|STE12 / 7|STE|12"},
      {"#", "FL", "7|#|FL / 7|#|FL"},
      {"", "#12", "7||12 / 7|#|12"},
      {"APT", "1 2", "7|APT|12 / 7|APT|12"},
      {"APT", "1 1/2", "7|APT|1 1/2 / 7|APT|1 1/2"},
      {"", "5", "7||5 / 7|#|5"},
  };
  for (const auto& c : cases) {
    Fresh();
    Street("", "MAIN", "ST", "");
    Both(&CassParsedFields::PrimaryNumber, &CassStandardFields::PrimaryNumber, "7");
    // For the first row just the standard side carries the long word, so the written type is
    // expected to stay empty.
    p_->Parsed.UnitType1.AssignCString(std::string(c.type) == "APARTAMENTO" ? "" : c.type);
    p_->Standard.UnitType1.AssignCString(c.type);
    Both(&CassParsedFields::UnitNumber1, &CassStandardFields::UnitNumber1, c.number);
    Repair();
    EXPECT_EQ(Numbers(), c.numbers) << c.type << " " << c.number;
  }
  // A lone unit number with no primary number is the primary number.
  Fresh();
  Street("", "MAIN", "ST", "");
  // With the primary number empty, the 12 is taken as the house number and does not remain as a
  // unit.
  Both(&CassParsedFields::UnitNumber1, &CassStandardFields::UnitNumber1, "12");
  Repair();
  EXPECT_EQ(Numbers(), "12|| / 12||");
}

TEST_F(UsStreetPartsRepairTest, SecondUnitsMergedRepeatedOrMovedToTheExtraLines) {
  Street("", "MAIN", "ST", "");
  Both(&CassParsedFields::PrimaryNumber, &CassStandardFields::PrimaryNumber, "7");
  Both(&CassParsedFields::UnitType1, &CassStandardFields::UnitType1, "APT");
  // The first unit has a type but no number and the second has a number after "#". They are one
  // unit, so the 4 moves to APT and the second unit is emptied.
  Both(&CassParsedFields::UnitType2, &CassStandardFields::UnitType2, "#");
  Both(&CassParsedFields::UnitNumber2, &CassStandardFields::UnitNumber2, "4");
  Repair();
  EXPECT_EQ(Numbers(), "7|APT|4 / 7|APT|4");
  EXPECT_TRUE(p_->Parsed.UnitType2.IsEmpty() && p_->Standard.UnitNumber2.IsEmpty());

  Fresh();
  Street("", "MAIN", "ST", "");
  Both(&CassParsedFields::PrimaryNumber, &CassStandardFields::PrimaryNumber, "7");
  Both(&CassParsedFields::UnitType1, &CassStandardFields::UnitType1, "STE");
  Both(&CassParsedFields::UnitNumber1, &CassStandardFields::UnitNumber1, "4");
  // The second unit repeats the first. It is taken out of the unit fields but kept as text in the
  // residue, so nothing of the input is lost.
  Both(&CassParsedFields::UnitType2, &CassStandardFields::UnitType2, "STE");
  Both(&CassParsedFields::UnitNumber2, &CassStandardFields::UnitNumber2, "4");
  Repair();
  EXPECT_EQ(Residue(p_->Parsed.Residue), "STE 4");
  EXPECT_TRUE(p_->Parsed.UnitNumber2.IsEmpty() && p_->Standard.UnitType2.IsEmpty());
  EXPECT_EQ(Numbers(), "7|STE|4 / 7|STE|4");

  Fresh();
  Street("", "MAIN", "ST", "");
  Both(&CassParsedFields::PrimaryNumber, &CassStandardFields::PrimaryNumber, "7");
  Both(&CassParsedFields::UnitType1, &CassStandardFields::UnitType1, "APT");
  Both(&CassParsedFields::UnitNumber1, &CassStandardFields::UnitNumber1, "4");
  // This second unit has no type, and its text goes to the residue while APT 4 stays as the first
  // unit.
  Both(&CassParsedFields::UnitNumber2, &CassStandardFields::UnitNumber2, "& 5");
  Repair();
  EXPECT_EQ(Residue(p_->Parsed.Residue), "& 5");
  EXPECT_TRUE(p_->Parsed.UnitNumber2.IsEmpty() && p_->Standard.UnitNumber2.IsEmpty());
}

TEST_F(UsStreetPartsRepairTest, UrbanizationOutsidePuertoRico) {
  // Given as an element, with no city: it is the city.
  Street("", "MAIN", "ST", "");
  Both(&CassParsedFields::Urbanization, &CassStandardFields::Urbanization, "LEVITTOWN");
  // The input element is filled too, because the repair has to move the text there as well as in
  // the parsed fields.
  p_->Input.Urbanization.AssignCString("LEVITTOWN");
  p_->RunFlags[F::kUrbanizationElementGiven] = 1;
  Repair();
  EXPECT_EQ(Text(p_->Parsed.City), "LEVITTOWN");
  EXPECT_EQ(Text(p_->Standard.City), "LEVITTOWN");
  EXPECT_TRUE(p_->Parsed.Urbanization.IsEmpty() && p_->Standard.Urbanization.IsEmpty());
  EXPECT_TRUE(p_->Input.Urbanization.IsEmpty());
  // The city element of the input holds the moved text, not an empty one.
  EXPECT_EQ(Text(p_->Input.City), "LEVITTOWN");
  EXPECT_EQ(p_->ElementStatus.GetDigit2(2), 7);

  // With a city it goes to the extra lines; in Puerto Rico it stays.
  for (int puertoRico = 0; puertoRico < 2; ++puertoRico) {
    Fresh();
    Street("", "MAIN", "ST", "");
    Both(&CassParsedFields::Urbanization, &CassStandardFields::Urbanization, "LEVITTOWN");
    Both(&CassParsedFields::City, &CassStandardFields::City, "TOA BAJA");
    p_->RunFlags[F::kUrbanizationElementGiven] = 1;
    // The loop index serves as the flag value. The two passes differ in nothing else, so the flag
    // alone decides whether the urbanization stays.
    p_->RunFlags[F::kPuertoRico] = static_cast<std::uint8_t>(puertoRico);
    Repair();
    EXPECT_EQ(Residue(p_->Parsed.Residue), puertoRico ? "" : "LEVITTOWN");
    EXPECT_EQ(Text(p_->Parsed.Urbanization), puertoRico ? "LEVITTOWN" : "");
    EXPECT_EQ(Text(p_->Parsed.City), "TOA BAJA");
  }
}

TEST_F(UsStreetPartsRepairTest, StandardTextsNormalised) {
  Street("", "main-street", "", "");
  // A hex escape takes in every hex digit that follows it, and it ends here because n is not one.
  // The byte is an accented a in Latin-1, which the standard city has without the accent, in
  // capitals and without the point.
  p_->Standard.City.AssignCString("San Germ\xE1n.");
  Repair();
  EXPECT_EQ(StdName(), "MAIN STREET");
  EXPECT_EQ(StdWhole(), "MAIN STREET");
  EXPECT_EQ(Text(p_->Standard.City), "SAN GERMAN");
  EXPECT_EQ(Name(), "main-street");  // the written side keeps its text
}

TEST_F(UsStreetPartsRepairTest, RouteNumberAfterTheStreetJoinsTheName) {
  // A number read after the street joins the name together with the suffix. HWY takes it along, in
  // the spelling of the standard suffix on both sides, but not in Puerto Rico. RD does so after
  // COUNTY or STATE and not after OAK. A name without a suffix takes the number directly.
  const struct {
    const char* name;
    const char* suffix;
    const char* stdSuffix;
    int puertoRico;
    const char* result;  // written name / standard name
  } cases[] = {
      {"OLD", "HWY", "HWY", 0, "OLD HWY 66 / OLD HWY 66"},
      {"OLD", "HWY", "HIGHWAY", 0, "OLD HIGHWAY 66 / OLD HIGHWAY 66"},
      {"OLD", "HWY", "HIGHWAY", 1, "OLD / OLD"},
      {"COUNTY", "RD", "RD", 0, "COUNTY RD 66 / COUNTY RD 66"},
      {"STATE", "RD", "RD", 0, "STATE RD 66 / STATE RD 66"},
      {"OAK", "RD", "RD", 0, "OAK / OAK"},
      {"MAIN", "", "", 0, "MAIN 66 / MAIN 66"},
  };
  for (const auto& c : cases) {
    Fresh();
    Street("", c.name, c.suffix, "");
    // This overwrites the suffix that Street has just set on the standard side, so that the
    // HIGHWAY rows show which spelling wins.
    p_->Standard.Parts.StreetSuffix.Set(Bs(c.stdSuffix));
    Both(&CassParsedFields::PrimaryNumber, &CassStandardFields::PrimaryNumber, "66");
    p_->RunFlags[F::kNumberAfterStreet] = 1;
    p_->RunFlags[F::kPuertoRico] = static_cast<std::uint8_t>(c.puertoRico);
    Repair();
    EXPECT_EQ(Name() + " / " + StdName(), c.result) << c.name << " " << c.stdSuffix;
    // Whether the number moved is read from the expected name itself, so the table needs no extra
    // column.
    const bool moved = std::string(c.result).find("66") != std::string::npos;
    EXPECT_EQ(Text(p_->Parsed.PrimaryNumber), moved ? "" : "66") << c.name;
    // The suffix ends up empty for one of two reasons: it moved into the name, or the row never
    // had one.
    EXPECT_EQ(p_->Parsed.Parts.StreetSuffix.Get().IsEmpty(), moved || !*c.suffix) << c.name;
    EXPECT_EQ(p_->RunFlags[F::kNumberAfterStreet], moved ? 0 : 1) << c.name;
  }
  // A farm-to-market road takes its number from the unit.
  Fresh();
  Street("", "FM", "", "");
  // FM takes the unit number into its name, giving "FM 1960", while the primary number 5 is kept
  // as the house number.
  Both(&CassParsedFields::UnitNumber1, &CassStandardFields::UnitNumber1, "1960");
  Both(&CassParsedFields::PrimaryNumber, &CassStandardFields::PrimaryNumber, "5");
  Repair();
  EXPECT_EQ(Name(), "FM 1960");
  EXPECT_EQ(StdWhole(), "FM 1960");
  EXPECT_EQ(Numbers(), "5|| / 5||");
}

TEST_F(UsStreetPartsRepairTest, MilitaryDesignatorsFoundInTheStreetOrTheBox) {
  // City APO, designator inside the street name.
  Street("", "MAIN ST PSC 123", "", "");
  p_->Standard.City.AssignCString("APO");
  Both(&CassParsedFields::PrimaryNumber, &CassStandardFields::PrimaryNumber, "45");
  // In a military address the box number takes the place of the house number. 678 becomes the
  // primary number, BOX moves to the route box designator, and the dual box fields are emptied.
  Both(&CassParsedFields::DualBoxDesignator, &CassStandardFields::DualBoxDesignator, "BOX");
  Both(&CassParsedFields::DualBoxNumber, &CassStandardFields::DualBoxNumber, "678");
  Repair();
  EXPECT_EQ(p_->RunFlags[F::kMilitaryPsc], 1);
  EXPECT_EQ(p_->RunFlags[F::kMilitary], 1);
  // The name is cut down to the designator and its number. The words before it and the old house
  // number 45 are kept together in the residue.
  EXPECT_EQ(Name(), "PSC 123");
  EXPECT_EQ(StdName(), "PSC 123");
  EXPECT_EQ(Residue(p_->Parsed.Residue), "MAIN ST 45");
  EXPECT_EQ(Text(p_->Parsed.RouteBoxDesignator), "BOX");
  EXPECT_EQ(Numbers(), "678|| / 678||");
  EXPECT_TRUE(p_->Parsed.DualBoxNumber.IsEmpty() && p_->Standard.DualBoxDesignator.IsEmpty());

  // State AE, a UNIT designator among the units.
  Fresh();
  Street("", "MAIN", "ST", "");
  p_->Standard.State.AssignCString("AE");
  Both(&CassParsedFields::PrimaryNumber, &CassStandardFields::PrimaryNumber, "12");
  Both(&CassParsedFields::UnitType1, &CassStandardFields::UnitType1, "UNIT");
  // The unit becomes the street itself. The former street line, with its number and suffix, goes
  // to the residue as "12 MAIN ST".
  Both(&CassParsedFields::UnitNumber1, &CassStandardFields::UnitNumber1, "2050");
  Repair();
  EXPECT_EQ(Name(), "UNIT 2050");
  EXPECT_EQ(Text(p_->Parsed.Parts.WholeStreet.Get()), "UNIT 2050");
  EXPECT_EQ(Residue(p_->Parsed.Residue), "12 MAIN ST");
  EXPECT_EQ(p_->RunFlags[F::kMilitaryUnit], 1);
  EXPECT_TRUE(p_->Parsed.Parts.StreetSuffix.Get().IsEmpty());

  // Empty street, the designator in the box rest.
  Fresh();
  p_->Standard.City.AssignCString("FPO");
  p_->RunFlags[F::kHasBox] = 1;
  Both(&CassParsedFields::DualBoxDesignator, &CassStandardFields::DualBoxDesignator, "BOX");
  Both(&CassParsedFields::DualBoxNumber, &CassStandardFields::DualBoxNumber, "9");
  // With no street given, the PSC text left beside the box becomes the name. Box number 9 then
  // becomes the primary number, and the box flag goes off because no box remains.
  Both(&CassParsedFields::BoxQualifier, &CassStandardFields::BoxQualifier, "PSC 12");
  Repair();
  EXPECT_EQ(Name(), "PSC 12");
  EXPECT_EQ(StdName(), "PSC 12");
  EXPECT_EQ(p_->RunFlags[F::kMilitaryPsc], 1);
  EXPECT_EQ(p_->RunFlags[F::kHasBox], 0);
  EXPECT_EQ(Numbers(), "9|| / 9||");

  // Already military, the name exactly "PSC": nothing moves.
  Fresh();
  Street("", "PSC", "", "");
  p_->Standard.City.AssignCString("APO");
  p_->RunFlags[F::kMilitary] = 1;
  p_->RunFlags[F::kHasBox] = 1;
  Both(&CassParsedFields::DualBoxNumber, &CassStandardFields::DualBoxNumber, "3");
  Repair();
  EXPECT_EQ(p_->RunFlags[F::kMilitaryPsc], 0);
  EXPECT_EQ(Text(p_->Parsed.DualBoxNumber), "3");

  // Already military, the name begins with the designator: the box is the primary number.
  Fresh();
  // Unlike the bare PSC above, this name has something after the designator, even without a blank,
  // and that is enough for the box to move.
  Street("", "PSC2", "", "");
  p_->Standard.City.AssignCString("APO");
  p_->RunFlags[F::kMilitary] = 1;
  p_->RunFlags[F::kHasBox] = 1;
  Both(&CassParsedFields::DualBoxDesignator, &CassStandardFields::DualBoxDesignator, "BOX");
  Both(&CassParsedFields::DualBoxNumber, &CassStandardFields::DualBoxNumber, "3");
  Repair();
  EXPECT_EQ(p_->RunFlags[F::kMilitaryPsc], 1);
  EXPECT_EQ(p_->RunFlags[F::kHasBox], 0);
  EXPECT_EQ(Numbers(), "3|| / 3||");
  EXPECT_EQ(Text(p_->Standard.RouteBoxDesignator), "BOX");
}

TEST_F(UsStreetPartsRepairTest, BoxWordsThatAreStreetWordsOrUnits) {
  // "BOX ELDER CT": no street, the box group is the street.
  p_->RunFlags[F::kHasBox] = 1;
  Both(&CassParsedFields::DualBoxDesignator, &CassStandardFields::DualBoxDesignator, "BOX");
  Both(&CassParsedFields::DualBoxNumber, &CassStandardFields::DualBoxNumber, "ELDER");
  // Designator, number and qualifier are joined in this order into "BOX ELDER CT". The box flag
  // must go off as the street flag goes on, or the same words would count twice.
  Both(&CassParsedFields::BoxQualifier, &CassStandardFields::BoxQualifier, "CT");
  Repair();
  EXPECT_EQ(Name(), "BOX ELDER CT");
  EXPECT_EQ(StdWhole(), "BOX ELDER CT");
  EXPECT_EQ(p_->RunFlags[F::kHasStreet], 1);
  EXPECT_EQ(p_->RunFlags[F::kHasBox], 0);

  // "CEDAR BOX RD": the box number is the suffix, when 2 to 4 letters.
  for (const char* number : {"RD", "ROAD", "AVENUE"}) {
    Fresh();
    Street("", "CEDAR", "", "");
    p_->RunFlags[F::kHasBox] = 1;
    Both(&CassParsedFields::DualBoxDesignator, &CassStandardFields::DualBoxDesignator, "BOX");
    Both(&CassParsedFields::DualBoxNumber, &CassStandardFields::DualBoxNumber, number);
    Repair();
    // RD and ROAD lie within the limit of 2 to 4 letters, but AVENUE has 6, so the box and its
    // flag stay.
    const bool moved = std::string(number) != "AVENUE";
    EXPECT_EQ(Name(), moved ? "CEDAR BOX" : "CEDAR") << number;
    EXPECT_EQ(Text(p_->Parsed.Parts.StreetSuffix.Get()), moved ? number : "") << number;
    // The whole street has to be built again after the move, with BOX in the name and the number
    // as the suffix.
    EXPECT_EQ(Text(p_->Parsed.Parts.WholeStreet.Get()),
              moved ? std::string("CEDAR BOX ") + number : "CEDAR")
        << number;
    EXPECT_EQ(p_->RunFlags[F::kHasBox], moved ? 0 : 1) << number;
  }

  // "10 BOX": a number and the box word only.
  Fresh();
  Both(&CassParsedFields::PrimaryNumber, &CassStandardFields::PrimaryNumber, "10");
  // There is no box number, so BOX is read as the name of the street with house number 10.
  Both(&CassParsedFields::DualBoxDesignator, &CassStandardFields::DualBoxDesignator, "BOX");
  Repair();
  EXPECT_EQ(Name(), "BOX");
  EXPECT_EQ(StdWhole(), "BOX");

  // "12 MAIN BOX 4": the box is a unit, not in a "CALLE".
  for (const char* name : {"MAIN", "CALLE SOL"}) {
    Fresh();
    Street("", name, "", "");
    p_->RunFlags[F::kHasBox] = 1;
    Both(&CassParsedFields::PrimaryNumber, &CassStandardFields::PrimaryNumber, "12");
    Both(&CassParsedFields::DualBoxDesignator, &CassStandardFields::DualBoxDesignator, "BOX");
    Both(&CassParsedFields::DualBoxNumber, &CassStandardFields::DualBoxNumber, "4");
    Repair();
    const bool unit = std::string(name) == "MAIN";
    // The written unit keeps BOX as its type while the standard one gets "#". For a CALLE name the
    // box fields keep the 4 and no unit is made.
    EXPECT_EQ(Numbers(), unit ? "12|BOX|4 / 12|#|4" : "12|| / 12||") << name;
    EXPECT_EQ(Text(p_->Parsed.DualBoxNumber), unit ? "" : "4") << name;
  }
}

TEST_F(UsStreetPartsRepairTest, PostOfficeBoxLinesAndTheDeliveryServiceElement) {
  Street("", "MAIN", "ST", "");
  Both(&CassParsedFields::PrimaryNumber, &CassStandardFields::PrimaryNumber, "12");
  p_->RunFlags[F::kHasBox] = 1;
  p_->Input.DeliveryLine.AssignCString("PO BOX 5");
  // Both delivery lines name a box. The second goes to the residue as a whole, and the street
  // parts and house number set above are emptied.
  p_->Input.DeliveryLine2.AssignCString("LOCKBOX 77");
  Repair();
  EXPECT_EQ(Residue(p_->Parsed.Residue), "LOCKBOX 77");
  EXPECT_EQ(p_->RunFlags[F::kHasStreet], 0);
  EXPECT_EQ(Name() + "|" + Text(p_->Parsed.PrimaryNumber), "|");

  Fresh();
  p_->Input.DeliveryServiceNumber.AssignCString("PO BOX 55");
  // The whole text sits in the number field. It is split into "PO BOX" and 55, in the input
  // element as well as in the parsed and standard fields.
  Both(&CassParsedFields::DualBoxNumber, &CassStandardFields::DualBoxNumber, "PO BOX 55");
  Repair();
  EXPECT_EQ(Text(p_->Input.DeliveryServiceType), "PO BOX");
  EXPECT_EQ(Text(p_->Input.DeliveryServiceNumber), "55");
  EXPECT_EQ(Text(p_->Parsed.DualBoxDesignator), "PO BOX");
  EXPECT_EQ(Text(p_->Standard.DualBoxNumber), "55");
}

TEST_F(UsStreetPartsRepairTest, MilitaryBoxBecomesAUnit) {
  Street("", "MAIN", "ST", "");
  // The state alone marks the address as military here, since no PSC or UNIT text is present. The
  // box then becomes a unit, and the street does not change into a military one.
  p_->Standard.State.AssignCString("AP");
  p_->RunFlags[F::kHasBox] = 1;
  Both(&CassParsedFields::DualBoxDesignator, &CassStandardFields::DualBoxDesignator, "BOX");
  Both(&CassParsedFields::DualBoxNumber, &CassStandardFields::DualBoxNumber, "4");
  Repair();
  EXPECT_EQ(p_->RunFlags[F::kMilitary], 1);
  EXPECT_EQ(p_->RunFlags[F::kHasBox], 0);
  EXPECT_EQ(Numbers(), "|BOX|4 / |#|4");
}

TEST_F(UsStreetPartsRepairTest, RunsAfterTheDeliveryLineScans) {
  p_->Input.LineDelimiter.AssignCString("\r\n");
  // The unit stands twice in this line so that the scans fill both unit groups.
  p_->Input.Lines.Lines[1].AssignCString("123 MAIN ST STE 4 STE 4");
  p_->Input.Lines.Lines[2].AssignCString("SPRINGFIELD IL 62701");
  // The repair is not called directly here; the repeated unit ending up in the residue shows that
  // the line parser runs it after its own scans.
  ParseUsAddressLines(context_, *p_);
  EXPECT_EQ(Numbers(), "123|STE|4 / 123|STE|4");
  EXPECT_TRUE(p_->Parsed.UnitType2.IsEmpty());
  EXPECT_EQ(Residue(p_->Parsed.Residue), "STE 4");
}

}  // namespace
}  // namespace QV
