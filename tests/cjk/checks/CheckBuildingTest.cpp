// The Japanese building and sub-building checks (CHECK_BLD_CMD,
// CHECK_SBLD_CMD).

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
#include "text/charset/CharsetCodes.h"

namespace QV {
namespace {

using Testing::AddToken;
using Testing::Span;
using Testing::Utf8Text;

// Builds small token lists by hand, runs one check command on them and compares what the check
// leaves behind. The handler is bound once per test to the fixture's result and token lists, so a
// test changes those lists and never swaps them. A command travels in the record; the verdict
// comes back as the return value and as record.nextEvent, while classes, splits and joins show up
// in the token list itself. Loops clear the tokens between cases, but the record and the result
// item carry over, so a case sets again what it depends on.
constexpr std::int32_t BLDG = TOKEN_CLASS_BLDG, SBLDG = TOKEN_CLASS_SBLDG;

class CheckBuildingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    results.AddItem();
    handler.Bind(&results, &tokens);
  }
  void TearDown() override {
    tokens.Clear();
    results.Destroy();
    record.Destroy();
  }
  bool Run(std::int32_t command) {
    record.commandId = command;
    return handler.Dispatch(record);
  }
  // Reads the last result. It needs at least one item, which SetUp adds; on an empty list Count()
  // - 1 would be no valid index.
  CjkElementSlot& Element(std::int32_t c) {
    return results[results.Count() - 1]->results.SlotForClass(c);
  }
  // "class:text:assigned" per item.
  std::vector<std::string> Items() {
    // Flattening the list to strings lets one comparison cover item count, order, text and both
    // classes.
    std::vector<std::string> out;
    for (std::int32_t i = 0; i < tokens.Count(); ++i) {
      const CjkToken& t = tokens.TokenAt(i);
      out.push_back(std::to_string(t.GetTokenClass()) + ":" + Utf8Text(t.GetText()) + ":" +
                    std::to_string(t.GetAssignedClass()));
    }
    return out;
  }
  static std::string Item(std::int32_t c, const char* text, std::int32_t assigned) {
    return std::to_string(c) + ":" + text + ":" + std::to_string(assigned);
  }

  // The heap is declared first because the members below take its address; being first, it is also
  // destroyed last.
  ZBRL::HeapManager heap{1u << 22, "JpnBuilding"};
  ParseItemList tokens{&heap, &heap};
  WorkItemList results{&heap};
  MachineRecord record{&heap, &tokens, &heap};
  CheckHandlerJPN handler{&heap, &heap};
};

TEST_F(CheckBuildingTest, HousingEstateSubBuildingGivesItsBlockNumbers) {
  struct Case {
    const char* sub;
    std::vector<std::string> numbers;  // the items inserted before the SBLDG item
  };
  const Case cases[] = {
      {"3-201", {Item(TOKEN_CLASS_NR1, "3", 0), Item(TOKEN_CLASS_NR2, "201", 0)}},
      {"3-2-201",
       {Item(TOKEN_CLASS_NR1, "3", 0), Item(TOKEN_CLASS_NR2, "2", 0),
        Item(TOKEN_CLASS_NR3, "201", 0)}},
  };
  for (const Case& c : cases) {
    tokens.Clear();
    AddToken(tokens, TOKEN_CLASS_DDLO, "北団地", Span(0, 3), true);
    AddToken(tokens, BLDG, "ハイツ", Span(3, 3), true);
    MatchInfo sub = Span(6, 5);
    // A group set by hand shows that the inserted number items take it over from the sub-building
    // they were split from.
    sub.group = 2;
    AddToken(tokens, SBLDG, c.sub, sub);
    // Both element texts are filled beforehand, so finding them empty afterwards proves that the
    // check cleared them.
    Element(BLDG).text.Assign(UniString::ConstructFromText("X", kCharsetUtf8));
    Element(SBLDG).text.Assign(UniString::ConstructFromText("Y", kCharsetUtf8));
    EXPECT_TRUE(Run(46)) << c.sub;
    EXPECT_EQ(record.nextEvent, CheckHandler::kTokenOk);
    std::vector<std::string> expected = {Item(TOKEN_CLASS_DDLO, "北団地", 0),
                                         Item(BLDG, "ハイツ", BLDG)};
    // The numbers stand in front of the sub-building, which keeps its whole text: "3-201" gives 2
    // + 2 + 1 = 5 items, "3-2-201" gives 6.
    expected.insert(expected.end(), c.numbers.begin(), c.numbers.end());
    expected.push_back(Item(SBLDG, c.sub, SBLDG));
    EXPECT_EQ(Items(), expected) << c.sub;
    // Index 2 is the first item behind the estate and the building, so the loop covers the
    // inserted numbers and the sub-building.
    for (std::int32_t i = 2; i < tokens.Count(); ++i) {
      EXPECT_TRUE(tokens.TokenAt(i).IsMarked()) << c.sub << " " << i;
      EXPECT_EQ(tokens.TokenAt(i).GetMatchInfo().GetGroup(), 2) << c.sub << " " << i;
    }
    EXPECT_TRUE(Element(BLDG).text.IsEmpty());
    EXPECT_TRUE(Element(SBLDG).text.IsEmpty());
  }
}

