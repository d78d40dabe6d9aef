// The Japanese street and house-number checks (CHECK_STREET_CMD,
// CHECK_HNO_CMD).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/checks/CheckHandlerJPN.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "support/cjk/TokenListBuilder.h"

namespace QV {
namespace {

using Testing::AddToken;
using Testing::Span;
using Testing::Utf8Text;

// Runs short hand-built token lists through the Japanese handler and compares what is left of
// them: which items, in what order, with which text and assigned class. A test fills the shared
// token list, calls Run or CheckStreet, then reads the list and, where it matters, nextEvent and
// the positions in the record, because a check answers through these as well as by its return
// value. Command 44 reaches the street check, 45 the house-number check. Nothing resets the record
// between two runs in one test, so a test that looks at Position sets it first.
class CheckStreetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    results.AddItem();
    // The handler gets the same token list that the record holds, so Items reads exactly what
    // Dispatch changed.
    handler.Bind(&results, &tokens);
  }
  void TearDown() override {
    tokens.Clear();
    results.Destroy();
    record.Destroy();
  }
  bool Run(std::int32_t command = 44) {
    record.commandId = command;
    return handler.Dispatch(record);
  }
  // "CLASS:text:assigned" per item.
  std::vector<std::string> Items() {
    std::vector<std::string> out;
    for (std::int32_t i = 0; i < tokens.Count(); ++i) {
      const CjkToken& t = tokens.TokenAt(i);
      // An item without a role ends in ":0", so a street that merely kept its token class differs
      // from one that was assigned as street.
      out.push_back(std::to_string(t.GetTokenClass()) + ":" + Utf8Text(t.GetText()) + ":" +
                    std::to_string(t.GetAssignedClass()));
    }
    return out;
  }
  static std::string Item(std::int32_t c, const char* text, std::int32_t assigned) {
    return std::to_string(c) + ":" + text + ":" + std::to_string(assigned);
  }

  // Declared first and therefore destroyed last: the members below are built on this heap, and
  // members go in reverse order of declaration.
  ZBRL::HeapManager heap{1u << 22, "JpnStreet"};
  ParseItemList tokens{&heap, &heap};
  WorkItemList results{&heap};
  MachineRecord record{&heap, &tokens, &heap};
  CheckHandlerJPN handler{&heap, &heap};
};

constexpr std::int32_t ST = TOKEN_CLASS_STREET, NR1 = TOKEN_CLASS_NR1, NR2 = TOKEN_CLASS_NR2,
                       DEP = TOKEN_CLASS_DEPST;

TEST_F(CheckStreetTest, WithoutStreetAndNumberItFailsAndChangesNothing) {
  AddToken(tokens, TOKEN_CLASS_LO, "京都市", Span(0, 3));
  // The end of the only item, 0 + 3. The failed check has to leave it there.
  record.Position = 3;
  EXPECT_FALSE(Run());
  EXPECT_EQ(record.nextEvent, CheckHandler::kTokenError);
  EXPECT_EQ(Items(), std::vector<std::string>{Item(TOKEN_CLASS_LO, "京都市", 0)});
  EXPECT_EQ(record.Position, 3);
}

TEST_F(CheckStreetTest, CloseBracketAfterAMarkedStreetIsDropped) {
  AddToken(tokens, ST, "本町", Span(0, 2), true);
  // The span of 3 includes the bracket, so dropping it must shorten the match to 2 along with the
  // text.
  AddToken(tokens, NR1, ")12", Span(2, 3));
  EXPECT_TRUE(Run());
  EXPECT_EQ(record.nextEvent, CheckHandler::kTokenOk);
  EXPECT_EQ(Utf8Text(tokens.TokenAt(1).GetText()), "12");
  EXPECT_EQ(tokens.TokenAt(1).GetMatchInfo().GetLength(), 2);
  // Then the street and the dependent street, the street marked.
  EXPECT_EQ(Items(), (std::vector<std::string>{Item(ST, "本町", ST), Item(NR1, "12", DEP)}));
  EXPECT_TRUE(tokens.TokenAt(0).IsMarked());
}

