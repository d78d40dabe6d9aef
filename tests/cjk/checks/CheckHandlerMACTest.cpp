// Tests of the Macanese check handler: its rule-table checks, the weak
// MACAU country, the double dependent locality it never accepts and the
// sub-building REST step.

#include "cjk/checks/CheckHandlerMAC.h"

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

// Feeds short token sequences to the handler and checks which orders of classes it accepts, what
// class each token is given and where the line position ends up. Handler, record and tests share
// one token list, which a test clears between cases, while the record keeps its position and event
// from one case to the next unless they are set again. Run sends a command through Dispatch; the
// REST step is called directly.
class CheckHandlerMACTest : public ::testing::Test {
 protected:
  void SetUp() override {
    results.AddItem();
    handler.Bind(&results, &tokens);
    record.lineIndex = 0;
  }
  // Everything drawn from the heap is released before its use is compared with zero, so the count
  // must stay last.
  void TearDown() override {
    tokens.Clear();
    results.Destroy();
    record.Destroy();
    EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked";
  }
  CjkToken& Add(std::int32_t c, const char* text, std::int32_t at, std::int32_t weight = 3) {
    // The span is 2 characters long whatever the text, so "MACAU" at 5 covers only 5 and 6. Tests
    // place tokens by start, not by text length.
    MatchInfo info = Span(at, 2, -1, weight);
    info.group = 0;
    return AddToken(tokens, c, text, info);
  }
  bool Run(StrategyEventId id) {
    record.commandId = id;
    return handler.Dispatch(record);
  }

  // Must precede the other members: they take its address when built and are destroyed before it.
  ZBRL::HeapManager heap{1u << 22, "Macanese checks"};
  ParseItemList tokens{&heap, &heap};
  WorkItemList results{&heap};
  MachineRecord record{&heap, &tokens, &heap};
  CheckHandlerMAC handler{&heap};
};

TEST_F(CheckHandlerMACTest, ProvinceTable) {
  CjkToken& pv = Add(TOKEN_CLASS_PV, "澳門", 0);
  CjkToken& pv2 = Add(TOKEN_CLASS_PV2, "半島", 2);
  EXPECT_TRUE(Run(39));
  EXPECT_EQ(record.nextEvent, 5);
  EXPECT_EQ(pv.GetAssignedClass(), TOKEN_CLASS_PV);
  EXPECT_EQ(pv2.GetAssignedClass(), TOKEN_CLASS_PV2);
  // The case above reads its token references before this point; the next one starts from an empty
  // list.
  tokens.Clear();
  Add(TOKEN_CLASS_PV, "澳門", 4);
  // A locality between the two province tokens breaks the accepted sequence. The position then
  // falls from 9 to 4, the begin of the first province token.
  Add(TOKEN_CLASS_LO, "氹仔", 6);
  Add(TOKEN_CLASS_PV2, "半島", 8);
  record.Position = 9;
  EXPECT_FALSE(Run(39));
  EXPECT_EQ(record.nextEvent, 6);
  EXPECT_EQ(record.Position, 4);
}

TEST_F(CheckHandlerMACTest, BuildingTableAndTheCountry) {
  CjkToken& b = Add(TOKEN_CLASS_BLDG, "花園", 0);
  CjkToken& b2 = Add(TOKEN_CLASS_BLDG2, "一座", 2);
  EXPECT_TRUE(Run(46));
  EXPECT_EQ(b.GetAssignedClass(), TOKEN_CLASS_BLDG);
  EXPECT_EQ(b2.GetAssignedClass(), TOKEN_CLASS_BLDG2);
  tokens.Clear();
  // The same two classes in reverse order are rejected, and unlike the province case the position
  // stays at 3.
  Add(TOKEN_CLASS_BLDG2, "一座", 0);
  Add(TOKEN_CLASS_BLDG, "花園", 2);
  record.Position = 3;
  EXPECT_FALSE(Run(46));
  EXPECT_EQ(record.Position, 3);
  tokens.Clear();
  // The position is still 3 from the rejected building. Accepting this weight 2 country sets it to
  // 0, not to the token's begin at 5.
  CjkToken& c = Add(TOKEN_CLASS_CNTR, "MACAU", 5, 2);
  EXPECT_TRUE(Run(37));
  EXPECT_EQ(record.Position, 0);
  EXPECT_EQ(c.GetAssignedClass(), TOKEN_CLASS_CNTR);
}

TEST_F(CheckHandlerMACTest, DoubleDependentLocalityIsNeverAccepted) {
  // Even with the default weight of 3 and no other token in the way, the check fails and the
  // position returns from 9 to the begin at 6.
  Add(TOKEN_CLASS_DDLO, "新口岸", 6);
  record.Position = 9;
  EXPECT_FALSE(Run(43));
  EXPECT_EQ(record.nextEvent, 6);
  EXPECT_EQ(record.Position, 6);
}

TEST_F(CheckHandlerMACTest, RestWithASlashJoinsTheSubBuilding) {
  Add(TOKEN_CLASS_SBLDG, "3樓", 0);
  // The REST starts where the sub-building ends, and the texts are joined without a blank.
  Add(TOKEN_CLASS_REST, "/A", 2);
  EXPECT_TRUE(handler.AttachRestToSubBuilding(record));
  ASSERT_EQ(tokens.Count(), 1);
  EXPECT_EQ(Utf8Text(tokens.TokenAt(0).GetText()), "3樓/A");
  tokens.Clear();
  // With no sub-building to join, the REST stays in the list and its own token class is changed.
  Add(TOKEN_CLASS_REST, "/A", 2);
  EXPECT_TRUE(handler.AttachRestToSubBuilding(record));
  ASSERT_EQ(tokens.Count(), 1);
  EXPECT_EQ(tokens.TokenAt(0).GetTokenClass(), TOKEN_CLASS_SBLDG);
  tokens.Clear();
  // Without the slash the step returns false and leaves the token in the list.
  Add(TOKEN_CLASS_REST, "AB", 2);
  EXPECT_FALSE(handler.AttachRestToSubBuilding(record));
  EXPECT_EQ(tokens.Count(), 1);
}

}  // namespace
}  // namespace QV
