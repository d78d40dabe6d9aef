// Tests of the Taiwanese check handler: which commands it answers, the
// position rules of the area checks, the company and contact thresholds,
// how the street check maps street parts and numbers onto the street
// elements, and the evaluation command's REST handling and alternatives.

#include "cjk/checks/CheckHandlerTWN.h"

#include <gtest/gtest.h>

#include <initializer_list>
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

UniString U8(const char* text) { return UniString::ConstructFromText(text, kCharsetUtf8); }

// A token of line 0 over [begin, begin + length) with a weight and a
// matched length (the whole length by default).
MatchInfo At(std::int32_t begin, std::int32_t length, std::int32_t weight = 0,
             std::int32_t matched = -1, std::int32_t pieces = 1) {
  MatchInfo info = Span(begin, length, matched, weight, pieces);
  // The group carries the token's line, matching the lineIndex of 0 that SetUp gives the record.
  info.group = 0;
  return info;
}

class CheckHandlerTWNTest : public ::testing::Test {
 protected:
  // The result item must exist before a check stores into its slots. Positions 9 and 4 differ from
  // each other and from the token starts that failed checks move to, so a test can tell an
  // untouched position from one that was moved or taken back to the previous one.
  void SetUp() override {
    results.AddItem();
    handler.Bind(&results, &tokens);
    record.lineIndex = 0;
    record.Position = 9;
    record.PreviousPosition = 4;
  }
  // The handler is still alive when the heap is measured, so blocks it kept would count as leaked
  // too.
  void TearDown() override {
    tokens.Clear();
    results.Destroy();
    record.Destroy();
    EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked";
  }
  // Clears the event first, so the value a test reads was set by this command. The position is not
  // reset; tests that run several commands set it themselves.
  bool Run(std::int32_t command) {
    record.commandId = static_cast<StrategyEventId>(command);
    record.nextEvent = kStrategyEventNone;
    return handler.Dispatch(record);
  }
  CjkElementSlot& Slot(std::uint64_t result, std::int32_t c) {
    return results[result]->results.SlotForClass(c);
  }
  std::string Text(std::int32_t c, std::uint64_t result = 0) {
    return Utf8Text(Slot(result, c).text);
  }
  // The descriptor is the slot's second text, where the street check puts a street's number.
  std::string Second(std::int32_t c, std::uint64_t result = 0) {
    return Utf8Text(Slot(result, c).descriptor);
  }

  ZBRL::HeapManager heap{1u << 22, "Taiwanese checks"};
  ParseItemList tokens{&heap, &heap};
  WorkItemList results{&heap};
  MachineRecord record{&heap, &tokens, &heap};
  CheckHandlerTWN handler{&heap};
};

// A command without a check returns true, like a passed one, so the proof that nothing ran is the
// untouched event, position, token and slot, and a dispatch count of 0.
TEST_F(CheckHandlerTWNTest, CommandsOutsideTheChecksChangeNothing) {
  AddToken(tokens, TOKEN_CLASS_HNO, "12", At(0, 2, 3));
  for (std::int32_t command : {40, 36, 51, 77, 79, 0}) {
    EXPECT_TRUE(Run(command)) << command;
    EXPECT_EQ(record.nextEvent, kStrategyEventNone) << command;
    EXPECT_EQ(record.Position, 9) << command;
    EXPECT_EQ(tokens.Count(), 1) << command;
    EXPECT_TRUE(Slot(0, TOKEN_CLASS_HNO).text.IsEmpty()) << command;
  }
  EXPECT_EQ(handler.DispatchCount(), 0u);
}

// The match span decides, not the text: length 3 from 4 ends at 7, the line's length, while 3 from
// 2 ends at 5 and touches neither edge. An accepted token is assigned the block class, not the
// country class. At the line's end the position also moves back to the token's start, even though
// the check passed.
TEST_F(CheckHandlerTWNTest, CountryTokenAtTheStartOrEndOfTheLineIsTheBlock) {
  struct Case {
    std::int32_t begin;
    bool ok;
    std::int32_t position;
  } cases[] = {{0, true, 9}, {4, true, 4}, {2, false, 2}};
  for (const Case& c : cases) {
    tokens.Clear();
    record.lineText.Assign(U8("台北市中華民國"));  // 7 characters
    record.Position = 9;
    CjkToken& t = AddToken(tokens, TOKEN_CLASS_CNTR, "中華民國", At(c.begin, 3));
    EXPECT_EQ(Run(37), c.ok) << c.begin;
    EXPECT_EQ(record.nextEvent, c.ok ? 5 : 6) << c.begin;
    EXPECT_EQ(record.Position, c.position) << c.begin;
    EXPECT_EQ(t.GetAssignedClass(), c.ok ? TOKEN_CLASS_DDLO : TOKEN_CLASS_NONE) << c.begin;
  }
}