// With two numbers and no block item, the roles shift up one level: the street item becomes the
// block and the first number the street. The first number's text then decides the second: after
// "1" the "3" is street too, after "12" it is the dependent street.
TEST_F(CheckStreetTest, StreetBeforeTwoNumbersWithoutBlockIsTheBlock) {
  struct Case {
    const char* first;
    std::int32_t secondAssigned;
  };
  for (const Case& c : {Case{"1", ST}, Case{"12", DEP}}) {
    tokens.Clear();
    AddToken(tokens, ST, "中町", Span(0, 2));
    // Both cases use the same span of 2, even for "1", so the different results come from the text
    // and not from the match length.
    AddToken(tokens, NR1, c.first, Span(2, 2));
    AddToken(tokens, NR1, "3", Span(5, 1));
    EXPECT_TRUE(Run()) << c.first;
    EXPECT_EQ(Items(), (std::vector<std::string>{Item(ST, "中町", TOKEN_CLASS_DDLO),
                                                 Item(NR1, c.first, ST),
                                                 Item(NR1, "3", c.secondAssigned)}))
        << c.first;
  }
}

// The name ends in 団地, a housing estate. The number follows the building as TOKEN_CLASS_SBLDG,
// where after the marked 本町 above it became the dependent street.
TEST_F(CheckStreetTest, MarkedHousingEstateIsTheBuilding) {
  AddToken(tokens, ST, "桜台団地", Span(0, 4), true);
  AddToken(tokens, NR1, "3", Span(4, 1));
  EXPECT_TRUE(Run());
  EXPECT_EQ(Items(), (std::vector<std::string>{Item(ST, "桜台団地", TOKEN_CLASS_BLDG),
                                               Item(NR1, "3", TOKEN_CLASS_SBLDG)}));
}

// Four items become three. The emptied NR1 item takes its text from the last item, "-3", and not
// from its direct neighbour "2", which stays in the list without a role.
TEST_F(CheckStreetTest, SecondNumberEmptiedBySplitIsRemoved) {
  AddToken(tokens, ST, "本町", Span(0, 2));
  AddToken(tokens, NR1, "1", Span(2, 1));
  AddToken(tokens, NR1, "", Span(3, 1), true);  // text emptied earlier
  AddToken(tokens, NR2, "2", Span(4, 1));
  AddToken(tokens, NR2, "-3", Span(5, 2));
  EXPECT_TRUE(Run());
  // A lone leading separator: the whole text moves and the emptied second
  // NR2 item goes; the first stays, and without a third number nothing else.
  EXPECT_EQ(Items(), (std::vector<std::string>{Item(ST, "本町", DEP), Item(NR1, "1", ST),
                                               Item(NR1, "-3", ST), Item(NR2, "2", 0)}));
}

TEST_F(CheckStreetTest, MarkedEmptyFirstNumberTakesTheSecond) {
  struct Case {
    // Class of the item after the empty first number: NR2 can give up its text, NR3 cannot.
    std::int32_t numberClass;
    const char* second;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // Split before the separator, which stays with the rest.
      {NR2, "2-3", {Item(ST, "本町", ST), Item(NR1, "2", DEP), Item(NR2, "-3", 0)}},
      // A leading separator goes with the head, up to the next one.
      {NR2, "-2-3", {Item(ST, "本町", ST), Item(NR1, "-2", DEP), Item(NR2, "-3", 0)}},
      // No separator: the whole number moves and its emptied item goes.
      {NR2, "3", {Item(ST, "本町", ST), Item(NR1, "3", DEP)}},
      // Not a number: nothing moves, the empty first number goes.
      {NR2, "A", {Item(ST, "本町", ST), Item(NR2, "A", 0)}},
      // No second number to receive the third's head: the third keeps it.
      {TOKEN_CLASS_NR3, "4-5", {Item(ST, "本町", ST), Item(TOKEN_CLASS_NR3, "4-5", 0)}},
  };
  // The check succeeds in each row, even where the empty number is just removed, since the street
  // alone is enough.
  for (const Case& c : cases) {
    tokens.Clear();
    AddToken(tokens, ST, "本町", Span(0, 2));
    AddToken(tokens, NR1, "", Span(2, 1), true);
    AddToken(tokens, c.numberClass, c.second, Span(3, 3));
    EXPECT_TRUE(Run()) << c.second;
    EXPECT_EQ(Items(), c.expected) << c.second;
  }
}

