// The ZIP+4 detail records of record file 0: finding a ZIP+4, its record
// ids and texts, and parsing a record into the probe candidate and the range
// text; and the built-in unit corrections.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "base/MemoryRegion.h"
#include "usa/CassProcessor.h"
#include "usa/checks/BuiltInUnitCorrections.h"
#include "usa/checks/Zip4DetailRecords.h"
#include "support/TempFile.h"
#include "support/usa/Zip4RecordFileWriter.h"

namespace QV {
namespace {


// GetBuffer is not called for an empty string, and the explicit length keeps the copy independent
// of a terminating zero.
std::string Text(const ByteString& s) {
  return std::string(s.GetLength() != 0 ? s.GetBuffer() : "", s.GetLength());
}
std::string Text(const LazyByteString& s) { return Text(s.Get()); }

// The processor is built by hand inside the region, so the fixture must also destruct it by hand.
// The destructor body runs before the members are destroyed, which means the region still exists
// at that point.
class Zip4DetailTest : public ::testing::Test {
 protected:
  Zip4DetailTest() {
    p = CassProcessor::Construct(ZBRL::Allocate(&working, sizeof(CassProcessor)), &working, 1);
  }
  ~Zip4DetailTest() override { CassProcessor::Destruct({&working, p}); }

  // The bars keep the four positions visible when parts are empty: "|OAK||" is a bare name, and a
  // directional before the name cannot pass for one after it.
  std::string Street(const CassCandidate& c) {
    return Text(c.Parts.PreDirectional) + "|" + Text(c.Parts.StreetName) + "|" +
           Text(c.Parts.StreetSuffix) + "|" + Text(c.Parts.PostDirectional);
  }