TEST_F(CheckHandlerTWNTest, PostalCodeAndDeliveryChecks) {
  // A weak code away from the line start without a country before it.
  AddToken(tokens, TOKEN_CLASS_PC, "100", At(3, 3, 2));
  EXPECT_FALSE(Run(38));
  EXPECT_EQ(record.nextEvent, 6);
  // The position goes to 0 and the old one, 9, is kept as the previous position.
  EXPECT_EQ(record.Position, 0);
  EXPECT_EQ(record.PreviousPosition, 9);
  EXPECT_TRUE(Slot(0, TOKEN_CLASS_PC).text.IsEmpty());

  // A strong one is stored wherever it stands.
  tokens.Clear();
  // Set again because the rejected check left 0, which would hide the move that the accepted check
  // makes as well.
  record.Position = 9;
  AddToken(tokens, TOKEN_CLASS_PC, "100", At(3, 3, 3));
  EXPECT_TRUE(Run(38));
  EXPECT_EQ(Text(TOKEN_CLASS_PC), "100");
  EXPECT_EQ(record.Position, 0);

  // A delivery descriptor is never stored: the check rejects it.
  AddToken(tokens, TOKEN_CLASS_POBOX_DESC, "郵政信箱", At(6, 4, 3));
  record.Position = 9;
  EXPECT_FALSE(Run(48));
  EXPECT_EQ(record.nextEvent, 6);
  EXPECT_EQ(record.Position, 6);
}

// Coverage is the matched length over the span length of 10, not over the six characters of the
// text. A middling 0.5 needs support: a second piece for a company, weight 3 for a contact. Low
// coverage passes without either.
TEST_F(CheckHandlerTWNTest, CompanyAndContactThresholds) {
  struct Case {
    std::int32_t command, tokenClass, matched, weight, pieces;
    bool stored;
  } cases[] = {
      {49, TOKEN_CLASS_CMP, 2, 0, 1, true},       // coverage 0.2
      {49, TOKEN_CLASS_CMP, 5, 0, 1, false},      // 0.5, one piece
      {49, TOKEN_CLASS_CMP, 5, 0, 2, true},       // 0.5, two pieces
      {50, TOKEN_CLASS_CONTACT, 5, 2, 1, false},  // 0.5, weight 2
      {50, TOKEN_CLASS_CONTACT, 5, 3, 1, true},   // 0.5, weight 3
      {50, TOKEN_CLASS_CONTACT, 3, 0, 1, true},   // 0.3
  };
  for (const Case& c : cases) {
    tokens.Clear();
    // The results live on between cases, so a name stored by the previous case would otherwise
    // show up in a rejected one.
    Slot(0, c.tokenClass).text.Truncate(0);
    record.Position = 9;
    AddToken(tokens, c.tokenClass, "台灣電力公司", At(2, 10, c.weight, c.matched, c.pieces));
    EXPECT_EQ(Run(c.command), c.stored) << c.command << " " << c.matched;
    EXPECT_EQ(Text(c.tokenClass), c.stored ? "台灣電力公司" : "") << c.command << " " << c.matched;
    EXPECT_EQ(record.Position, c.stored ? 9 : 2) << c.command << " " << c.matched;
  }
}

TEST_F(CheckHandlerTWNTest, HouseNumberCheckReadsTheLastToken) {
  AddToken(tokens, TOKEN_CLASS_HNO, "", At(0, 0));
  EXPECT_TRUE(Run(45));  // an empty number passes, nothing stored
  EXPECT_TRUE(Slot(0, TOKEN_CLASS_HNO).text.IsEmpty());
  // The house number token is still in the list, but the street is now last, so the check fails.
  // Unlike a rejected company, it leaves the position alone.
  AddToken(tokens, TOKEN_CLASS_STREET, "中山路", At(2, 3));
  EXPECT_FALSE(Run(45));
  EXPECT_EQ(record.nextEvent, 6);
  EXPECT_EQ(record.Position, 9);
}

