// Tests of the candidate check loop: candidates whose scan finds nothing
// are skipped, a failed check puts the position back, a passing one keeps
// it, and a multi-line flag without a handler fails every candidate.

#include "cjk/checks/CandidateCheckLoop.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseContext.h"
#include "support/cjk/TokenListBuilder.h"

namespace QV {
namespace {

// Candidates with a scripted scan: found or not, and how far the scan moves
// the position.
class ScriptedCandidates final : public CandidateStrategy {
 public:
  struct Entry {
    std::int32_t tokenClass;
    bool found;
  };
  explicit ScriptedCandidates(std::vector<Entry> entries) : m_entries(std::move(entries)) {}
  std::int32_t CandidateCount() const override { return static_cast<std::int32_t>(m_entries.size()); }
  StrategyCandidate CandidateAt(std::int32_t k) const override {
    return StrategyCandidate{m_entries[static_cast<std::size_t>(k)].tokenClass, k};
  }
  void SetCurrentCandidate(const StrategyCandidate& candidate) override { m_current = candidate.value; }
  void RunCurrentCandidate(MachineRecord& record) override {
    ++scans;
    if (m_entries[static_cast<std::size_t>(m_current)].found) {
      record.Position += 5;
      record.nextEvent = 2;
    } else {
      record.nextEvent = 3;
    }
  }
  int scans = 0;

 private:
  std::vector<Entry> m_entries;
  std::int32_t m_current = -1;
};

class CandidateCheckLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    results.AddItem();
    context.SetWorkItemList(&results);
    MatchInfo info = Testing::Span(0, 2, -1, 3);
    Testing::AddToken(tokens, TOKEN_CLASS_CNTR, "香港", info);
    record.Position = 1;
  }
  void TearDown() override {
    tokens.Clear();
    results.Destroy();
    record.Destroy();
    EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked";
  }

  ZBRL::HeapManager heap{1u << 22, "Candidate loop"};
  ParseItemList tokens{&heap, &heap};
  WorkItemList results{&heap};
  MachineRecord record{&heap, &tokens, &heap};
  ParseContext context{&heap, &heap, 93};
};

TEST_F(CandidateCheckLoopTest, NoCandidatePassesWithoutAFoundToken) {
  ScriptedCandidates none({});
  EXPECT_FALSE(CheckAllCandidates(context, none, record));
  EXPECT_EQ(record.nextEvent, 3);
  ScriptedCandidates notFound({{TOKEN_CLASS_CNTR, false}});
  record.PreviousPosition = 7;
  EXPECT_FALSE(CheckAllCandidates(context, notFound, record));
  EXPECT_EQ(record.nextEvent, 3);
  EXPECT_EQ(record.Position, 1);
  EXPECT_EQ(record.PreviousPosition, 7);  // skipped: nothing restored
  EXPECT_EQ(record.commandId, kStrategyEventNone);
}

TEST_F(CandidateCheckLoopTest, FailedChecksPutThePositionBackPassingOnesKeepIt) {
  // LO: the locality check fails (no LO token); CNTR: the country check
  // passes.
  ScriptedCandidates candidates({{TOKEN_CLASS_LO, true}, {TOKEN_CLASS_CNTR, true}});
  record.thirdEvent = 40;
  EXPECT_TRUE(CheckAllCandidates(context, candidates, record));
  EXPECT_EQ(candidates.scans, 2);
  EXPECT_EQ(record.nextEvent, 2);
  EXPECT_EQ(record.commandId, 37);  // CHECK_CNTR_CMD
  EXPECT_EQ(record.thirdEvent, kStrategyEventNone);
  EXPECT_EQ(record.Position, 6);    // back to 1 after LO, then the CNTR scan's 1 + 5
  EXPECT_EQ(tokens.TokenAt(0).GetAssignedClass(), TOKEN_CLASS_CNTR);
}

TEST_F(CandidateCheckLoopTest, AnUnknownMultiLineFlagFailsEveryCandidate) {
  ScriptedCandidates candidates({{TOKEN_CLASS_CNTR, true}, {TOKEN_CLASS_CNTR, true}});
  record.romanisedDispatch = 2;
  EXPECT_FALSE(CheckAllCandidates(context, candidates, record));
  EXPECT_EQ(record.nextEvent, 3);
  EXPECT_EQ(record.Position, 1);
  EXPECT_EQ(record.PreviousPosition, 6);  // the position the last scan reached
  EXPECT_EQ(tokens.TokenAt(0).GetAssignedClass(), 0);
}

}  // namespace
}  // namespace QV