  ZBRL::MemoryRegion working = ZBRL::MemoryRegion::ConstructFromHeap(8u << 20, "Context");
  CassProcessor* p = nullptr;
};

// Bars separate the fields of a record and underscores the parts within one. In the first row,
// "N_MAIN_ST_" gives the four street parts and "100_198_E" the low number, high number and parity;
// the unit designator and unit range follow, then "S" and "C005". The range text is put together
// as number range, the byte A7, route, then record type: "100-198", A7, "C005S".
TEST_F(Zip4DetailTest, RecordTextsParse) {
  const struct {
    const char* text;
    // Handed to the parser by the caller, not derived from the text. When true, the parser leaves
    // the street of the probe alone, which for this fresh probe means empty.
    bool poBox;
    const char* street;
    // Some literals are split after \xA7 because a hex escape takes in every hex digit that
    // follows: the C of "C005" or the B of "B001" would become part of it. "R001" needs no split,
    // as R is no hex digit.
    const char* range;
    bool both;
    const char* unitDesignator;
    const char* unitRange;
    const char* city;
    const char* county;
  } cases[] = {
      {"N_MAIN_ST_|100_198_E|STE|1_9_B|S|C005|x|SPRINGFIELD|SPFLD|Y|SPRINGFIELD|IL|SANGAMON",
       false, "N|MAIN|ST|", "100-198\xA7" "C005S", false, "STE", "1_9_B", "SPRINGFIELD",
       "SANGAMON"},
      // Equal ends give the number alone; parity B is both.
      {"OAK|12_12_B||||R001", false, "|OAK||", "12\xA7R001", true, "", "", "", ""},
      // Only a low number: the empty high differs from it.
      {"ELM|7", false, "|ELM||", "7-\xA7", false, "", "", "", ""},
      // Twelve fields leave the county empty; a box address keeps its street.
      {"PO BOX|1_99_B|||P|B001|x|SPRINGFIELD|SPFLD|Y|SPRINGFIELD|IL", true, "|||", "1-99\xA7" "B001P",
       true, "", "", "SPRINGFIELD", ""},
      // The empty record of id 0.
      {"", false, "|||", "\xA7", false, "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // New objects per row, so an expected empty field cannot be satisfied or spoiled by the row
    // before.
    CassCandidate probe(&working);
    Zip4Detail detail(&working);
    ParseZip4DetailRecord(ByteString(&working, c.text), probe, c.poBox, detail);
    EXPECT_EQ(Street(probe), c.street);
    EXPECT_EQ(Text(detail.rangeText), c.range);
    EXPECT_EQ(detail.bothParities, c.both);
    EXPECT_EQ(Text(detail.unitDesignator), c.unitDesignator);
    EXPECT_EQ(Text(detail.unitRange), c.unitRange);
    EXPECT_EQ(Text(probe.City), c.city);
    EXPECT_EQ(Text(probe.CountyName), c.county);
  }
}

// Counting from one, the ninth field is the locality variant, the tenth the name usage, the
// eleventh the last-line name, the twelfth the state and the thirteenth the county. The distinct
// values here reveal fields that get mixed up.
TEST_F(Zip4DetailTest, RecordFieldsGoToTheProbe) {
  CassCandidate probe(&working);
  Zip4Detail detail(&working);
  ParseZip4DetailRecord(
      ByteString(&working, "N_MAIN_ST_|1_9_O||||C001|x|SPRINGFIELD|SPFLD|N|CAPITAL CITY|IL|SANGAMON|more"),
      probe, false, detail);
  EXPECT_EQ(Text(probe.LocalityVariant), "SPFLD");
  EXPECT_EQ(Text(probe.NameUsage), "N");
  EXPECT_EQ(Text(probe.LocalityLastLine), "CAPITAL CITY");
  EXPECT_EQ(Text(probe.State), "IL");
  EXPECT_EQ(Text(probe.CountyName), "SANGAMON");  // text after the thirteenth field is ignored
}

// Lookup goes in steps: the ZIP+4 gives an entry, the entry its list of record ids, an index into
// that list an id, and the id the text. An entry of 0 means not found.
TEST_F(Zip4DetailTest, ZipPlusFourFindsItsRecords) {
  Testing::TempFiles temp;
  const std::vector<std::string> texts = {"N_MAIN_ST_|100_198_E||||C005", "OAK|5_5_B|||S|C002"};
  // 627011234 lists its record and id 0; the file declares no Latin-1
  // charset, yet the records are read as Latin-1.
  const std::string path =
      Testing::WriteZip4RecordFile(temp, {{"627011234", {texts[0], ""}}, {"627015678", {texts[1]}}});
  // The heap is declared before the reference and the file object that use it, so it is destroyed
  // after both.
  ZBRL::HeapManager heap(16 << 20, "Files");
  ZBRL::DatabaseFileRef ref(&heap);
  ZBRL::DatabaseFile::Open(ref, &heap, path.c_str(), false, false, 16, 1);
  AddressDatabaseFile file(&heap, ref.Get(), path.c_str(), 0, FormatVersionRange{2, 2816}, false,
                           false, false, 20u, "1;ENG");
  const auto B = [this](const char* s) { return ByteString(&working, s); };
  EXPECT_EQ(FindZip4Entry(file, nullptr, B("")), 0u);
  // The first nine digits are a listed ZIP+4, but an overlong key must not be found by its
  // beginning.
  EXPECT_EQ(FindZip4Entry(file, nullptr, B("6270112341234123412341234123412")), 0u);
  const std::uint32_t entry = FindZip4Entry(file, nullptr, B("627011234"));
  // Fatal on purpose, since the reads below need a real entry; the count is likewise asserted
  // before ids are taken by index.
  ASSERT_NE(entry, 0u);
  const RecordIds ids = ReadZip4Ids(file, nullptr, entry);
  ASSERT_EQ(ids.count, 2u);
  EXPECT_EQ(Text(ReadZip4DetailText(&working, file, nullptr, RecordIdAt(file, nullptr, ids, 0))),
            texts[0]);
  // Id 0 counts as a listed record but reads as an empty text, which the parser accepts as its
  // empty record.
  EXPECT_EQ(Text(ReadZip4DetailText(&working, file, nullptr, RecordIdAt(file, nullptr, ids, 1))),
            "");
  const RecordIds other = ReadZip4Ids(file, nullptr, FindZip4Entry(file, nullptr, B("627015678")));
  ASSERT_EQ(other.count, 1u);
  EXPECT_EQ(Text(ReadZip4DetailText(&working, file, nullptr, RecordIdAt(file, nullptr, other, 0))),
            texts[1]);
}

// A correction depends on ZIP code, add-on, route and delivery point together, and for some
// addresses on the primary number too. For 03748-3208, number 92 gives unit 1, while 93 or an
// empty number gives unit 2. The last row differs from the first just in its route, C003 for C005,
// and stays without a unit.
TEST_F(Zip4DetailTest, BuiltInUnitCorrections) {
  const struct {
    const char* zip;
    const char* addOn;
    const char* route;
    const char* point;
    const char* number;
    const char* designator;
    const char* unit;
  } cases[] = {
      {"10803", "3708", "C005", "52", "", "STE", "202"},
      {"03748", "3208", "R004", "19", "92", "#", "1"},
      {"03748", "3208", "R004", "19", "93", "#", "2"},
      {"03748", "3208", "R004", "19", "", "#", "2"},
      {"27828", "2135", "C003", "52", "", "#", "A"},
      {"10803", "3708", "C003", "52", "", "", ""},  // three of the four fields
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.zip) + " " + c.route + " " + c.number);
    CassCandidate& first = *p->Candidates[0];
    // The rows share one processor and its first candidate. Without this clearing, the last row
    // would still hold the "#" and "A" set by the row before it.
    first.UnitDesignator1.SetCString("");
    first.UnitNumber1.SetCString("");
    first.Zip.SetCString(c.zip);
    first.Zip4.SetCString(c.addOn);
    first.CarrierRoute.SetCString(c.route);
    first.DeliveryPoint.SetCString(c.point);
    first.PrimaryNumber.SetCString(c.number);
    ApplyBuiltInUnitCorrections(*p);
    EXPECT_EQ(Text(first.UnitDesignator1), c.designator);
    EXPECT_EQ(Text(first.UnitNumber1), c.unit);
  }
}

}  // namespace
}  // namespace QV
