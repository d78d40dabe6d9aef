// The address behind a conversion code: the ZIP+4 detail records of record
// file 0 give the one address whose range holds the code's delivery point,
// written into the request's first candidate with its return code.

#include <gtest/gtest.h>

#include <string>

#include "support/usa/Zip4RecordFileWriter.h"
#include "usa/CassProcessor.h"
#include "usa/checks/ConversionLookup.h"
#include "usa/matcher/UsReferenceFixture.h"

namespace QV {
namespace {

std::string Text(const ByteString& s) {
  return std::string(s.GetLength() != 0 ? s.GetBuffer() : "", s.GetLength());
}
std::string Text(const LazyByteString& s) { return Text(s.Get()); }

constexpr const char* kMain =
    "N_MAIN_ST_|100_198_E|||S|C005|x|SPRINGFIELD|SPFLD|Y|CAPITAL|IL|SANGAMON";

class AddressRewriteTest : public Testing::UsReferenceFixture {
 protected:
  void Write(const Testing::Zip4Records& records) {
    Testing::WriteZip4RecordFile(temp, records);
    Testing::UsReferenceWriter w;
    Open(w);
    ASSERT_EQ(manager.OpenCassAddressFile(Testing::Wide(temp.Root() + "/"), 0, true, false, false),
              0);
    lookup = std::make_unique<ConversionLookup>(&working, nullptr, manager.GetCassAddressFile(0));
    lookup->m_pProcessor = p;
    // The matched address before the conversion.
    p->RunFlags[kRunHasStreet] = 1;
    p->Standard.Zip.AssignCString("62702");
    p->Standard.PrimaryNumber.AssignCString("9");
    p->Standard.Parts.StreetName.SetCString("OLD");
    p->Standard.Parts.StreetSuffix.SetCString("RD");
    p->Parsed.Parts.StreetName.SetCString("OLD");
    p->Parsed.Parts.StreetSuffix.SetCString("RD");
    First().CarrierRoute.SetCString("R002");
    First().City.SetCString("OLDTOWN");
  }
  std::uint8_t Rewrite(const char* code) {
    return lookup->RewriteAddress(ByteString(&working, code), *matcher);
  }
  CassCandidate& First() { return *p->Candidates[0]; }
  std::string Street() {
    const UsAddressParts& s = First().Parts;
    return Text(s.WholeStreet);
  }
  std::string Status() {
    const UniString digits = p->ElementStatus.GetDigits2();
    std::string out;
    for (std::uint32_t i = 0; i < digits.GetUnitLength(); ++i) {
      out += static_cast<char>(digits.GetUnits()[i]);
    }
    return out;
  }