TEST_F(CheckBuildingTest, LastBuildingMovesThePositionToItsEndBeforeADigit) {
  struct Case {
    const char* line;
    std::int32_t position;
  };
  // The building covers characters 2-4; the line's digit at 6 or at 5.
  for (const Case& c : {Case{"ABハイツ 5", 5}, Case{"ABハイツ5", 9}}) {
    tokens.Clear();
    AddToken(tokens, BLDG, "ハイツ", Span(2, 3));
    record.lineText.Assign(UniString::ConstructFromText(c.line, kCharsetUtf8));
    // Position 9 lies behind both lines. With the digit at 6, one character after the building's
    // end (2 + 3 = 5), the position moves to 5; with the digit directly at 5 it stays 9. It is set
    // per case because the first case changes it.
    record.Position = 9;
    EXPECT_TRUE(Run(46)) << c.line;
    EXPECT_EQ(tokens.TokenAt(0).GetAssignedClass(), BLDG);
    EXPECT_EQ(record.Position, c.position) << c.line;
  }
}

// On a referenced list the tokens before the start position are an earlier
// combination's reading of the same text: the sub-building of this
// combination is the one at or after the start.
TEST_F(CheckBuildingTest, SubBuildingOfAnEarlierCombinationIsNotTaken) {
  ParseItemList& active = tokens.GetActive();
  // The references are read after further tokens were added, so the test relies on the list not
  // moving its tokens as it grows.
  CjkToken& earlier = AddToken(active, SBLDG, "101", Span(3, 3));
  CjkToken& building = AddToken(active, BLDG, "ハイツ", Span(0, 3));
  CjkToken& current = AddToken(active, SBLDG, "101", Span(3, 3));
  // Index 0 is now before the start; 1 and 2 form the current combination. Both sub-buildings have
  // the same text and span, so only their index tells them apart.
  active.SetStartPosition(1);
  record.reference = 1;
  EXPECT_TRUE(Run(46));
  EXPECT_EQ(record.nextEvent, CheckHandler::kTokenOk);
  EXPECT_EQ(building.GetAssignedClass(), BLDG);
  EXPECT_EQ(current.GetAssignedClass(), SBLDG);
  EXPECT_EQ(earlier.GetAssignedClass(), 0);
  // This list was filled directly, so the test empties it itself; TearDown calls Clear() on the
  // outer list.
  active.Clear();
}

TEST_F(CheckBuildingTest, TwoBuildingTokensAreJoined) {
  AddToken(tokens, BLDG, "サン", Span(0, 2));
  AddToken(tokens, BLDG, "ハイツ", Span(2, 3));
  EXPECT_TRUE(Run(46));
  // The joined item is left with assigned class 0 even though the check passes.
  EXPECT_EQ(Items(), std::vector<std::string>{Item(BLDG, "サンハイツ", 0)});
}

TEST_F(CheckBuildingTest, EmptyLastBuildingWithoutAnotherFails) {
  // The span still covers two characters; it is the empty text that makes the check fail, and the
  // position stays where it was.
  AddToken(tokens, BLDG, "", Span(0, 2));
  record.Position = 4;
  EXPECT_FALSE(Run(46));
  EXPECT_EQ(record.nextEvent, CheckHandler::kTokenError);
  EXPECT_EQ(record.Position, 4);
}

