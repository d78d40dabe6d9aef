// The global constant objects: the program's set built at load, the fixed
// construction order, the reverse teardown and the unwinding after a throw.

#include "api/GlobalConstantsInitializer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lexicon/CountryWordRecords.h"
#include "text/constants/GlobalConstants.h"
#include "usa/UsGlobalConstants.h"
#include "text/constants/GlobalConstantsTestSupport.h"
#include "text/UniStringTestSupport.h"

namespace QV {
namespace {

using GlobalConstantsTesting::RecordingAllocator;
using UniStringTesting::Text;

// Nothing is constructed here: the accessors must already return finished objects, whose strings
// belong to the default heap.
TEST(GlobalConstantsTest, ProgramObjectsAreBuiltAtLoad) {
  ZBRL::Allocator* const heap = ZBRL::GetDefaultAllocator();
  const UniString& go = ConstString(ConstStringPos::usGO_KANJI);
  EXPECT_EQ(Text(go), u"\u53F7");
  EXPECT_EQ(go.GetAllocator(), heap);
  // Comparing addresses rather than text shows that the named position and index 348 reach the
  // same object, so a lookup hands out a reference into the table and not a copy.
  EXPECT_EQ(&go, &GlobalConstants::Strings().At(348));
  EXPECT_EQ(Text(GlobalConstants::Strings().ausCHOME_WORDS()[0]), u"-CHOME");
  EXPECT_EQ(Text(GlobalConstants::Strings().At(272)).size(), 56u);

  // The expected text stops at ACTIVI, and the enumerator is spelled to match; completing the word
  // here would fail the comparison.
  EXPECT_EQ(Text(KeywordText(KeywordTextPos::usSEATTLE_NAVAL_SUPPORT_ACTIVI)),
            "SEATTLE NAVAL SUPPORT ACTIVI");
  EXPECT_EQ(&KeywordText(KeywordTextPos::usEMPTY), &GlobalConstants::KeywordTexts().At(170));

  EXPECT_STREQ(GlobalConstants::UsStrings()[2].GetBuffer(), "\r\n");
  EXPECT_EQ(GlobalConstants::UsKeywords()[736].GetAllocator(), heap);

  EXPECT_EQ(GlobalConstants::MachineNames().GetAllocator(), heap);
  EXPECT_EQ(Text(GlobalConstants::MachineNames()[0]), u"Start");
  EXPECT_EQ(Text(GlobalConstants::MachineNames()[76]), u"Evaluate Scan Token Command");

  // Equal pointers mean the free function and the program's list object share one array.
  EXPECT_EQ(JapanNames(), ProgramJapanNameLists().Names());
  EXPECT_EQ(Text(JapanNames()[11]), u"JAP\u00D3N");
  EXPECT_EQ(JapanNames()[20].GetAllocator(), heap);
  EXPECT_TRUE(JapanNames()[21].IsEmpty());
  EXPECT_EQ(Text(JapanPlaces()[18]), u"KIOTO");
  EXPECT_TRUE(JapanPlaces()[19].IsEmpty());
}

TEST(GlobalConstantsTest, StepsFollowTheFixedOrder) {
  const char* const expected[] = {"QV_ConstRefUniStrings", "ConstKeywordTexts",
                                  "UsStringConstants", "UsKeywordTable", "StrategyMachineNames",
                                  "JapanNameLists"};
  // Stops the test on a different step count, since the loop below indexes the six expected names
  // by the same i.
  ASSERT_EQ(GlobalConstantSteps.size(), 6u);
  for (std::size_t i = 0; i < GlobalConstantSteps.size(); ++i) {
    EXPECT_STREQ(GlobalConstantSteps[i].name, expected[i]) << i;
  }
}

// Steps that record what they do and throw where told.
std::vector<std::string> Log;
// Steps are numbered from 0, so -1 matches none of them and lets construction run to its end.
int ThrowingStep = -1;

// A step's function pointers receive no index, so the number is a template argument and each
// instantiation logs its own.
template <int I>
void RecordConstruct(const GlobalConstantSet&, ZBRL::Allocator*) {
  // Logged before the throw, so a failing step leaves its "+" entry although it never completes.
  Log.push_back("+" + std::to_string(I));
  if (I == ThrowingStep) throw ZBRL::Exception::OutOfMemoryException("Test heap", 1);
}
template <int I>
void RecordDestroy(const GlobalConstantSet&) noexcept {
  Log.push_back("-" + std::to_string(I));
}
template <int I>
constexpr GlobalConstantStep Recorded() {
  return {"recorded", &RecordConstruct<I>, &RecordDestroy<I>};
}
// Each step's number equals its place in the array, which lets the log be read as positions.
constexpr GlobalConstantStep RecordedSteps[] = {Recorded<0>(), Recorded<1>(), Recorded<2>(),
                                                Recorded<3>(), Recorded<4>()};

// Only completed steps are undone, newest first. With step 2 throwing, the log is +0 +1 +2 and
// then -1 -0: step 2 has no "-2" because its construction did not finish.
TEST(GlobalConstantsTest, ConstructionUnwindsInReverseAfterAThrow) {
  const struct {
    int throwing;
    std::vector<std::string> log;
  } cases[] = {
      {-1, {"+0", "+1", "+2", "+3", "+4"}},
      {0, {"+0"}},
      {1, {"+0", "+1", "-0"}},
      {2, {"+0", "+1", "+2", "-1", "-0"}},
      {3, {"+0", "+1", "+2", "+3", "-2", "-1", "-0"}},
      {4, {"+0", "+1", "+2", "+3", "+4", "-3", "-2", "-1", "-0"}},
  };
  // The recorded steps ignore the set and the allocator, so one object serves all cases and
  // nullptr can be passed as allocator.
  auto objects = std::make_unique<GlobalConstantObjects>();
  for (const auto& c : cases) {
    // Log and ThrowingStep are globals shared with the step functions, so both are set anew before
    // each run.
    Log.clear();
    ThrowingStep = c.throwing;
    if (c.throwing < 0) {
      GlobalConstantsInitializer::ConstructSteps(RecordedSteps, 5, objects->Set(), nullptr);
    } else {
      EXPECT_THROW(GlobalConstantsInitializer::ConstructSteps(RecordedSteps, 5, objects->Set(), nullptr),
                   ZBRL::Exception::OutOfMemoryException);
    }
    EXPECT_EQ(Log, c.log) << "throwing step " << c.throwing;
  }
  Log.clear();
  // ThrowingStep is still 4 from the last case, which does not matter because only the construct
  // functions read it.
  GlobalConstantsInitializer::DestroySteps(RecordedSteps, 5, objects->Set());
  EXPECT_EQ(Log, (std::vector<std::string>{"-4", "-3", "-2", "-1", "-0"}));
}

TEST(GlobalConstantsTest, ASetIsBuiltAndDestroyedInReverse) {
  RecordingAllocator allocator;
  auto objects = std::make_unique<GlobalConstantObjects>();
  GlobalConstantsInitializer::Construct(*objects, &allocator);
  EXPECT_EQ(Text(objects->constRefUniStrings[ConstStringPos::usGO_KANJI]), u"\u53F7");
  EXPECT_EQ(objects->constRefUniStrings[ConstStringPos::usSPACE].GetAllocator(), &allocator);
  EXPECT_EQ(Text(objects->constKeywordTexts.At(504)), "SEATTLE NAVAL SUPPORT ACTIVI");
  EXPECT_STREQ(objects->usStringConstants[29].GetBuffer(), "|");
  EXPECT_EQ(objects->usKeywordTable[0].GetAllocator(), &allocator);
  EXPECT_EQ(objects->strategyMachineNames.GetAllocator(), &allocator);
  EXPECT_EQ(Text(objects->japanNameLists.Names()[19]), u"&#26085; &#26412;");
  EXPECT_EQ(objects->japanNameLists.Places()[0].GetAllocator(), &allocator);
  EXPECT_TRUE(objects->japanNameLists.Places()[19].IsEmpty());
  // The three blocks of the constant strings come first, then the long
  // machine names.
  ASSERT_GT(allocator.allocated.size(), 3u);
  // The assertion above guards this index. The first block requested must be the one holding the
  // units of constant string 269, which pins where construction starts.
  EXPECT_EQ(allocator.allocated[0], objects->constRefUniStrings.At(269).GetUnits());

  // Destroyed explicitly while the allocator is still alive, so that its records can be checked
  // afterwards.
  GlobalConstantsInitializer::Destroy(*objects);
  EXPECT_EQ(allocator.BlockCount(), 0u);
  EXPECT_TRUE(allocator.FreedInReverse());
}

// A first run counts the allocation requests of a full construction; the loop then repeats it once
// per request, refusing a different one each time.
TEST(GlobalConstantsTest, ARefusalAnywhereDestroysWhatWasBuilt) {
  int requests = 0;
  {
    RecordingAllocator counting;
    auto objects = std::make_unique<GlobalConstantObjects>();
    GlobalConstantsInitializer::Construct(*objects, &counting);
    // Read before Destroy, so the number covers construction alone.
    requests = counting.Requests();
    GlobalConstantsInitializer::Destroy(*objects);
  }
  // Keeps the loop from passing without having tested anything, as it would with a count of zero.
  ASSERT_GT(requests, 3);
  // Requests count from 1 and the last is included: with 5 requests, refuse runs from 1 to 5, and
  // 5 fails when all but one have been granted.
  for (int refuse = 1; refuse <= requests; ++refuse) {
    RecordingAllocator allocator(refuse);
    auto objects = std::make_unique<GlobalConstantObjects>();
    EXPECT_THROW(GlobalConstantsInitializer::Construct(*objects, &allocator),
                 ZBRL::Exception::OutOfMemoryException)
        << "refusing request " << refuse;
    // Destroy is not called after the throw, so a block count of zero means Construct itself
    // released everything it had obtained.
    EXPECT_EQ(allocator.BlockCount(), 0u) << "refusing request " << refuse;
    EXPECT_TRUE(allocator.FreedInReverse()) << "refusing request " << refuse;
  }
}

}  // namespace
}  // namespace QV
