// The starting footnotes of a request's candidate from the run's outcome
// code and what the input lacks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/MemoryRegion.h"
#include "usa/CassProcessor.h"
#include "usa/checks/CandidateFootnoteReset.h"

namespace QV {
namespace {

// Checks how a request's first candidate gets its starting DPV footnotes and confirmation code
// from the processor's step code, parsed input and run flags. The fixture builds a processor in a
// memory region, the tests set its state by hand, and SetCandidateCodes then writes to the
// candidate. The processor lives in that region, so it is destructed in the fixture's destructor
// body, before the region member goes away.
class CandidateFootnoteResetTest : public ::testing::Test {
 protected:
  CandidateFootnoteResetTest() {
    p = CassProcessor::Construct(ZBRL::Allocate(&working, sizeof(CassProcessor)), &working, 1);
  }
  ~CandidateFootnoteResetTest() override { CassProcessor::Destruct({&working, p}); }
  CassCandidate& C() { return *p->Candidates[0]; }
  static std::string T(const LazyByteString& f) {
    return std::string(f.Get().GetBuffer(), f.Get().GetLength());
  }

  ZBRL::MemoryRegion working = ZBRL::MemoryRegion::ConstructFromHeap(8u << 20, "Context");
  CassProcessor* p = nullptr;
};

// The step code can outweigh the input: with everything empty, 159 gives M1 but 100 gives no
// second footnote. Under 100, a street without a number gives M1 unless its first word has two
// characters, and flag 2, 3 or 5 without number, street or box gives P1.
TEST_F(CandidateFootnoteResetTest, FootnotesFromOutcomeAndInput) {
  struct Case {
    std::int32_t step;
    const char* number;
    const char* street;
    int flag;  // parse flag set (0: none)
    const char* box;
    std::vector<std::string> notes;
    int code;
  } const cases[] = {
      {192, "12", "MAIN ST", 5, "", {"AA", "U1", ""}, 4},
      {158, "12", "", 0, "", {"A1", "M1", ""}, 0},
      {159, "", "", 0, "", {"A1", "M1", ""}, 0},
      {100, "12", "", 5, "", {"A1", "", ""}, 0},
      {100, "", "MAIN ST", 0, "", {"A1", "M1", ""}, 0},
      {100, "", "CR 12", 0, "", {"A1", "", ""}, 0},  // a two-character first word
      {100, "", "", 5, "", {"A1", "P1", ""}, 0},
      {100, "", "", 2, "", {"A1", "P1", ""}, 0},
      {100, "", "", 3, "", {"A1", "P1", ""}, 0},
      {100, "", "", 5, "7", {"A1", "", ""}, 0},
      {100, "", "", 0, "", {"A1", "", ""}, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.step) + " " + k.number + "/" + k.street + "/" +
                 std::to_string(k.flag) + "/" + k.box);
    p->StepCode = k.step;
    p->Parsed.PrimaryNumber.AssignCString(k.number);
    p->Parsed.Parts.StreetName.SetCString(k.street);
    // Clears the other two flags as well, because the processor keeps its state between cases.
    for (int f : {2, 3, 5}) p->RunFlags[f] = f == k.flag;
    p->Parsed.DualBoxNumber.AssignCString(k.box);
    // Stale values go in first, so the checks prove a real reset and not just untouched defaults.
    C().DpvFootnote3.SetCString("RR");
    C().DpvCmra = 1;
    C().Dsf2NoStats = 0;
    C().DpvConfirmation = 3;
    SetCandidateCodes(*p, true, 0);
    EXPECT_EQ((std::vector<std::string>{T(C().DpvFootnote1), T(C().DpvFootnote2),
                                        T(C().DpvFootnote3)}),
              k.notes);
    EXPECT_EQ(C().DpvConfirmation, k.code);
    EXPECT_EQ(C().DpvCmra, -1);
    EXPECT_EQ(C().Dsf2NoStats, -1);
  }
}

// Step 192 with the flag set would give U1 and code 4, so BB and 3 surviving shows that nothing
// was written.
TEST_F(CandidateFootnoteResetTest, ClearedRequestFlagTouchesNothing) {
  p->StepCode = 192;
  C().DpvFootnote1.SetCString("AA");
  C().DpvFootnote2.SetCString("BB");
  C().DpvConfirmation = 3;
  SetCandidateCodes(*p, false, 0);
  EXPECT_EQ(T(C().DpvFootnote2), "BB");
  EXPECT_EQ(C().DpvConfirmation, 3);
}

}  // namespace
}  // namespace QV
