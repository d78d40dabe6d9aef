// Rural roads named by a class and a number (RANGE RD 232, COUNTY RD 10,
// FM 1960, RANCH ROAD 620, COUNTY ROAD 12) through the C interface in
// BATCH, over small Canadian and US files that hold them as the
// demonstration writer does. The number is the road's name: the result
// writes it in the street, the house number stays the Number, and no unit
// is made of the road's number; a unit typed after the road stays a unit.
// The road's own spelling verifies at the highest grade (V4); a written-out
// or shortened type or class word verifies through its standard form (V3),
// as BANK STREET does for BANK ST.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/CountryFileBatchFixture.h"
#include "support/refdb/CanadianReference.h"
#include "support/usa/UsReferenceWriter.h"

namespace QV {
namespace {

using Testing::Extended;

// The Canadian file: RANGE RD 232 (civic numbers 52000 to 52999) in
// SHERWOOD PARK AB T8B 1A1 and COUNTY RD 10 (1 to 999) in ANGUS ON
// L0M 1A0. A road is one name with no type word of its own (the type RD
// gives its code the type number), listed under every spelling of its
// words that the Canadian processor takes for the same words: RANGE, RGE
// and RG; RD and ROAD.
Testing::ByteVector CanadianRoads() {
  Testing::ReferenceDataWriter w;
  Testing::SetCanadianSettings(w, 0);
  // No unit data: the candidate score leaves units out.
  w.settings.matchOptionFlags &= ~0x200u;
  Testing::CanadianPostalLayout postal(w);
  struct Road {
    const char* municipality;
    const char* province;  // the province's part of an item
    const char* code;
    const char* name;
    const char* range;
    std::vector<const char*> keys;  // the first is the name's own
  };
  const Road roads[] = {
      {"SHERWOOD PARK", "_ALBERTA__AB|_ALTA__", "T8B1A1", "RANGE RD 232", "52000~52999|",
       {"RANGERD232", "RANGEROAD232", "RGERD232", "RGEROAD232", "RGRD232", "RGROAD232"}},
      {"ANGUS", "_ONTARIO__ON|_ONT__", "L0M1A0", "COUNTY RD 10", "1~999|",
       {"COUNTYRD10", "COUNTYROAD10"}},
  };
  for (const Road& r : roads) {
    const std::string area = std::string("_") + r.municipality + "__|" + r.province;
    const std::uint32_t locality = w.AddLookupString(0, area + "\xA4L11111|P11111|A14111");
    const std::uint32_t code = w.AddLookupString(2, std::string(r.code) + "\xA4" "001");
    const std::uint32_t road =
        w.AddLookupString(0, std::string("__") + r.name + "__|" + area + "\xA4S105|L11111|P11111|A14111");
    const std::uint32_t record = w.AddReferenceRecord({code}, {locality}, r.range);
    std::string key;
    for (const char c : std::string(r.municipality)) {
      if (c != ' ') key += c;
    }
    postal.Add(locality, key, r.code, code, r.keys[0], road, record);
    for (std::size_t k = 1; k < r.keys.size(); ++k) {
      postal.AddSegmentKey(locality, r.code, r.keys[k], road, record);
    }
  }
  postal.Finish();
  return w.Build();
}

// The US CASS file: the roads as the Postal Service names them, the class,
// type and number in the street name, no suffix.
Testing::ByteVector UsRoads() {
  Testing::UsReferenceWriter w;
  w.AddAddresses({
      {"77338", "HUMBLE", "TX", "", "FM 1960", "", "", "8000+9999", 2601, 2601, 'S', "C180"},
      {"78734", "AUSTIN", "TX", "", "RANCH ROAD 620", "", "", "3000+5999", 3601, 3601, 'S', "C190"},
      {"79701", "MIDLAND", "TX", "", "COUNTY ROAD 12", "", "", "100+999", 1201, 1201, 'S', "C200"},
      {"44805", "ASHLAND", "OH", "", "TOWNSHIP ROAD 12", "", "", "1+299", 1301, 1301, 'S', "C210"},
  });
  return w.Build();
}

struct Case {
  std::vector<const char*> lines;
  const char* status;
  const char* street;
  const char* number;
  const char* subBuilding;
  const char* postalCode;
};

class NumberedRoadBatchTest : public Testing::CountryFileBatchFixture {
 protected:
  void Check(const char* iso3, const Testing::ByteVector& file, const Case& c) {
    std::string input;
    for (const char* line : c.lines) input += (input.empty() ? "" : ", ") + std::string(line);
    StartWithFile(iso3, file);
    ProcessLines(iso3, c.lines);
    EXPECT_EQ(status, 0) << Extended(ao) << " " << input;
    ASSERT_GE(count, 1u) << input << " " << summary;
    EXPECT_EQ(Result("ProcessStatus"), c.status) << input << " " << summary;
    EXPECT_EQ(Element("Street"), c.street) << input;
    EXPECT_EQ(Element("Number"), c.number) << input;
    EXPECT_EQ(Element("SubBuilding"), c.subBuilding) << input;
    EXPECT_EQ(Element("PostalCode"), c.postalCode) << input;
  }
};

TEST_F(NumberedRoadBatchTest, CanadianRoadIsVerifiedWithItsNumber) {
  const Testing::ByteVector file = CanadianRoads();
  const Case cases[] = {
      {{"52022 Range Rd 232", "Sherwood Park", "AB T8B 1A1"}, "V4", "RANGE RD 232", "52022", "", "T8B 1A1"},
      {{"52022 RANGE RD 232", "SHERWOOD PARK AB"}, "V4", "RANGE RD 232", "52022", "", "T8B 1A1"},
      {{"52022 Range Road 232", "Sherwood Park", "AB T8B 1A1"}, "V3", "RANGE RD 232", "52022", "", "T8B 1A1"},
      // The range and road words both shortened: the same road.
      {{"52022 Rge Rd 232", "Sherwood Park", "AB T8B 1A1"}, "V3", "RANGE RD 232", "52022", "", "T8B 1A1"},
      {{"52022 Rge Rd 232", "Sherwood Park", "AB"}, "V3", "RANGE RD 232", "52022", "", "T8B 1A1"},
      {{"10 County Rd 10", "Angus", "ON L0M 1A0"}, "V4", "COUNTY RD 10", "10", "", "L0M 1A0"},
      {{"10 County Road 10", "Angus", "ON"}, "V3", "COUNTY RD 10", "10", "", "L0M 1A0"},
  };
  for (const Case& c : cases) Check("CAN", file, c);
}

TEST_F(NumberedRoadBatchTest, UsRoadIsVerifiedWithItsNumber) {
  const Testing::ByteVector file = UsRoads();
  const Case cases[] = {
      {{"9000 FM 1960", "Humble, TX 77338"}, "V4", "FM 1960", "9000", "", "77338-2601"},
      {{"4000 Ranch Road 620", "Austin, TX 78734"}, "V4", "RANCH ROAD 620", "4000", "", "78734-3601"},
      {{"300 County Road 12", "Midland, TX 79701"}, "V4", "COUNTY ROAD 12", "300", "", "79701-1201"},
      {{"12 Township Road 12", "Ashland, OH 44805"}, "V4", "TOWNSHIP ROAD 12", "12", "", "44805-1301"},
      // A unit after the road is the unit, the road keeps its number.
      {{"300 County Road 12 Apt 4", "Midland, TX 79701"},
       "V4", "COUNTY ROAD 12", "300", "APT 4", "79701-1201"},
      // The short forms of COUNTY ROAD: matched through the road's standard
      // spelling, which is the file's.
      {{"300 County Rd 12", "Midland, TX 79701"}, "V3", "COUNTY ROAD 12", "300", "", "79701-1201"},
      {{"300 CR 12", "Midland, TX 79701"}, "V3", "COUNTY ROAD 12", "300", "", "79701-1201"},
  };
  for (const Case& c : cases) Check("USA", file, c);
}

// A road the file lacks under a ZIP code it holds: the result keeps the
// road's number in the street (the ZIP-level answer of a street the file
// lacks, as for any other street), and the joined number is never taken
// for another road's: TOWNSHIP ROAD 77 is not corrected to TOWNSHIP ROAD 12.
TEST_F(NumberedRoadBatchTest, UsRoadTheFileLacksKeepsItsNumber) {
  const Testing::ByteVector file = UsRoads();
  const Case cases[] = {
      {{"4000 Ranch Road 999", "Austin, TX 78734"}, "I2", "RANCH ROAD 999", "4000", "", "78734"},
      {{"9000 Farm to Market Road 1960", "Humble, TX 77338"},
       "I2", "FARM TO MARKET ROAD 1960", "9000", "", "77338"},
  };
  for (const Case& c : cases) Check("USA", file, c);
  StartWithFile("USA", file);
  ProcessLines("USA", {"12 Township Road 77", "Ashland, OH 44805"});
  EXPECT_EQ(Result("ProcessStatus"), "I2") << summary;
  EXPECT_NE(Element("Street"), "TOWNSHIP ROAD 12");
}

}  // namespace
}  // namespace QV
