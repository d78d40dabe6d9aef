// Writing a combination into an address record: which group becomes which
// entry, locality levels, the street a house number goes to, and the flags.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hints/HintParserFixture.h"

namespace QV {
namespace {

using hinttesting::Text;

class HintParserWritingTest : public HintParserTest {
 protected:
  // Parses `text` (tokens only matter) and writes a combination of the
  // given groups (first token, token count, hint) into `record`.
  void Write(const std::string& text, std::int32_t country,
             const std::vector<std::pair<std::pair<std::uint64_t, std::uint64_t>, ElementHintMask>>&
                 groups,
             std::int32_t state = 1, bool patternMatched = false) {
    Run(text, country);
    HintCombination c(&heap, hints->GetRange());
    for (const auto& [window, mask] : groups) {
      TokenRange g = TokenRange::ConstructSub(hints->GetRange(), window.first, window.second);
      g.SetHintMask(mask);
      c.AddGroup(g);
    }
    c.SetState(state);
    c.SetScore(77);
    c.SetPatternMatched(patternMatched ? 1 : 0);
    record = std::make_unique<AddressRecord>(&heap);
    hints->EmitCombination(c, *record);
  }
  std::unique_ptr<AddressRecord> record;
};

TEST_F(HintParserWritingTest, LaterLocalityInTextOrderGetsLevelOne) {
  Write("ALT STADT NEU DORF", Country::kDEU, {{{0, 2}, C_LO1}, {{2, 2}, C_LO1}});
  ASSERT_EQ(record->GetLocalityCount(), 2u);
  // The walk runs from the last group: entry 0 is NEU DORF.
  EXPECT_EQ(Text(record->GetLocalityElementList(0, 1)), "NEU DORF");
  EXPECT_EQ(record->GetLocalityLevelFlags(0), 1u);
  EXPECT_EQ(Text(record->GetLocalityElementList(1, 1)), "ALT STADT");
  EXPECT_EQ(record->GetLocalityLevelFlags(1), 2u);
  EXPECT_EQ(Testing::Narrow(record->addressCode), "77");
}

TEST_F(HintParserWritingTest, FixedLevelsAndPlainElements) {
  Write("A B C D E F G", Country::kDEU,
        {{{0, 1}, C_LO3}, {{1, 1}, C_PV1}, {{2, 1}, C_PC}, {{3, 1}, D_SBLDG}, {{4, 1}, C_LO6},
         {{5, 1}, D_DS}, {{6, 1}, C_LO2}});
  ASSERT_EQ(record->GetLocalityCount(), 3u);
  EXPECT_EQ(record->GetLocalityLevelFlags(0), 2u);   // G
  EXPECT_EQ(record->GetLocalityLevelFlags(1), 32u);  // E
  EXPECT_EQ(record->GetLocalityLevelFlags(2), 4u);   // A
  ASSERT_EQ(record->GetProvinceCount(), 1u);
  EXPECT_EQ(Text(record->GetProvinceElementList(0, 3)), "B");
  EXPECT_EQ(record->GetProvinceLevelFlags(0), 1u);
  ASSERT_EQ(record->GetPostalCodeCount(), 1u);
  EXPECT_EQ(Text(record->GetPostalCodeElementList(0, 3)), "C");
  ASSERT_EQ(record->GetSubBuildingCount(), 1u);
  EXPECT_EQ(Text(record->GetSubBuildingElementList(0, 1)), "D");
  ASSERT_EQ(record->GetDeliveryServiceCount(), 1u);
  EXPECT_EQ(Text(record->GetDeliveryServiceElementList(0, 1)), "F");
}

// Two streets and one number: GBR puts the number on the second street
// entry, every other country on the first.
TEST_F(HintParserWritingTest, HouseNumberGoesToTheCountrysStreet) {
  struct Case {
    std::int32_t country;
    std::uint64_t numberEntry;
  } cases[] = {{Country::kGBR, 1}, {Country::kFRA, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    Write("PARK LANE 12 HIGH ROAD", c.country, {{{0, 2}, D_ST}, {{2, 1}, D_NR}, {{3, 2}, D_ST}});
    ASSERT_EQ(record->GetStreetCount(), 2u);
    // Street 1 is the last street group in text order (each written with
    // its type word apart).
    EXPECT_EQ(Text(record->GetStreetElementList(0, 2)), "HIGH");
    EXPECT_EQ(Text(record->GetStreetElementList(0, 4)), "ROAD");
    EXPECT_EQ(record->GetStreetLevelFlags(0), 1u);
    EXPECT_EQ(Text(record->GetStreetElementList(1, 2)), "PARK");
    EXPECT_EQ(Text(record->GetStreetElementList(1, 4)), "LANE");
    EXPECT_EQ(record->GetStreetLevelFlags(1), 2u);
    EXPECT_EQ(record->GetStreetPartCount(c.numberEntry), 1u);
    EXPECT_EQ(record->GetStreetPartCount(1 - c.numberEntry), 0u);
    EXPECT_EQ(Text(record->GetStreetPartElementList(c.numberEntry, 0, 0)), "12");
    EXPECT_EQ(record->GetStreetAttr2(c.numberEntry), 1u);
  }
}

// A street group that the combination's rating did not analyse is analysed
// when written: its type word goes to the type list, as the same street
// given as a line has it, so that the abbreviation is matched as a type
// and not scored as a misspelling of the name. A type the grammar would cut
// off a word leaves the group whole.
TEST_F(HintParserWritingTest, AStreetIsWrittenWithItsTypeApart) {
  struct Case {
    std::int32_t country;
    const char* text;  // a house number, then the street's words
    std::uint64_t streetWords;
    const char* name;
    const char* type;
  } cases[] = {{Country::kNZL, "10 LAMBTON QY", 2, "LAMBTON", "QY"},
               {Country::kGBR, "60 OXFORD RD", 2, "OXFORD", "RD"},
               {Country::kDEU, "5 HAUPTSTRASSE", 1, "HAUPTSTRASSE", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Write(c.text, c.country, {{{0, 1}, D_NR}, {{1, c.streetWords}, D_ST}});
    ASSERT_EQ(record->GetStreetCount(), 1u);
    EXPECT_EQ(Text(record->GetStreetElementList(0, 2)), c.name);
    EXPECT_EQ(Text(record->GetStreetElementList(0, 4)), c.type);
    ASSERT_EQ(record->GetStreetPartCount(0), 1u);
    const std::string text(c.text);
    EXPECT_EQ(Text(record->GetStreetPartElementList(0, 0, 0)), text.substr(0, text.find(' ')));
  }
}

// A delivery service the rating left unanalysed is read by its grammar: the
// box number is the service's number, as its lines give it. A group the
// grammar does not read is written whole.
TEST_F(HintParserWritingTest, ADeliveryServiceIsWrittenWithItsNumberApart) {
  struct Case {
    std::int32_t country;
    const char* text;  // the service's words first
    std::uint64_t words;
    const char* number;  // "": written whole, no number
  } cases[] = {{Country::kNZL, "PO BOX 1234 WELLINGTON 6011", 3, "1234"},
               {Country::kNZL, "PRIVATE BAG 100 WELLINGTON 6011", 3, "100"},
               {Country::kCAN, "PO BOX 500 OTTAWA ON", 3, "500"},
               {Country::kNZL, "WILLIS 12 WELLINGTON 6011", 2, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Write(c.text, c.country, {{{0, c.words}, D_DS}});
    ASSERT_EQ(record->GetDeliveryServiceCount(), 1u);
    const std::string text(c.text);
    std::string whole;
    for (std::size_t at = 0, w = 0; w < c.words; ++w) {
      const std::size_t end = text.find(' ', at);
      whole += (w != 0 ? " " : "") + text.substr(at, end - at);
      at = end + 1;
    }
    if (*c.number == 0) {
      EXPECT_EQ(Text(record->GetDeliveryServiceElementList(0, 1)), whole);
      EXPECT_EQ(record->GetDeliveryServicePartCount(0), 0u);
      continue;
    }
    EXPECT_EQ(Text(record->GetDeliveryServiceElementList(0, 5)), c.number);
    ASSERT_EQ(record->GetDeliveryServicePartCount(0), 1u);
    EXPECT_EQ(Text(record->GetDeliveryServicePartElementList(0, 0, 0)), c.number);
    EXPECT_EQ(Text(record->GetDeliveryServiceElementList(0, 1)).find(c.number), std::string::npos);
  }
}

// A Canadian box read with its station ("PO BOX 1234 STN ADELAIDE") is
// written as its line is: the box with its number, then the station as a
// delivery service of its own, a level after it. The box alone stays one
// service.
TEST_F(HintParserWritingTest, ABoxWithItsStationIsWrittenAsTwoServices) {
  struct Case {
    const char* text;
    std::uint64_t words;
    const char* box;
    const char* number;
    const char* station;  // "": no second service
  } cases[] = {{"PO BOX 1234 STN ADELAIDE, TORONTO ON", 5, "PO BOX", "1234", "STN ADELAIDE"},
               {"CP 6010 SUCC CENTRE-VILLE, MONTREAL QC", 5, "CP", "6010", "SUCC CENTRE-VILLE"},
               {"PO BOX 500 STN B, OTTAWA ON", 5, "PO BOX", "500", "STN B"},
               // the first pass takes STATION for a unit word
               {"PO BOX 1234 STATION ADELAIDE, TORONTO ON", 5, "PO BOX", "1234", "STATION ADELAIDE"},
               {"CASE POSTALE 6010 SUCCURSALE CENTRE-VILLE, MONTREAL QC", 6, "CASE POSTALE", "6010",
                "SUCCURSALE CENTRE-VILLE"},
               {"PO BOX 500, OTTAWA ON", 3, "PO BOX", "500", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Write(c.text, Country::kCAN, {{{0, c.words}, D_DS}});
    const bool station = *c.station != 0;
    ASSERT_EQ(record->GetDeliveryServiceCount(), station ? 2u : 1u);
    EXPECT_EQ(Text(record->GetDeliveryServiceElementList(0, 1)), c.box);
    EXPECT_EQ(Text(record->GetDeliveryServiceElementList(0, 5)), c.number);
    EXPECT_EQ(record->GetDeliveryServiceLevelFlags(0), 1u);
    if (!station) continue;
    EXPECT_EQ(Text(record->GetDeliveryServiceElementList(1, 1)), c.station);
    EXPECT_EQ(record->GetDeliveryServiceLevelFlags(1), 2u);
  }
}

// US streets with their directionals, as the street lines of the country
// read them: a directional before the name goes to list 5, one after the
// street type to list 6, also when no directional stands before the name
// ("K ST NW", which the street grammar alone does not read). A group that is
// no street without its last directional is written whole as the name.
TEST_F(HintParserWritingTest, AUsStreetIsWrittenWithItsDirectionals) {
  struct Case {
    const char* text;  // a house number, then the street's words
    std::uint64_t streetWords;
    const char* name;
    const char* type;
    const char* before;
    const char* after;
  } cases[] = {{"566 K ST NW", 3, "K", "ST", "", "NW"},
               {"1600 PENNSYLVANIA AVE NW", 3, "PENNSYLVANIA", "AVE", "", "NW"},
               {"100 N MAIN ST", 3, "MAIN", "ST", "N", ""},
               {"100 N MAIN ST SE", 4, "MAIN", "ST", "N", "SE"},
               {"12 K NW", 2, "K NW", "", "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Write(c.text, Country::kUSA, {{{0, 1}, D_NR}, {{1, c.streetWords}, D_ST}});
    ASSERT_EQ(record->GetStreetCount(), 1u);
    EXPECT_EQ(Text(record->GetStreetElementList(0, 2)), c.name);
    EXPECT_EQ(Text(record->GetStreetElementList(0, 4)), c.type);
    EXPECT_EQ(Text(record->GetStreetElementList(0, 5)), c.before);
    EXPECT_EQ(Text(record->GetStreetElementList(0, 6)), c.after);
    ASSERT_EQ(record->GetStreetPartCount(0), 1u);
    const std::string text(c.text);
    EXPECT_EQ(Text(record->GetStreetPartElementList(0, 0, 0)), text.substr(0, text.find(' ')));
  }
}

// Beside a house number of its own, a number after a US street of a name
// and a type is the unit, as the street lines read and write it ("250 W
// 34TH ST # 12", "#12" as "# 12"); a street of a type and its number ("ROUTE 66", "COUNTY ROAD 12")
// keeps the number in its name.
TEST_F(HintParserWritingTest, AUsUnitAfterTheStreetIsASubBuilding) {
  struct Case {
    const char* text;  // a house number, then the street's words
    std::uint64_t streetWords;
    const char* name;
    const char* unit;  // "" for none
  } cases[] = {{"250 W 34TH ST # 12", 6, "34TH", "# 12"},
               {"250 W 34TH ST #12", 6, "34TH", "# 12"},
               {"123 MAIN ST 12", 3, "MAIN", "12"},
               {"900 ROUTE 66", 2, "ROUTE 66", ""},
               {"900 COUNTY ROAD 12", 3, "COUNTY ROAD 12", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Write(c.text, Country::kUSA, {{{0, 1}, D_NR}, {{1, c.streetWords}, D_ST}});
    ASSERT_EQ(record->GetStreetCount(), 1u);
    EXPECT_EQ(Text(record->GetStreetElementList(0, 2)), c.name);
    ASSERT_EQ(record->GetStreetPartCount(0), 1u);
    EXPECT_EQ(Text(record->GetStreetPartElementList(0, 0, 0)),
              std::string(c.text).substr(0, std::string(c.text).find(' ')));
    if (*c.unit == 0) {
      EXPECT_EQ(record->GetSubBuildingCount(), 0u);
    } else {
      ASSERT_EQ(record->GetSubBuildingCount(), 1u);
      EXPECT_EQ(Text(record->GetSubBuildingElementList(0, 1)), c.unit);
    }
  }
}

// A Canadian street group the street grammar does not read is written with
// its last word apart as the street type where that word is one ("ELM ST"):
// written whole as the name, it compared with every street of the postal
// code by its type alone, and a street the file lacks came out as a weak
// match of another one. A word alone stays the name.
TEST_F(HintParserWritingTest, ACanadianStreetIsWrittenWithItsTypeApart) {
  struct Case {
    const char* text;  // a house number, then the street's words
    std::uint64_t streetWords;
    const char* name;
    const char* type;
  } cases[] = {{"100 ELM ST", 2, "ELM", "ST"},
               {"100 BANK ST", 2, "BANK", "ST"},
               {"100 ELM AVE", 2, "ELM", "AVE"},
               {"100 ELM PARK", 2, "ELM", "PARK"},
               {"100 ELM", 1, "ELM", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Write(c.text, Country::kCAN, {{{0, 1}, D_NR}, {{1, c.streetWords}, D_ST}});
    ASSERT_EQ(record->GetStreetCount(), 1u);
    EXPECT_EQ(Text(record->GetStreetElementList(0, 2)), c.name);
    EXPECT_EQ(Text(record->GetStreetElementList(0, 4)), c.type);
  }
}

// A German street ending in "St." with its full stop (Str. short of its r),
// which the street grammar does not read, is written with "St." apart as
// its type, as the line parser writes it (without the stop the grammar
// reads ST as the type itself): written whole as the name, "Hohe St." was
// scored as a misspelling of Hohe Straße.
TEST_F(HintParserWritingTest, AGermanStreetEndingInStIsWrittenWithItsTypeApart) {
  for (std::int32_t country : {Country::kDEU, Country::kCHE}) {
    Write("HOHE ST. 10", country, {{{0, 2}, D_ST}, {{2, 1}, D_NR}});
    ASSERT_EQ(record->GetStreetCount(), 1u);
    EXPECT_EQ(Text(record->GetStreetElementList(0, 2)), "HOHE") << country;
    EXPECT_EQ(Text(record->GetStreetElementList(0, 4)), "ST.") << country;
  }
}

// A Canadian reading that took a street's compass letter for the number's
// ("555 W" + "HASTINGS ST") writes the letter as the street's directional
// after its type, as the Canadian files hold it, and the number without it.
// A letter joined to the digits, one that is no compass letter, and one
// before a street with a directional of its own stay the number's.
TEST_F(HintParserWritingTest, ACanadianCompassLetterAfterTheNumberIsTheStreets) {
  struct Case {
    const char* text;
    std::uint64_t numberWords;
    std::uint64_t streetWords;
    const char* number;
    const char* directional;
  } cases[] = {{"555 W HASTINGS ST", 2, 2, "555", "W"},
               {"555 w Hastings St", 2, 2, "555", "W"},
               {"100 O SHERBROOKE ST", 2, 2, "100", "O"},
               {"12 A MAIN ST", 2, 2, "12 A", ""},
               {"555W HASTINGS ST", 2, 2, "555W", ""},
               {"555 W HASTINGS ST E", 2, 3, "555 W", "E"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Write(c.text, Country::kCAN,
          {{{0, c.numberWords}, D_NR}, {{c.numberWords, c.streetWords}, D_ST}});
    ASSERT_EQ(record->GetStreetCount(), 1u);
    ASSERT_EQ(record->GetStreetPartCount(0), 1u);
    EXPECT_EQ(Text(record->GetStreetPartElementList(0, 0, 0)), c.number);
    EXPECT_EQ(Text(record->GetStreetElementList(0, 6)), c.directional);
  }
}

// A British house's name before the numbered street is written as the
// building, as its line of its own gives it; a unit with its value stays
// the sub-building, and so does a name elsewhere.
TEST_F(HintParserWritingTest, ABritishHouseNameIsTheBuilding) {
  struct Case {
    const char* text;  // a name or unit of two words, then the street line
    std::int32_t country;
    bool building;
  } cases[] = {
      {"ROSE COTTAGE 12 HIGH STREET", Country::kGBR, true},
      {"BASEMENT FLAT 12 HIGH STREET", Country::kGBR, true},
      {"FLAT A 12 HIGH STREET", Country::kGBR, false},
      {"FLAT 3 12 HIGH STREET", Country::kGBR, false},
      {"ROSE COTTAGE 12 HIGH STREET", Country::kAUS, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Write(c.text, c.country, {{{0, 2}, D_SBLDG}, {{2, 1}, D_NR}, {{3, 2}, D_ST}});
    const std::string name = std::string(c.text).substr(0, std::string(c.text).find(" 12 "));
    if (c.building) {
      ASSERT_EQ(record->GetBuildingCount(), 1u);
      EXPECT_EQ(Text(record->GetBuildingElementList(0, 1)), name);
      EXPECT_EQ(record->GetSubBuildingCount(), 0u);
    } else {
      ASSERT_EQ(record->GetSubBuildingCount(), 1u);
      EXPECT_EQ(Text(record->GetSubBuildingElementList(0, 1)), name);
      EXPECT_EQ(record->GetBuildingCount(), 0u);
    }
  }
}

// A British unit with its value before a house's name in one group is
// written as the sub-building, the name as the building, as their two lines
// give them; a group of a unit alone, of a name alone, or of a unit with one
// word after it is written whole, and so is such a group elsewhere.
TEST_F(HintParserWritingTest, ABritishUnitBeforeAHouseNameIsSplit) {
  struct Case {
    const char* text;  // a sub-building group of `words` words, then the street line
    std::int32_t country;
    std::uint64_t words;
    const char* subBuilding;  // "" for none
    const char* building;     // "" for none
  } cases[] = {
      {"FLAT 3 ROSE HOUSE 12 HIGH STREET", Country::kGBR, 4, "FLAT 3", "ROSE HOUSE"},
      {"FLAT B IVY HOUSE 12 HIGH STREET", Country::kGBR, 4, "FLAT B", "IVY HOUSE"},
      {"FLAT 3 ROSE 12 HIGH STREET", Country::kGBR, 3, "FLAT 3 ROSE", ""},
      {"THE OLD RECTORY 12 HIGH STREET", Country::kGBR, 3, "", "THE OLD RECTORY"},
      {"FLAT 3 ROSE HOUSE 12 HIGH STREET", Country::kAUS, 4, "FLAT 3 ROSE HOUSE", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Write(c.text, c.country, {{{0, c.words}, D_SBLDG}, {{c.words, 1}, D_NR}, {{c.words + 1, 2}, D_ST}});
    const bool sub = *c.subBuilding != 0, building = *c.building != 0;
    ASSERT_EQ(record->GetSubBuildingCount(), sub ? 1u : 0u);
    ASSERT_EQ(record->GetBuildingCount(), building ? 1u : 0u);
    if (sub) {
      EXPECT_EQ(Text(record->GetSubBuildingElementList(0, 1)), c.subBuilding);
    }
    if (building) {
      EXPECT_EQ(Text(record->GetBuildingElementList(0, 1)), c.building);
    }
  }
}

// A French commune written with its distribution mark is written as the
// commune, the mark (with its office number) as its sorting code, as the
// line parser writes them.
TEST_F(HintParserWritingTest, AFrenchCedexIsTheCommunesSortingCode) {
  struct Case {
    const char* text;  // the commune's group runs from token 5 to the end
    std::uint64_t words;
    const char* commune;
    const char* mark;  // empty: no sorting code
  };
  for (const Case& c : {Case{"5 RUE DES LILAS 92160 ANTONY CEDEX", 2, "ANTONY", "CEDEX"},
                        Case{"5 RUE DES LILAS 75002 PARIS CEDEX 02", 3, "PARIS", "CEDEX 02"},
                        Case{"5 RUE DES LILAS 92160 ANTONY", 1, "ANTONY", ""},
                        // CEDEX before a word is no mark; nor is the commune alone.
                        Case{"5 RUE DES LILAS 92160 ANTONY CEDEX X", 3, "ANTONY CEDEX X", ""},
                        Case{"5 RUE DES LILAS 92160 CEDEX 02", 2, "CEDEX 02", ""}}) {
    SCOPED_TRACE(c.text);
    Write(c.text, Country::kFRA,
          {{{0, 1}, D_NR}, {{1, 3}, D_ST}, {{4, 1}, C_PC}, {{5, c.words}, C_LO1}});
    ASSERT_EQ(record->GetLocalityCount(), 1u);
    EXPECT_EQ(Text(record->GetLocalityElementList(0, 1)), c.commune);
    if (*c.mark != 0) {
      EXPECT_EQ(Text(record->GetLocalityElementList(0, 6)), c.mark);
    } else {
      EXPECT_EQ(record->GetLocalityElementList(0, 6).Count(), 0u);
    }
  }
}

TEST_F(HintParserWritingTest, HouseNumberWithoutStreetMakesAStreetEntry) {
  Write("12 BERLIN", Country::kDEU, {{{0, 1}, D_NR}, {{1, 1}, C_LO1}});
  ASSERT_EQ(record->GetStreetCount(), 1u);
  EXPECT_EQ(record->GetStreetElementList(0, 2).Count(), 0u);
  ASSERT_EQ(record->GetStreetPartCount(0), 1u);
  EXPECT_EQ(Text(record->GetStreetPartElementList(0, 0, 0)), "12");
  EXPECT_EQ(record->GetStreetLevelFlags(0), 1u);
}

TEST_F(HintParserWritingTest, ThreeStreetsDropTheEarliestAndTheLastNumberIsKept) {
  Write("OAK 1 ELM 2 PINE", Country::kDEU,
        {{{0, 1}, D_ST}, {{1, 1}, D_NR}, {{2, 1}, D_ST}, {{3, 1}, D_NR}, {{4, 1}, D_ST}});
  ASSERT_EQ(record->GetStreetCount(), 2u);
  EXPECT_EQ(Text(record->GetStreetElementList(0, 2)), "PINE");
  EXPECT_EQ(Text(record->GetStreetElementList(1, 2)), "ELM");
  ASSERT_EQ(record->GetStreetPartCount(0), 1u);
  EXPECT_EQ(Text(record->GetStreetPartElementList(0, 0, 0)), "2");
  EXPECT_EQ(record->GetStreetPartCount(1), 0u);
}

TEST_F(HintParserWritingTest, CountryAndRecipientGroupsLeaveNoEntry) {
  Write("A B C D E F G", Country::kDEU,
        {{{0, 1}, C_CO}, {{1, 1}, C_ISO}, {{2, 1}, C_PV2}, {{3, 1}, R_ORG}, {{4, 1}, R_DEP},
         {{5, 1}, R_CNT}, {{6, 1}, R_FCT}});
  EXPECT_EQ(record->GetCountryCount() + record->GetProvinceCount() +
                record->GetOrganizationCount() + record->GetContactCount() +
                record->GetStreetCount() + record->GetLocalityCount(),
            0u);
}

TEST_F(HintParserWritingTest, ValidAndPatternFlagsFollowTheCombination) {
  struct Case {
    std::int32_t state;
    bool pattern;
    std::uint8_t valid;
  } cases[] = {{1, true, 1}, {2, false, 0}, {0, true, 1}};  // unrated: the reset value stays
  for (const Case& c : cases) {
    Write("A", Country::kDEU, {{{0, 1}, C_LO1}}, c.state, c.pattern);
    EXPECT_EQ(record->processingFlag1, c.valid) << c.state;
    EXPECT_EQ(record->processingFlag2, c.pattern ? 1 : 0) << c.state;
  }
}

}  // namespace
}  // namespace QV