TEST_F(CheckStreetTest, EvaluationSkipsTheUnmatchedStreetShortcut) {
  // No character of this street counts as matched. An ordinary run still assigns it.
  AddToken(tokens, ST, "本町", Span(0, 2, 0, 0));
  EXPECT_TRUE(Run());
  EXPECT_EQ(tokens.TokenAt(0).GetAssignedClass(), ST);

  // A fresh item is needed: the first run already assigned the street, which would hide that the
  // evaluation call assigns nothing.
  tokens.Clear();
  AddToken(tokens, ST, "本町", Span(0, 2, 0, 0));
  EXPECT_FALSE(handler.CheckStreet(record, true));
  EXPECT_EQ(record.nextEvent, CheckHandler::kTokenError);
  EXPECT_EQ(tokens.TokenAt(0).GetAssignedClass(), 0);

  // Matched well enough, the street keeps its role and is marked.
  tokens.Clear();
  // Differs from the refused street only in the last span argument, 2 instead of 0.
  AddToken(tokens, ST, "本町", Span(0, 2, 0, 2));
  EXPECT_TRUE(handler.CheckStreet(record, true));
  EXPECT_EQ(tokens.TokenAt(0).GetAssignedClass(), ST);
  EXPECT_TRUE(tokens.TokenAt(0).IsMarked());
}

constexpr std::int32_t HNO = TOKEN_CLASS_HNO, NR3 = TOKEN_CLASS_NR3;

TEST_F(CheckStreetTest, HouseNumberAfterAChomeStreetTakesBothNumbers) {
  AddToken(tokens, ST, "本町三丁目", Span(0, 5));
  // Covers 5 to 7, while the second number begins at 7.
  AddToken(tokens, NR1, "1", Span(5, 3));  // overlaps the second number
  AddToken(tokens, NR2, "2", Span(7, 1));
  EXPECT_TRUE(Run(45));
  EXPECT_EQ(record.nextEvent, CheckHandler::kTokenOk);
  EXPECT_EQ(Items(), (std::vector<std::string>{Item(ST, "本町三丁目", ST), Item(NR1, "1", HNO),
                                               Item(NR2, "2", HNO)}));
  // Without 丁目 the second number is the dependent street.
  tokens.Clear();
  // The numbers overlap here as well (2 to 4 against 4), so the missing 丁目 is what changes the
  // roles; the first number then gets none.
  AddToken(tokens, ST, "本町", Span(0, 2));
  AddToken(tokens, NR1, "1", Span(2, 3));
  AddToken(tokens, NR2, "2", Span(4, 1));
  EXPECT_TRUE(Run(45));
  EXPECT_EQ(Items(), (std::vector<std::string>{Item(ST, "本町", ST), Item(NR1, "1", 0),
                                               Item(NR2, "2", DEP)}));
}

