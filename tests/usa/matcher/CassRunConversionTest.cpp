// A certified CASS run whose address the conversion data replace: the
// converted address closes the run, and when the input's ZIP code is of the
// kind that makes the ZIP+4 part of the address (a unique ZIP code), the
// input held a ZIP+4 and the conversion moved the address to another ZIP
// code, the input's own ZIP+4 is checked again and, found, taken back.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "refdata/ContextCache.h"
#include "support/usa/CassFileSetWriter.h"
#include "support/usa/ConversionDataWriter.h"
#include "usa/CassProcessor.h"
#include "usa/EmbeddedTables.h"
#include "usa/matcher/UsReferenceFixture.h"

namespace QV {
namespace {

using Testing::S;

// The new address of the rural-route address "RR 2 5" (no box word) in
// 62702: 106 N MAIN ST, its ZIP+4 record.
constexpr const char* kNewAddress =
    "N_MAIN_ST_|100_198_E|||S|C005|x|SPRINGFIELD|SPFLD|Y|CAPITAL|IL|SANGAMON";

class CassRunConversionTest : public Testing::UsReferenceFixture {
 protected:
  // The reference data (rural route 2 in ZIP code 62702 of `zipKind`, the
  // ZIP+4 62702-5678 listed as a unique ZIP+4 of route R005), the CASS
  // files, and the conversion of "RR 2 5" in 62702 into the address of
  // `code`.
  void Write(std::uint32_t zipKind, const char* code) {
    Testing::UsReferenceWriter w;
    w.zipKinds["62702"] = zipKind;
    w.AddAddresses({
        {"62702", "SPRINGFIELD", "IL", "", "RR 2", "", "", "1~99", 1234, 1234, 'R', "R002"},
    });
    w.AddZip("UNQ627025678", {25005, 0, 0, 0});
    // A record under the ZIP code alone: taken only by a recheck that ran
    // without an input ZIP+4.
    w.AddZip("UNQ62702", {25005, 0, 0, 0});
    Testing::WriteCassFileSet(temp, Testing::CassStreetKeyLine("00000", "", "-", "", ""), {},
                              {{"USA5C111.MD", ByteVectorOf(Testing::CassStreetKeyLine(
                                                   "62702", "", "RR 2", "", ""))}});
    const std::string zip4 = std::string(code).substr(0, 9);
    Testing::WriteConversionData(temp, "62702RR 2 BOX 5", code, {{zip4, {kNewAddress}}});
    Open(w);
    ASSERT_EQ(manager.OpenCassAddressFile(Testing::Wide(temp.Root() + "/"), 0, true, false, false),
              0);
    tables = std::make_unique<EmbeddedTables>(&objects);
    tables->databasePath.AssignCString((temp.Root() + "/").c_str());
    std::int32_t cells[8];
    tables->AttachUsViews(&objects, &manager, nullptr, 1, false, true, cells);
    handle = tables.get();
  }
  static Testing::ByteVector ByteVectorOf(const std::string& s) {
    return Testing::ByteVector(s.begin(), s.end());
  }
  void RunIt(const char* lastLine) {
    p->CertifiedMode = 1;
    p->Input.DeliveryLine.AssignCString("RR 2 5");
    p->Input.LastLine.AssignCString(lastLine);
    ContextCache cache(&working, kCacheSizeNone, tables.get());
    RunCassInResultRegion(&working, &manager, &cache, &handle, *p);
  }

  std::unique_ptr<EmbeddedTables> tables;
  const EmbeddedTables* handle = nullptr;
};

TEST_F(CassRunConversionTest, InputZipPlusFourIsCheckedAgainOnlyAfterAMoveToAnotherZip) {
  const struct {
    const char* what;
    std::uint32_t zipKind;  // 3: the unique ZIP code
    const char* lastLine;
    const char* code;       // the conversion code of the new address
    bool rechecked;
  } cases[] = {
      {"moved out of a unique ZIP code", 3, "SPRINGFIELD IL 62702-5678", "62701123406", true},
      {"an ordinary ZIP code", 1, "SPRINGFIELD IL 62702-5678", "62701123406", false},
      {"no ZIP+4 in the input", 3, "SPRINGFIELD IL 62702", "62701123406", false},
      {"converted within the ZIP code", 3, "SPRINGFIELD IL 62702-5678", "62702123406", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write(c.zipKind, c.code);
    RunIt(c.lastLine);
    const CassCandidate& w = *p->Candidates[0];
    EXPECT_EQ(p->StepCode, 186);
    // The conversion applied in every case: the new street and number.
    EXPECT_EQ(S(w.LacsLinkReturnCode), "A");
    EXPECT_EQ(S(w.PrimaryNumber), "106");
    EXPECT_EQ(S(w.Parts.WholeStreet), "N MAIN ST");
    if (c.rechecked) {
      // The input's ZIP+4 with the route of its unique-ZIP record.
      EXPECT_EQ(S(w.Zip), "62702");
      EXPECT_EQ(S(w.Zip4), "5678");
      EXPECT_EQ(S(w.CarrierRoute), "R005");
    } else {
      // The converted address's ZIP code and route; the delivery-point
      // check may withdraw its add-on, never for the input's.
      EXPECT_EQ(S(w.Zip), std::string(c.code).substr(0, 5));
      EXPECT_NE(S(w.Zip4), "5678");
      EXPECT_EQ(S(w.CarrierRoute), "C005");
    }
    // A fresh request and database for the next case.
    CassProcessor::Destruct({&working, p});
    void* storage = ZBRL::Allocate(&working, sizeof(CassProcessor));
    p = CassProcessor::Construct(storage, &working, 1);
    tables.reset();
    matcher.reset();
    manager.Destroy();
    manager.Construct(&objects, &preloadHeap, false);
  }
}

}  // namespace
}  // namespace QV