// Street parts land on the element of their slot, numbers on its second
// text, and NR1 joins the first pair (second dependent street, dependent
// street, street) that holds a token.
TEST_F(CheckHandlerTWNTest, StreetPartsAndNumbersFollowTheirSlots) {
  struct Tok {
    std::int32_t c;
    const char* text;
  };
  struct Case {
    const char* name;
    std::initializer_list<Tok> input;
    // Parts move up into free elements: without a street, 一段 becomes the street and 二巷 the
    // dependent street. NR1 goes behind the pair's number if it has one, so "5" and "7" give "57";
    // otherwise it goes behind the name, giving "一段7".
    const char *street, *streetNumber, *depst, *depstNumber, *depst2;
  } cases[] = {
      {"depst and depst2 without street",
       {{TOKEN_CLASS_DEPST, "一段"}, {TOKEN_CLASS_DEPST2, "二巷"}},
       "一段", "", "二巷", "", ""},
      {"street with NR3 but no NR2",
       {{TOKEN_CLASS_STREET, "中山路"}, {TOKEN_CLASS_NR3, "5"}},
       "中山路", "5", "", "", ""},
      {"NR1 behind the number of the pair",
       {{TOKEN_CLASS_STREET, "中山路"}, {TOKEN_CLASS_NR2, "5"}, {TOKEN_CLASS_NR1, "7"}},
       "中山路", "57", "", "", ""},
      {"NR1 behind the last name",
       {{TOKEN_CLASS_STREET, "中山路"}, {TOKEN_CLASS_DEPST, "一段"}, {TOKEN_CLASS_NR1, "7"}},
       "中山路", "", "一段7", "", ""},
      {"a number without its name takes the first free slot",
       {{TOKEN_CLASS_NR2, "5"}, {TOKEN_CLASS_DEPST, "一段"}},
       "5", "", "一段", "", ""},
      {"NR1 alone is the street",
       {{TOKEN_CLASS_NR1, "7"}},
       "7", "", "", "", ""},
  };
  for (const Case& c : cases) {
    tokens.Clear();
    // A case can fill several slots, so the whole result is rebuilt. The handler stays bound
    // because the list object is the same.
    results.Destroy();
    results.AddItem();
    std::int32_t at = 0;
    for (const Tok& t : c.input) {
      const std::int32_t n = static_cast<std::int32_t>(U8(t.text).GetCharLength());
      // Tokens are laid end to end: 中山路 covers 0 to 3, so the "5" after it begins at 3.
      AddToken(tokens, t.c, t.text, At(at, n, 1));
      at += n;
    }
    Run(44);
    EXPECT_EQ(Text(TOKEN_CLASS_STREET), c.street) << c.name;
    EXPECT_EQ(Second(TOKEN_CLASS_STREET), c.streetNumber) << c.name;
    EXPECT_EQ(Text(TOKEN_CLASS_DEPST), c.depst) << c.name;
    EXPECT_EQ(Second(TOKEN_CLASS_DEPST), c.depstNumber) << c.name;
    EXPECT_EQ(Text(TOKEN_CLASS_DEPST2), c.depst2) << c.name;
  }
}

// Weight 2 fails and leaves the position at 9. Weight 1 passes with matched characters, but with
// none it fails and the position returns to the previous one, 4.
TEST_F(CheckHandlerTWNTest, LoneStreetFailsByWeightOrMissingMatch) {
  struct Case {
    std::int32_t weight, matched;
    bool ok;
    std::int32_t position;
  } cases[] = {{2, 3, false, 9}, {1, 3, true, 9}, {1, 0, false, 4}};
  for (const Case& c : cases) {
    tokens.Clear();
    record.Position = 9;
    record.PreviousPosition = 4;
    AddToken(tokens, TOKEN_CLASS_STREET, "中山路", At(0, 3, c.weight, c.matched));
    EXPECT_EQ(Run(44), c.ok) << c.weight << " " << c.matched;
    EXPECT_EQ(record.Position, c.position) << c.weight << " " << c.matched;
    // The street is stored before the verdict: the first case fails and still fills the slot.
    EXPECT_EQ(Text(TOKEN_CLASS_STREET), "中山路");
  }
}