TEST_F(CheckStreetTest, HouseNumberRepeatedInKanjiIsDropped) {
  AddToken(tokens, ST, "本町", Span(0, 2));
  AddToken(tokens, NR1, "3", Span(2, 1));
  // The same value as the "3" before it, written in kanji, so it counts as a repetition and its
  // item is removed.
  AddToken(tokens, NR3, "三", Span(4, 1));
  record.Position = 5;
  EXPECT_TRUE(Run(45));
  EXPECT_EQ(Items(), (std::vector<std::string>{Item(ST, "本町", ST), Item(NR1, "3", DEP)}));
  // Back to the start of the removed item; the old position 5 is kept in PreviousPosition.
  EXPECT_EQ(record.Position, 4);
  EXPECT_EQ(record.PreviousPosition, 5);

  // In digits it is the house number.
  tokens.Clear();
  AddToken(tokens, ST, "本町", Span(0, 2));
  AddToken(tokens, NR1, "3", Span(2, 1));
  AddToken(tokens, NR3, "4", Span(4, 1));
  EXPECT_TRUE(Run(45));
  EXPECT_EQ(Items(), (std::vector<std::string>{Item(ST, "本町", ST), Item(NR1, "3", DEP),
                                               Item(NR3, "4", HNO)}));
}

TEST_F(CheckStreetTest, HouseNumberWithoutNumbersFails) {
  AddToken(tokens, TOKEN_CLASS_LO, "京都市", Span(0, 3));
  record.Position = 3;
  EXPECT_FALSE(Run(45));
  EXPECT_EQ(record.nextEvent, CheckHandler::kTokenError);
  EXPECT_EQ(record.Position, 3);
  EXPECT_EQ(Items(), std::vector<std::string>{Item(TOKEN_CLASS_LO, "京都市", 0)});
}

TEST_F(CheckStreetTest, WeakStreetBeforeANumberMovesThePositionBack) {
  // One matched character out of ten. The street spans 3 to 12, so the number at 5 lies inside it.
  AddToken(tokens, ST, "本町", Span(3, 10, 1, 1));  // coverage 0.1
  AddToken(tokens, NR2, "5", Span(5, 1));
  record.Position = 14;
  EXPECT_TRUE(Run(45));
  // The start of the weak street. The check still reports success, so a caller sees the step back
  // only in the position.
  EXPECT_EQ(record.Position, 3);
  EXPECT_EQ(record.PreviousPosition, 14);
}

// The number comes first in the text and in the list. The check reorders the items, so later code
// must not rely on indices taken before it.
TEST_F(CheckStreetTest, MarkedStreetAndNumberPutTheNumberAfterTheStreet) {
  AddToken(tokens, NR1, "5", Span(0, 1), true);
  AddToken(tokens, ST, "本町", Span(1, 2), true);
  EXPECT_TRUE(Run(45));
  EXPECT_EQ(Items(), (std::vector<std::string>{Item(ST, "本町", ST), Item(NR1, "5", DEP)}));
}

TEST_F(CheckStreetTest, TwoDifferentFirstNumbersAroundTheStreetKeepTheSecondNumberOpen) {
  // Puts an item in group 0, the same value as the lineIndex set below.
  const auto onLine = [](std::int32_t begin, std::int32_t length) {
    MatchInfo info = Span(begin, length);
    info.group = 0;
    return info;
  };
  for (const char* second : {"1", "3"}) {
    tokens.Clear();
    AddToken(tokens, NR1, "1", onLine(0, 1));
    AddToken(tokens, NR2, "2", onLine(2, 1));
    AddToken(tokens, ST, "本町", onLine(4, 2));
    AddToken(tokens, NR1, second, onLine(6, 1));
    AddToken(tokens, TOKEN_CLASS_REST, "X", onLine(8, 1));
    record.lineIndex = 0;
    // The end of the last item, 8 + 1. It is set again in each round because the check may move
    // it.
    record.Position = 9;
    const bool same = std::string(second) == "1";
    EXPECT_EQ(Run(45), same) << second;
    // Equal numbers: the second number is the dependent street. Different
    // ones: no reading fits and the position goes back to it.
    EXPECT_EQ(tokens.TokenAt(1).GetAssignedClass(), same ? DEP : 0) << second;
    // 2 is where the NR2 item begins, so after the failure that number is ahead of the position
    // again.
    EXPECT_EQ(record.Position, same ? 9 : 2) << second;
  }
}

}  // namespace
}  // namespace QV