TEST_F(CheckBuildingTest, SubBuildingAfterANamedBuildingIsTrimmed) {
  AddToken(tokens, BLDG, "ハイツ", Span(0, 3));
  // The leading space is part of the four-character span. The check removes it from the token's
  // own text, and it also assigns the building its class.
  AddToken(tokens, SBLDG, " 201", Span(3, 4));
  EXPECT_TRUE(Run(47));
  EXPECT_EQ(Items(), (std::vector<std::string>{Item(BLDG, "ハイツ", BLDG), Item(SBLDG, "201", SBLDG)}));
}

TEST_F(CheckBuildingTest, SubBuildingBuildingSubBuildingMovesTheFirstToTheEnd) {
  // All three on the record's line.
  const auto onLine = [](std::int32_t begin, std::int32_t length) {
    MatchInfo info = Span(begin, length);
    info.group = 0;
    return info;
  };
  AddToken(tokens, SBLDG, "1F", onLine(0, 2));
  AddToken(tokens, BLDG, "ハイツ", onLine(2, 3));
  AddToken(tokens, SBLDG, "201", onLine(5, 3));
  record.lineIndex = 0;
  EXPECT_TRUE(Run(47));
  // The items really change places: "1F" goes from index 0 to index 2, so the building leads, and
  // each item is assigned its own class.
  EXPECT_EQ(Items(), (std::vector<std::string>{Item(BLDG, "ハイツ", BLDG), Item(SBLDG, "201", SBLDG),
                                               Item(SBLDG, "1F", SBLDG)}));
}

TEST_F(CheckBuildingTest, SubBuildingNumbersAfterANumberedBuilding) {
  AddToken(tokens, TOKEN_CLASS_NR1, "1", Span(0, 1));
  AddToken(tokens, TOKEN_CLASS_NR2, "2", Span(2, 1));
  AddToken(tokens, BLDG, "5", Span(4, 1), true);
  AddToken(tokens, SBLDG, "12-305", Span(6, 6));
  Element(SBLDG).text.Assign(UniString::ConstructFromText("Y", kCharsetUtf8));
  EXPECT_TRUE(Run(47));
  // The sub-building splits at the hyphen: "12" stays in the old item but becomes the house
  // number, "305" goes into a new item assigned as sub-building, and the building "5" loses its
  // class.
  EXPECT_EQ(Items(), (std::vector<std::string>{
                         Item(TOKEN_CLASS_NR1, "1", 0), Item(TOKEN_CLASS_NR2, "2", 0),
                         Item(BLDG, "5", 0), Item(SBLDG, "12", TOKEN_CLASS_HNO),
                         Item(TOKEN_CLASS_SBLDG2, "305", SBLDG)}));
  EXPECT_TRUE(Element(SBLDG).text.IsEmpty());

  // A building ending where the sub-building begins, among the new items:
  // the building text is stored and the whole sub-building kept.
  tokens.Clear();
  AddToken(tokens, TOKEN_CLASS_NR1, "1", Span(0, 1));
  AddToken(tokens, TOKEN_CLASS_NR2, "2", Span(2, 1));
  // With the trailing space the building ends at 4 + 2 = 6, exactly where the sub-building begins.
  // Above it ended at 5, leaving a gap of one character.
  AddToken(tokens, BLDG, "5 ", Span(4, 2), true);
  AddToken(tokens, SBLDG, "12-305", Span(6, 6));
  record.NewItemCount = 2;
  EXPECT_TRUE(Run(47));
  // The text is stored as it stands, trailing space included.
  EXPECT_EQ(Utf8Text(Element(BLDG).text), "5 ");
  EXPECT_EQ(tokens.TokenAt(2).GetAssignedClass(), BLDG);
  EXPECT_EQ(Items().back(), Item(SBLDG, "12-305", SBLDG));
}

TEST_F(CheckBuildingTest, SubBuildingWithoutTokensFails) {
  AddToken(tokens, TOKEN_CLASS_LO, "京都市", Span(0, 3));
  record.Position = 3;
  EXPECT_FALSE(Run(47));
  EXPECT_EQ(record.nextEvent, CheckHandler::kTokenError);
  EXPECT_EQ(record.Position, 3);
}

}  // namespace
}  // namespace QV
