// Tests of the Korean check handler: the country check's weight rule, the
// sub-building REST merge and the evaluation command end to end.

#include "cjk/checks/CheckHandlerKOR.h"

#include <gtest/gtest.h>

#include <string>

#include "base/HeapManager.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "support/cjk/TokenListBuilder.h"

namespace QV {
namespace {

using Testing::AddToken;
using Testing::Span;
using Testing::Utf8Text;

// Runs the handler on hand-built token lists and reads back the return value, next event, line
// position, assigned classes and stored elements. The fixture binds one result list and one token
// list to the handler, and the record holds the same token list, so a token added by a test is
// what the next call works on. Tests go through Dispatch with a command number or call a step
// directly.
class CheckHandlerKORTest : public ::testing::Test {
 protected:
  void SetUp() override {
    results.AddItem();
    handler.Bind(&results, &tokens);
    record.lineIndex = 0;
  }
  // Lists and record give back their memory first, since the heap count is read last and must be
  // zero.
  void TearDown() override {
    tokens.Clear();
    results.Destroy();
    record.Destroy();
    EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked";
  }
  CjkToken& Add(std::int32_t c, const char* text, std::int32_t at, std::int32_t weight = 0) {
    // The span length counts characters, not bytes: "대한민국" is 4, though it takes 12 bytes in
    // UTF-8.
    MatchInfo info = Span(at, static_cast<std::int32_t>(
                                  UniString::ConstructFromText(text, kCharsetUtf8).GetCharLength()),
                          -1, weight);
    info.group = 0;
    return AddToken(tokens, c, text, info);
  }
  std::string Text(std::uint64_t result, std::int32_t c) {
    return Utf8Text(results[result]->results.SlotForClass(c).text);
  }

  // Declared first, so it is destroyed after the members that hold its address.
  ZBRL::HeapManager heap{1u << 22, "Korean checks"};
  ParseItemList tokens{&heap, &heap};
  WorkItemList results{&heap};
  MachineRecord record{&heap, &tokens, &heap};
  CheckHandlerKOR handler{&heap};
};

TEST_F(CheckHandlerKORTest, LoneCountryOfFullWeightIsRejected) {
  CjkToken& country = Add(TOKEN_CLASS_CNTR, "대한민국", 0, 3);
  record.commandId = 37;
  record.Position = 7;
  EXPECT_FALSE(handler.Dispatch(record));
  EXPECT_EQ(record.nextEvent, 6);
  // The rejection moves the position from 7 back to the token's begin, 0.
  EXPECT_EQ(record.Position, 0);
  // Same token, one weight lower: only the weight decides between the two outcomes.
  country.GetMatchInfo().SetMatchingWeight(2);
  EXPECT_TRUE(handler.Dispatch(record));
  EXPECT_EQ(record.nextEvent, 5);
  EXPECT_EQ(country.GetAssignedClass(), TOKEN_CLASS_CNTR);
}

TEST_F(CheckHandlerKORTest, DigitRestJoinsTheSubBuildingAfterABlank) {
  Add(TOKEN_CLASS_SBLDG, "B동", 0);
  // "B동" covers characters 0 and 1, so a start at 3 leaves a one-character gap, and the joined
  // text has a blank there.
  Add(TOKEN_CLASS_REST, "101", 3);
  EXPECT_TRUE(handler.AttachRestToSubBuilding(record));
  ASSERT_EQ(tokens.Count(), 1);
  EXPECT_EQ(Utf8Text(tokens.TokenAt(0).GetText()), "B동 101");
}

TEST_F(CheckHandlerKORTest, EvaluationOfStreetAndHouseNumber) {
  // The classes are assigned by hand because no check command runs before the evaluation here.
  Add(TOKEN_CLASS_STREET, "테헤란로", 0).SetAssignedClass(TOKEN_CLASS_STREET);
  Add(TOKEN_CLASS_HNO, "123", 4).SetAssignedClass(TOKEN_CLASS_HNO);
  record.commandId = 78;
  EXPECT_TRUE(handler.Dispatch(record));
  EXPECT_EQ(record.nextEvent, 7);
  // SetUp added one result, so the evaluation appends the second, which holds street and number as
  // one street text. The assertion stops the test before index 1 is read.
  ASSERT_EQ(results.Count(), 2u);
  EXPECT_EQ(Text(0, TOKEN_CLASS_STREET), "테헤란로");
  EXPECT_EQ(Text(0, TOKEN_CLASS_HNO), "123");
  EXPECT_EQ(Text(1, TOKEN_CLASS_STREET), "테헤란로123");
}

}  // namespace
}  // namespace QV
