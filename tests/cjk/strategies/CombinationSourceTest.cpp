// Tests of the token combination: the walk of the permutation iterator
// over sizes, subsets and orderings, records from an arrangement closed by
// REST, the one-shot scan state, and the class commands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/EventCommandRegistry.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "cjk/machine/StrategyMachine.h"
#include "cjk/strategies/PatternScanner.h"
#include "support/cjk/ScriptedHandler.h"

namespace QV {
namespace {

// Checks how token combinations come about, from bare index arrangements to the commands that scan
// them. PermutationIterator walks arrangements of candidate indexes, CombinationSource turns such
// an arrangement into token class records, and from these records it builds a state whose commands
// run on a StrategyMachine. The helpers copy arrays into vectors so that whole sequences can be
// compared at once. The scripted handler records the event ids it ran, which shows the order of
// the commands.
std::vector<std::int32_t> Values(const ZBRL::IntArray& a) {
  return std::vector<std::int32_t>(a.Items(), a.Items() + a.Count());
}

// Keeps the class alone, so a comparison through it says nothing about suffixFlag and
// separateFlag; a test that cares reads these from the record.
std::vector<std::uint32_t> Classes(const ZBRL::TokenClassList& list) {
  std::vector<std::uint32_t> out;
  for (std::uint64_t i = 0; i < list.Count(); ++i) out.push_back(list[i].tokenClass);
  return out;
}

class CombinationSourceTest : public ::testing::Test {
 protected:
  CombinationSourceTest() { registry.RegisterEventsAndCommands(handler.All()); }
  // The body runs before the members are destroyed, so the heap that record and registry were
  // given still exists while both are torn down.
  ~CombinationSourceTest() override {
    record.Destroy();
    registry.Destroy();
  }
  ZBRL::HeapManager heap{1u << 22, "Combinations"};
  Testing::ScriptedHandler handler;
  EventCommandRegistry registry{&heap};
  ParseItemList tokens{&heap, &heap};
  MachineRecord record{&heap, &tokens, &heap};
};

TEST_F(CombinationSourceTest, IteratorWalksSizesSubsetsAndOrderings) {
  PermutationIterator it(&heap);
  it.Reset(2, 2);
  // One letter per call of Next(), T for true. An F does not mean the end: the walk goes on
  // through runs of F, and Finished() is expected after the last T, call 22.
  const std::string expected = "FTFTTFTTFFFFTFTFFFFFFT";
  std::string got;
  std::vector<std::vector<std::int32_t>> delivered;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const bool r = it.Next();
    got += r ? 'T' : 'F';
    // The T that reports the end is not an arrangement: the string holds eight T's, the expected
    // list seven entries.
    if (r && !it.Finished()) delivered.push_back(Values(it.Permutation()));
  }
  EXPECT_EQ(got, expected);
  EXPECT_TRUE(it.Finished());
  EXPECT_EQ(delivered, (std::vector<std::vector<std::int32_t>>{
                           {1, 0}, {0, 2}, {2, 0}, {1, 2}, {2, 1}, {1}, {2}}));
  EXPECT_TRUE(it.Next());  // for ever after
  EXPECT_EQ(it.State(), 4);

