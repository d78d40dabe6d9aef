// Tests of a CJK processor's machine: construction values, the routing of
// every command id to its handler and target, handlers that pass the record
// on unchanged, and building and tearing down without leaving anything
// allocated.

#include "cjk/machine/CjkMachine.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "cjk/machine/CjkProcessor.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::U;

class CjkMachineTest : public ::testing::Test {
 protected:
  ZBRL::HeapManager longLived{1u << 22, "Machine parts"};
  ZBRL::HeapManager perCall{1u << 22, "Address object"};
};

TEST_F(CjkMachineTest, ConstructionValues) {
  CjkMachine m(&longLived, &perCall, 110);
  EXPECT_EQ(m.country, 110);
  EXPECT_EQ(m.strategyType, 0);
  EXPECT_EQ(m.notParseMode, 0);
  EXPECT_EQ(m.startWithStrategy, 0);
  EXPECT_EQ(m.nativeScript, 1);
  EXPECT_EQ(m.preferredScript, 1);
  EXPECT_EQ(m.workItems.Count(), 0u);
  EXPECT_EQ(m.parseContext.GetCountry(), 110);
  EXPECT_EQ(m.record.parseItems, &m.parseItems);
  EXPECT_EQ(m.record.commandId, 91);
  EXPECT_EQ(m.record.nextEvent, 91);
  EXPECT_EQ(m.record.nativeScript, 1);
  EXPECT_EQ(m.machine.GetRegistry(), &m.registry);
  // Three machines: the main one with the line strategy, the evaluation
  // runner's and the line runner's (start state only).
  EXPECT_EQ(m.machine.StateCount(), 32u);
  EXPECT_EQ(m.evaluationRunner.Machine().StateCount(), 5u);
  EXPECT_EQ(m.lineRunner.Machine().StateCount(), 0u);
  EXPECT_TRUE(m.machine.IsRestartEvent(1));
  EXPECT_TRUE(m.lineRunner.Machine().IsRestartEvent(1));
  // The vocabulary is in the registry's first tables.
  EXPECT_EQ(m.registry.EventTable().GetTable()->GetEntryCount(), 14u);
  EXPECT_EQ(m.registry.CommandNameTable().GetTable()->GetEntryCount(), 70u);
  EXPECT_EQ(m.registry.CommandIdTable().GetTable()->GetEntryCount(), 70u);
}

TEST_F(CjkMachineTest, EveryCommandIdReachesItsHandlerAndTarget) {
  CjkMachine m(&longLived, &perCall, 42);
  for (StrategyEventId id = 16; id <= 90; ++id) {
    const CommandBinding& binding = m.registry.FindCommandById(id);
    const CommandHandler* expected = nullptr;
    if ((id >= 16 && id <= 30) || id == 80) {
      expected = &m.scanHandler;
    } else if (id == 31 || id == 32 || (id >= 37 && id <= 78) || id == 81) {
      expected = &m.checkHandler;
    } else if (id == 33) {
      expected = &m.lineCheckHandler;
    } else if (id == 82) {
      expected = &m.parseStrategyHandler;
    } else if (id == 79 || (id >= 83 && id <= 88)) {
      expected = &m.tokenStrategyHandler;
    }
    EXPECT_EQ(binding.handler, expected) << id;  // 34-36, 89, 90: no handler
    EXPECT_EQ(binding.id, expected != nullptr ? id : 91) << id;
  }
  EXPECT_EQ(m.scanHandler.GetTarget(), &m.scanners);
  EXPECT_EQ(m.checkHandler.GetTarget(), &m.parseContext);
  EXPECT_EQ(m.lineCheckHandler.GetTarget(), &m.lineRunner);
  EXPECT_EQ(m.parseStrategyHandler.GetTarget(), &m.evaluationRunner);
  EXPECT_EQ(m.tokenStrategyHandler.GetTarget(), &m.tokenEngine);
}

// A receiver that remembers the record it was given and answers its
// command id.
struct RecordingTarget {
  MachineRecord* seen = nullptr;
  static std::int32_t Execute(RecordingTarget& target, MachineRecord& record) {
    target.seen = &record;
    return record.commandId;
  }
};

TEST_F(CjkMachineTest, HandlerPassesTheRecordOnAndAnswersTheTargetsResult) {
  RecordingTarget target;
  TargetCommandHandler<RecordingTarget, RecordingTarget::Execute> handler(&target);
  MachineRecord record(&longLived, nullptr, &perCall);
  record.commandId = 82;
  EXPECT_EQ(handler.Execute(&record), 82);
  EXPECT_EQ(target.seen, &record);
  EXPECT_EQ(record.commandId, 82);
  EXPECT_EQ(record.nextEvent, 91);

  TargetCommandHandler<RecordingTarget, RecordingTarget::Execute> unbound;
  EXPECT_EQ(unbound.Execute(&record), 0);
}

TEST_F(CjkMachineTest, ProcessorsBuildResetAndTearDownCleanly) {
  const std::int32_t countries[] = {110, 42, 218, 117, 93, 130};
  {
    CjkProcessor blocks[6];
    for (int i = 0; i < 6; ++i) {
      CjkProcessor::Construct(blocks[i], &longLived, &perCall, countries[i]);
      ASSERT_NE(blocks[i].machine, nullptr);
      EXPECT_EQ(blocks[i].machine->country, countries[i]);
    }
    CjkMachine& jpn = *blocks[0].machine;
    jpn.workItems.AddItem();
    jpn.record.text.Assign(U(u"東京都千代田区丸の内一丁目一番一号 東京駅前ビル十二階"));
    CjkProcessor::Reset(blocks[0]);
    EXPECT_EQ(jpn.workItems.Count(), 0u);  // the next call starts from a fresh item
    EXPECT_EQ(blocks[0].machine, &jpn);    // the machine itself is kept
    for (int i = 5; i >= 1; --i) CjkProcessor::Destruct(blocks[i]);
    EXPECT_EQ(blocks[1].machine, nullptr);
  }  // block 0 is torn down by its destructor
  EXPECT_EQ(longLived.GetUsed(), 0u);
  EXPECT_EQ(perCall.GetUsed(), 0u);
}

TEST_F(CjkMachineTest, FailedConstructionReleasesWhatWasBuilt) {
  std::uint64_t needed = 0;
  {
    CjkProcessor block;
    CjkProcessor::Construct(block, &longLived, &perCall, 93);
    needed = longLived.GetUsed();
  }
  ASSERT_GT(needed, 0u);
  // Run out of memory at many points of the build: each time nothing stays
  // allocated and the block has no machine.
  bool built = false;
  for (std::uint64_t budget = 0; !built; budget += needed / 64 + 1) {
    ZBRL::HeapManager tight(budget, "Tight");
    CjkProcessor block;
    try {
      CjkProcessor::Construct(block, &tight, &perCall, 93);
      built = true;
      EXPECT_NE(block.machine, nullptr);
      CjkProcessor::Destruct(block);
    } catch (const ZBRL::Exception::OutOfMemoryException&) {
      EXPECT_EQ(block.machine, nullptr) << budget;
    }
    EXPECT_EQ(tight.GetUsed(), 0u) << budget;
    EXPECT_EQ(perCall.GetUsed(), 0u) << budget;
  }
}

}  // namespace
}  // namespace QV
