// The CASS run of one request over written US reference data and the
// built-in US tables: outcome codes, the depth gate, the result region and
// the hand-back of a nested run's best candidates.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "usa/CassProcessor.h"
#include "usa/CassResultWriter.h"
#include "usa/EmbeddedTables.h"
#include "usa/matcher/UsReferenceFixture.h"

namespace QV {
namespace {

using Testing::UsReferenceWriter;

std::string S(const LazyByteString& f) {
  const ByteString& s = f.Get();
  return s.GetLength() == 0 ? std::string() : std::string(s.GetBuffer(), s.GetLength());
}

class CassRunTest : public Testing::UsReferenceFixture {
 protected:
  void SetUp() override {
    tables = std::make_unique<EmbeddedTables>(&objects);
    ASSERT_EQ(tables->status, 0);
    handle = tables.get();
  }
  void WriteSpringfield() {
    w.AddAddresses({
        {"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "101~199", 1234, 1234, 'S', "C001"},
        {"62701", "SPRINGFIELD", "IL", "", "OAK", "AVE", "", "1~99", 4000, 4099, 'S', "C003"},
    });
    Open(w);
  }
  void Input(const char* line, const char* lastLine) {
    p->Input.DeliveryLine.AssignCString(line);
    p->Input.LastLine.AssignCString(lastLine);
  }
  void RunIt() { RunCassInResultRegion(&working, &manager, nullptr, &handle, *p); }
  // Runs the address and gives the process status of its first result; the
  // number positions of the result status must not read "3" (unmatched).
  std::string RunAndCode(const char* line, const char* lastLine) {
    Input(line, lastLine);
    RunIt();
    EXPECT_EQ(S(p->Candidates[0]->Zip4), "1234");
    char digits[21] = {};
    WriteElementResultStatus(&working, *p, 0, true, digits);
    EXPECT_NE(digits[8], '3') << digits;
    EXPECT_NE(digits[9], '3') << digits;
    char code[3] = {};
    WriteProcessStatus(&working, *p, 0, true, code, digits);
    return code;
  }

  UsReferenceWriter w;
  std::unique_ptr<EmbeddedTables> tables;
  const EmbeddedTables* handle = nullptr;
};

TEST_F(CassRunTest, BatchStreetAddress) {
  WriteSpringfield();
  Input("123 MAIN ST", "SPRINGFIELD IL 62701");
  RunIt();
  const CassCandidate& c = *p->Candidates[0];
  EXPECT_EQ(S(c.Zip), "62701");
  EXPECT_EQ(S(c.Zip4), "1234");
  EXPECT_EQ(S(c.CarrierRoute), "C001");
  EXPECT_EQ(S(c.RecordType), "S");
  EXPECT_EQ(S(c.City), "SPRINGFIELD");
  EXPECT_EQ(S(c.State), "IL");
  EXPECT_EQ(p->StepCode, 90);
  EXPECT_EQ(p->ResultCount, 1u);
  EXPECT_EQ(p->RunDepth, 1u);
}

// A correct address whose number lies in the street's range is validated:
// the number's match reaches the result written, so neither the result
// status of the number positions nor the process status speak of a number
// left unmatched.
TEST_F(CassRunTest, CorrectStreetAddressIsValidatedInBatch) {
  WriteSpringfield();
  EXPECT_EQ(RunAndCode("123 MAIN ST", "SPRINGFIELD IL 62701"), "V4");
}

TEST_F(CassRunTest, CorrectStreetAddressIsValidatedInInteractive) {
  WriteSpringfield();
  p->InteractiveMode = 1;
  EXPECT_EQ(RunAndCode("123 MAIN ST", "SPRINGFIELD IL 62701"), "V4");
}

// A post-directional spelt out is the record's directional: the address
// validates as with the letters written.
TEST_F(CassRunTest, SpeltOutPostDirectionalIsValidated) {
  w.AddAddresses({{"30303", "ATLANTA", "GA", "", "PEACHTREE", "ST", "NE", "101~299", 1801, 1801,
                   'S', "C001"}});
  Open(w);
  for (const char* line : {"191 PEACHTREE ST NE", "191 PEACHTREE STREET NORTHEAST"}) {
    SCOPED_TRACE(line);
    CassProcessor::Destruct({&working, p});
    p = CassProcessor::Construct(ZBRL::Allocate(&working, sizeof(CassProcessor)), &working, 1);
    Input(line, "ATLANTA GA 30303");
    RunIt();
    EXPECT_EQ(S(p->Candidates[0]->Zip4), "1801");
    char digits[21] = {};
    WriteElementResultStatus(&working, *p, 0, true, digits);
    char code[3] = {};
    WriteProcessStatus(&working, *p, 0, true, code, digits);
    EXPECT_EQ(code[0], 'V') << code;
  }
}

TEST_F(CassRunTest, NoLastLine) {
  WriteSpringfield();
  Input("123 MAIN ST", "");
  RunIt();
  EXPECT_EQ(p->StepCode, 185);  // no city and no ZIP code
  EXPECT_EQ(p->Candidates[0]->Zip4.Get().GetLength(), 0u);
}

TEST_F(CassRunTest, DepthGate) {
  WriteSpringfield();
  p->RunDepth = 2;  // a third nested entry
  Input("123 MAIN ST", "SPRINGFIELD IL 62701");
  RunIt();
  EXPECT_EQ(p->StepCode, 90);
  EXPECT_EQ(p->Candidates[0]->Zip4.Get().GetLength(), 0u);
  EXPECT_EQ(p->RunDepth, 2u);
}

TEST_F(CassRunTest, TheResultRegionNeedsTenMegabytes) {
  WriteSpringfield();
  Input("123 MAIN ST", "SPRINGFIELD IL 62701");
  ZBRL::MemoryRegion small = ZBRL::MemoryRegion::ConstructFromHeap(10u << 20, "Small");
  EXPECT_THROW(RunCassInResultRegion(&small, &manager, nullptr, &handle, *p),
               ZBRL::Exception::OutOfMemoryException);
  EXPECT_EQ(p->StepCode, 0);
}

TEST_F(CassRunTest, OnlyTheCandidatesThatTieWithTheBestAreHandedBack) {
  WriteSpringfield();
  CassMatcher inner(&working, &region, &manager, nullptr, nullptr);
  CassMatcher outer(&working, &region, &manager, nullptr, nullptr);
  CassMatcher::CopyBestCandidatesTo(inner, outer);
  EXPECT_EQ(outer.CandidateCount(), 0u);
  for (std::uint32_t score : {700u, 700u, 650u, 700u}) {
    ASSERT_TRUE(inner.AddCandidate());
    inner.LastCandidate().RankScore = score;
    inner.LastCandidate().Zip.SetCString("62701");
  }
  CassMatcher::CopyBestCandidatesTo(inner, outer);
  ASSERT_EQ(outer.CandidateCount(), 2u);
  EXPECT_EQ(outer.Candidate(1).RankScore, 700u);
  EXPECT_EQ(S(outer.Candidate(1).Zip), "62701");
}

}  // namespace
}  // namespace QV