  it.Reset(15, 3);  // the token strategy's candidates
  // The first call after Reset returns false, yet {0, 1, 2} can already be read. Reset also
  // restarts an iterator that had finished.
  EXPECT_FALSE(it.Next());
  EXPECT_EQ(Values(it.Permutation()), (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_TRUE(it.Next());
  EXPECT_EQ(Values(it.Permutation()), (std::vector<std::int32_t>{0, 2, 1}));
}

TEST_F(CombinationSourceTest, RecordsFromAnArrangementEndWithRest) {
  CombinationSource source(&heap, &heap, nullptr);
  EXPECT_EQ(source.CandidateCount(), 16);
  ZBRL::IntArray p(&heap, 1);
  // Index 15 is REST. At the front it does not close the records, so another is added: {15, 0}
  // becomes REST CNTR REST, while {0, 15} below already ends in REST and stays at two.
  for (std::int32_t x : {15, 0}) p.Append(&x);
  EXPECT_TRUE(source.SetFromPermutation(p));
  EXPECT_EQ(Classes(source.Current()),
            (std::vector<std::uint32_t>{TOKEN_CLASS_REST, TOKEN_CLASS_CNTR, TOKEN_CLASS_REST}));
  p.Clear();
  for (std::int32_t x : {0, 15}) p.Append(&x);
  EXPECT_TRUE(source.SetFromPermutation(p));
  EXPECT_EQ(Classes(source.Current()),
            (std::vector<std::uint32_t>{TOKEN_CLASS_CNTR, TOKEN_CLASS_REST}));
  p.Clear();
  EXPECT_FALSE(source.SetFromPermutation(p));
  EXPECT_EQ(source.Current().Count(), 2u);  // unchanged
  for (std::int32_t x : {7, 8, 10}) p.Append(&x);  // DEPST HNO POBOX_DESC
  EXPECT_TRUE(source.SetFromPermutation(p));
  EXPECT_EQ(Classes(source.Current()),
            (std::vector<std::uint32_t>{TOKEN_CLASS_DEPST, TOKEN_CLASS_HNO, TOKEN_CLASS_POBOX_DESC,
                                        TOKEN_CLASS_REST}));
  EXPECT_EQ(source.Current()[0].suffixFlag + source.Current()[0].separateFlag, 0);
}

TEST_F(CombinationSourceTest, ScanStateRunsTheScanCommandOfEveryRecord) {
  StrategyMachine machine(&heap, &registry);
  CombinationSource source(&heap, &heap, &machine);
  ZBRL::IntArray p(&heap, 1);
  for (std::int32_t x : {0, 1}) p.Append(&x);  // CNTR PC, then REST
  ASSERT_TRUE(source.SetFromPermutation(p));
  source.BuildScanState();
  ASSERT_NE(source.ScanState(), nullptr);
  std::vector<std::int32_t> ids;
  for (std::uint64_t i = 0; i < source.ScanState()->CommandCount(); ++i) {
    ids.push_back(source.ScanState()->CommandAt(i).id);
  }
  // Each record gives one command, in record order: CNTR 17, PC 18 and the added REST 30.
  EXPECT_EQ(ids, (std::vector<std::int32_t>{17, 18, 30}));
  source.RunScanState(record);
  EXPECT_EQ(handler.ran, (std::vector<StrategyEventId>{17, 18, 30}));

  source.BuildScanStateForRecord({TOKEN_CLASS_STREET, 0, 0});  // replaces the state
  EXPECT_EQ(source.ScanState()->CommandCount(), 1u);
  EXPECT_EQ(source.ScanState()->CommandAt(0).id, 23);
  // Reset drops the state, and a run without one returns 0.
  source.Reset();
  EXPECT_EQ(source.ScanState(), nullptr);
  EXPECT_EQ(source.RunScanState(record), 0);
}

// Classes without a command of their own get 4 for the scan and 77 for the check, as do the bare
// numbers 39 and -1. The two lookups fall back separately: DEPST2 scans with 24 like DEPST, but
// its check is 77 and not 45.
TEST_F(CombinationSourceTest, ClassCommands) {
  const struct {
    std::int32_t tokenClass, scan, check;
  } cases[] = {
      {TOKEN_CLASS_NONE, 4, 77},      {TOKEN_CLASS_TRASH, 30, 77},     {TOKEN_CLASS_CITY, 30, 77},
      {TOKEN_CLASS_DEPST, 24, 45},    {TOKEN_CLASS_DEPST2, 24, 77},    {TOKEN_CLASS_NR4, 24, 77},
      {TOKEN_CLASS_BLDG4, 25, 77},    {TOKEN_CLASS_BLDG5, 4, 77},      {TOKEN_CLASS_SBLDG2, 26, 77},
      {TOKEN_CLASS_SBLDG_DESC, 4, 77}, {TOKEN_CLASS_POBOX_DESC, 27, 48}, {TOKEN_CLASS_POBOX_NO, 27, 48},
      {TOKEN_CLASS_LINE, 16, 77},     {TOKEN_CLASS_DDLO_DESC, 21, 77}, {TOKEN_CLASS_PV3, 19, 77},
      {TOKEN_CLASS_SBNR2, 4, 77},     {TOKEN_CLASS_CONTACT, 29, 50},   {39, 4, 77},
      {-1, 4, 77},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScanCommandForClass(c.tokenClass), c.scan) << c.tokenClass;
    EXPECT_EQ(CheckCommandForClass(c.tokenClass), c.check) << c.tokenClass;
  }
}

}  // namespace
}  // namespace QV