// The first postal code stays out of both slots; only the one after the street is sorted. "B12",
// opening with a letter, becomes the house number, while "100" and "12B", opening with a digit, go
// to trash.
TEST_F(CheckHandlerTWNTest, SecondPostalCodeIsTrashOrHouseNumber) {
  struct Case {
    const char* second;
    const char* hno;
    const char* trash;
  } cases[] = {{"100", "", "100"}, {"B12", "B12", ""}, {"12B", "", "12B"}};
  for (const Case& c : cases) {
    tokens.Clear();
    results.Destroy();
    results.AddItem();
    AddToken(tokens, TOKEN_CLASS_PC, "100", At(0, 3, 3));
    AddToken(tokens, TOKEN_CLASS_STREET, "中山路", At(3, 3, 1));
    AddToken(tokens, TOKEN_CLASS_PC, c.second, At(6, 3, 3));
    Run(44);
    EXPECT_EQ(Text(TOKEN_CLASS_HNO), c.hno) << c.second;
    EXPECT_EQ(Text(TOKEN_CLASS_TRASH), c.trash) << c.second;
  }
}

TEST_F(CheckHandlerTWNTest, TwoBuildingsInARowBecomeOne) {
  AddToken(tokens, TOKEN_CLASS_BLDG, "台北", At(0, 2));
  AddToken(tokens, TOKEN_CLASS_BLDG, "101", At(2, 3));
  AddToken(tokens, TOKEN_CLASS_SBLDG, "5樓", At(5, 2, 2));
  record.NewItemCount = 3;
  // The sub-building check also merges the adjacent buildings before it, in list order and without
  // a blank.
  EXPECT_TRUE(Run(47));
  EXPECT_EQ(Text(TOKEN_CLASS_SBLDG), "5樓");
  // Stops the test unless exactly one building is left, since the next line reads the first one.
  ASSERT_EQ(tokens.IndexCount(TOKEN_CLASS_BLDG), 1);
  EXPECT_EQ(Utf8Text(tokens.FirstOfClass(TOKEN_CLASS_BLDG).GetText()), "台北101");
}

// The leftover text fills the next level that is missing: the street when only a district precedes
// it, the house number when a street part is already there. Either way its token leaves the list.
TEST_F(CheckHandlerTWNTest, TrailingRestBecomesStreetOrHouseNumber) {
  struct Case {
    bool streetPart;
    std::int32_t slot;
  } cases[] = {{false, TOKEN_CLASS_STREET}, {true, TOKEN_CLASS_HNO}};
  for (const Case& c : cases) {
    tokens.Clear();
    results.Destroy();
    results.AddItem();
    AddToken(tokens, TOKEN_CLASS_DLO, "大安區", At(0, 3, 3));
    if (c.streetPart) AddToken(tokens, TOKEN_CLASS_DEPST, "一段", At(3, 2, 3));
    AddToken(tokens, TOKEN_CLASS_REST, "忠孝", At(5, 2));
    EXPECT_TRUE(Run(78));
    EXPECT_EQ(record.nextEvent, 7);
    EXPECT_EQ(Text(c.slot), "忠孝") << c.streetPart;
    EXPECT_FALSE(tokens.HasClass(TOKEN_CLASS_REST)) << c.streetPart;
  }
}

TEST_F(CheckHandlerTWNTest, WeightTwoDistrictAddsAResultWithTheDistrictInTheStreet) {
  AddToken(tokens, TOKEN_CLASS_DLO, "大安", At(0, 2, 2));
  AddToken(tokens, TOKEN_CLASS_STREET, "忠孝路", At(2, 3, 3));
  // The evaluation works on slots that earlier checks would have filled, so they are set by hand;
  // the tokens supply the weight of 2 that makes the district doubtful.
  handler.SetSlotText(U8("大安"), TOKEN_CLASS_DLO);
  handler.SetSlotText(U8("忠孝路"), TOKEN_CLASS_STREET);
  EXPECT_TRUE(Run(78));
  EXPECT_EQ(record.nextEvent, 7);
  // The second result is indexed below, so the test must stop here if it was not added.
  ASSERT_EQ(handler.ResultCount(), 2u);
  EXPECT_EQ(Text(TOKEN_CLASS_DLO, 0), "大安");
  EXPECT_EQ(Text(TOKEN_CLASS_STREET, 0), "忠孝路");
  // The first result keeps the district apart. The alternative empties that slot and puts the same
  // text in front of the street.
  EXPECT_EQ(Text(TOKEN_CLASS_DLO, 1), "");
  EXPECT_EQ(Text(TOKEN_CLASS_STREET, 1), "大安忠孝路");
}

}  // namespace
}  // namespace QV