  std::unique_ptr<ConversionLookup> lookup;
};

TEST_F(AddressRewriteTest, OneRecordWithTheDeliveryPointGivesTheNewAddress) {
  Write({{"627011234", {kMain}}});
  ASSERT_EQ(Rewrite("62701123406"), 1);
  CassCandidate& c = First();
  EXPECT_EQ(Text(c.LacsLinkReturnCode), "A");
  EXPECT_EQ(Text(c.Zip), "62701");
  EXPECT_EQ(Text(c.Zip4), "1234");
  EXPECT_EQ(Text(c.DeliveryPoint), "06");
  EXPECT_EQ(Text(c.CarrierRoute), "C005");
  EXPECT_EQ(Text(c.PrimaryNumber), "106");
  EXPECT_EQ(Street(), "N MAIN ST");
  EXPECT_EQ(Text(c.City), "SPRINGFIELD");  // the city indicator is Y
  EXPECT_EQ(Text(c.State), "IL");
  EXPECT_EQ(Text(c.CountyName), "SANGAMON");
  EXPECT_EQ(c.MatchKind, 13u);
  // ZIP code, street and number changed; the add-on was not given.
  const std::string status = Status();
  EXPECT_EQ(status[0], '9');
  EXPECT_EQ(status[1], '0');
  EXPECT_EQ(status[6], '9');
  EXPECT_EQ(status[8], '9');
}

TEST_F(AddressRewriteTest, RetriedKeyGivesItsOwnReturnCode) {
  Write({{"627011234", {kMain}}});
  lookup->m_bRetried = 1;
  ASSERT_EQ(Rewrite("62701123406"), 1);
  EXPECT_EQ(Text(First().LacsLinkReturnCode), "92");
}

TEST_F(AddressRewriteTest, NoAcceptableRecordLeavesTheInputStreet) {
  // The delivery point 05 is odd; the range lists even numbers only.
  Write({{"627011234", {kMain}}});
  ASSERT_EQ(Rewrite("62701123405"), 1);
  CassCandidate& c = First();
  EXPECT_EQ(Text(c.LacsLinkReturnCode), "14");
  EXPECT_EQ(Text(c.PrimaryNumber), "9");
  EXPECT_EQ(Text(c.Parts.StreetName), "OLD");
  EXPECT_EQ(Text(c.DeliveryPoint), "");
  EXPECT_EQ(Text(c.City), "SPRINGFIELD");  // the last record's city, whatever the outcome
}

TEST_F(AddressRewriteTest, ZipPlusFourOutsideTheFileChangesNothing) {
  Write({{"627011234", {kMain}}});
  EXPECT_EQ(Rewrite("62701999906"), 0);
  EXPECT_EQ(Text(First().LacsLinkReturnCode), "");
  EXPECT_EQ(Text(First().City), "OLDTOWN");
}

TEST_F(AddressRewriteTest, EntryWithoutRecordsEmptiesTheCity) {
  Write({{"627011234", {}}});
  ASSERT_EQ(Rewrite("62701123406"), 1);
  EXPECT_EQ(Text(First().LacsLinkReturnCode), "14");
  EXPECT_EQ(Text(First().City), "");
}

TEST_F(AddressRewriteTest, UnitDecisions) {
  const struct {
    const char* unitRange;
    const char* code;
    const char* returnCode;
    const char* unit;
  } cases[] = {
      {"1_50_O", "62701123423", "A", "23"},
      // Parity fails and no bound has point 24: the record's one number
      // still makes the address, without a unit.
      {"1_50_O", "62701123424", "A", ""},
      {"1_50_B", "62701123405", "A", "5"},       // a leading zero is dropped
      {"A_C_B", "62701123475", "A", "C"},        // letter units from 73 on
      {"A_C_B", "62701123499", "A", ""},         // 99 is never a letter
      {"1_50_O", "62701123450", "A", "50"},      // even: the high bound's delivery point
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.unitRange) + " " + c.code);
    const std::string record =
        std::string("N_MAIN_ST_|100_199_B|APT|") + c.unitRange + "|H|C005|x|SPRINGFIELD|||SPFLD|IL";
    temp.Write("USA5C103.MD", "");
    Write({{"627011234", {record}}});
    ASSERT_EQ(Rewrite(c.code), 1);
    EXPECT_EQ(Text(First().LacsLinkReturnCode), c.returnCode);
    EXPECT_EQ(Text(First().UnitNumber1), c.unit);
    if (*c.unit != 0) {
      EXPECT_EQ(Text(First().UnitDesignator1), "APT");
    }
    manager.Destroy();
    manager.Construct(&objects, &preloadHeap, false);
    First().LacsLinkReturnCode.SetCString("");
    First().UnitNumber1.SetCString("");
    First().UnitDesignator1.SetCString("");
  }
}

TEST_F(AddressRewriteTest, PuertoRicoTakesTheUrbanization) {
  Write({{"009011234", {"CALLE_SOL__|100_198_E|||S|C001|x|SAN JUAN|SJ|Y|SAN JUAN|PR|SAN JUAN"}}});
  p->Standard.Urbanization.AssignCString("URB ROYAL");
  ASSERT_EQ(Rewrite("00901123406"), 1);
  EXPECT_EQ(Text(First().Urbanization), "URB ROYAL");
  EXPECT_EQ(Text(First().State), "PR");
}

}  // namespace
}  // namespace QV
