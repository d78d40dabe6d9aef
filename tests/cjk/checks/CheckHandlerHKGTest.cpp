// Tests of the Hong Kong check handler: the area checks with their repeated
// province and locality, the street and house-number readings, the
// building levels, the sub-building, and the evaluation command end to end.

#include "cjk/checks/CheckHandlerHKG.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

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

// Drives the Hong Kong checks one command at a time and looks at which class each token ends up
// with. Add lays the tokens out and returns pointers to them, Run sends a command through
// Dispatch, and Assigned reads the classes back through those pointers in the order of adding,
// even when the list has changed. The evaluation tests read the texts in the result list instead.
// Pointers from Add are good only until their token is removed or the list is cleared, so tests
// that clear the list fetch new ones or stop using the old.
UniString U8(const char* text) { return UniString::ConstructFromText(text, kCharsetUtf8); }

struct Item {
  std::int32_t tokenClass;
  const char* text;
  // Passed to Span as its fourth argument. The tests with two adjacent streets use 1 instead of
  // this default.
  std::int32_t weight = 3;
};

class CheckHandlerHKGTest : public ::testing::Test {
 protected:
  void SetUp() override {
    results.AddItem();
    handler.Bind(&results, &tokens);
    record.lineIndex = 0;
  }
  void TearDown() override {
    tokens.Clear();
    results.Destroy();
    record.Destroy();
    EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked";
  }
  // Tokens of line 0 at consecutive offsets, no class assigned (with
  // `assigned`, each its own); the tokens in order.
  std::vector<CjkToken*> Add(std::initializer_list<Item> items, bool assigned = false,
                             ParseItemList* into = nullptr) {
    std::vector<CjkToken*> out;
    // The offset restarts at 0 in each call, so tokens added by separate calls overlap instead of
    // following each other.
    std::int32_t at = 0;
    for (const Item& item : items) {
      const std::int32_t n = static_cast<std::int32_t>(U8(item.text).GetCharLength());
      MatchInfo info = Span(at, n, -1, item.weight);
      info.group = 0;
      CjkToken& t = AddToken(into != nullptr ? *into : tokens, item.tokenClass, item.text, info);
      // Without the flag the assigned class stays 0, which lets a test tell a class set by the
      // check from one that was there before.
      if (assigned) t.SetAssignedClass(item.tokenClass);
      // Keeping the address relies on the list leaving its tokens in place while it grows.
      out.push_back(&t);
      at += n;
    }
    return out;
  }
  static std::vector<std::int32_t> Assigned(const std::vector<CjkToken*>& list) {
    std::vector<std::int32_t> out;
    for (const CjkToken* t : list) out.push_back(t->GetAssignedClass());
    return out;
  }
  bool Run(StrategyEventId id) {
    record.commandId = id;
    return handler.Dispatch(record);
  }
  std::string Text(std::uint64_t result, std::int32_t c) {
    return Utf8Text(results[result]->results.SlotForClass(c).text);
  }

  ZBRL::HeapManager heap{1u << 22, "Hong Kong checks"};
  ParseItemList tokens{&heap, &heap};
  WorkItemList results{&heap};
  MachineRecord record{&heap, &tokens, &heap};
  CheckHandlerHKG handler{&heap};
};

TEST_F(CheckHandlerHKGTest, ProvinceWrittenTwiceAroundALocalityIsOneProvince) {
  auto t = Add({{TOKEN_CLASS_PV, "九龍"}, {TOKEN_CLASS_LO, "旺角"}, {TOKEN_CLASS_PV, "九龍"},
                {TOKEN_CLASS_LO, "旺角"}});
  EXPECT_TRUE(Run(39));
  EXPECT_EQ(record.nextEvent, 5);
  // The repeated province is sent to the trash class, and the localities stay at 0 because this
  // command assigns provinces only.
  EXPECT_EQ(Assigned(t), (std::vector<std::int32_t>{TOKEN_CLASS_PV, 0, TOKEN_CLASS_TRASH, 0}));
  // Two different provinces: no rule holds, the position goes to the last.
  tokens.Clear();
  Add({{TOKEN_CLASS_PV, "九龍"}, {TOKEN_CLASS_LO, "旺角"}, {TOKEN_CLASS_PV, "新界"},
       {TOKEN_CLASS_LO, "旺角"}});
  record.Position = 9;
  EXPECT_FALSE(Run(39));
  EXPECT_EQ(record.nextEvent, 6);
  // The tokens begin at 0, 2, 4 and 6; the position goes from 9 to 4, the begin of the second,
  // different province.
  EXPECT_EQ(record.Position, 4);
  tokens.Clear();
  t = Add({{TOKEN_CLASS_PV, "新界"}, {TOKEN_CLASS_PV2, "西貢"}});
  EXPECT_TRUE(Run(39));
  EXPECT_EQ(Assigned(t), (std::vector<std::int32_t>{TOKEN_CLASS_PV, TOKEN_CLASS_PV2}));
}

TEST_F(CheckHandlerHKGTest, LocalityRepeatedOrTakenFromTheSecondProvinceLevel) {
  auto t = Add({{TOKEN_CLASS_LO, "旺角"}, {TOKEN_CLASS_LO, "旺角"}});
  record.Position = 9;
  EXPECT_TRUE(Run(41));
  EXPECT_EQ(record.nextEvent, 5);
  EXPECT_EQ(Assigned(t), (std::vector<std::int32_t>{TOKEN_CLASS_LO, TOKEN_CLASS_TRASH}));
  // The position moves although the check passes: it goes to the repeated locality, which begins
  // at 2, and the old 9 becomes the previous position.
  EXPECT_EQ(record.Position, 2);
  EXPECT_EQ(record.PreviousPosition, 9);
  tokens.Clear();
  // With no locality token, the second province level is taken as the locality and the province
  // itself is left alone.
  t = Add({{TOKEN_CLASS_PV, "新界"}, {TOKEN_CLASS_PV2, "沙田"}});
  EXPECT_TRUE(Run(41));
  EXPECT_EQ(Assigned(t), (std::vector<std::int32_t>{0, TOKEN_CLASS_LO}));
}

TEST_F(CheckHandlerHKGTest, LocalityBeforeTheStartPositionIsNotTheLastLocality) {
  ParseItemList& active = tokens.GetActive();
  auto t = Add({{TOKEN_CLASS_PV, "九龍"}, {TOKEN_CLASS_LO, "旺角"}, {TOKEN_CLASS_STREET, "彌敦道"}},
               false, &active);
  // Indexes 0 and 1, the province and the locality, now lie before the start, leaving only the
  // street to this combination. The check passes without assigning anything, so the earlier
  // locality keeps class 0.
  active.SetStartPosition(2);
  record.reference = 1;
  EXPECT_TRUE(Run(41));
  EXPECT_EQ(record.nextEvent, 5);
  EXPECT_EQ(Assigned(t), (std::vector<std::int32_t>{0, 0, 0}));
  active.Clear();
}

TEST_F(CheckHandlerHKGTest, CountryDoubleDependentLocalityAndUncheckedIds) {
  // The country stands in the middle with a postal code behind it and still passes; the Chinese
  // handler rejects a country that a province follows.
  auto t = Add({{TOKEN_CLASS_LO, "中環"}, {TOKEN_CLASS_CNTR, "香港"}, {TOKEN_CLASS_PC, "999077"}});
  EXPECT_TRUE(Run(37));
  EXPECT_EQ(record.nextEvent, 5);
  EXPECT_EQ(t[1]->GetAssignedClass(), TOKEN_CLASS_CNTR);
  record.Position = 9;
  EXPECT_FALSE(Run(43));  // no DDLO: the position stays
  EXPECT_EQ(record.nextEvent, 6);
  EXPECT_EQ(record.Position, 9);
  tokens.Clear();
  // Now the token exists but the check still fails, and the position goes to its begin at 2.
  // Without such a token there was nowhere to go.
  Add({{TOKEN_CLASS_LO, "中環"}, {TOKEN_CLASS_DDLO, "半山"}});
  EXPECT_FALSE(Run(43));
  EXPECT_EQ(record.Position, 2);
  record.nextEvent = 91;
  EXPECT_TRUE(Run(40));
  EXPECT_EQ(record.nextEvent, 91);
}

TEST_F(CheckHandlerHKGTest, BuildingLevelsAreRenumberedByTheirOrder) {
  struct Case {
    std::vector<Item> items;
    bool ok;
    std::vector<std::int32_t> expected;
  };
  // Levels follow the order in the list, not the token's own level. In the first case BLDG, BLDG3,
  // BLDG2, BLDG4, BLDG5 become levels 1, 2, 2, 3, 3, so two tokens may share one. A lone BLDG
  // fails while a lone BLDG2 is raised to BLDG, and a BLDG2 directly after the only BLDG goes to
  // the trash class.
  const std::vector<Case> cases = {
      {{{TOKEN_CLASS_BLDG, "海景"}, {TOKEN_CLASS_BLDG3, "一期"}, {TOKEN_CLASS_BLDG2, "第二座"},
        {TOKEN_CLASS_BLDG4, "東翼"}, {TOKEN_CLASS_BLDG5, "北"}},
       true,
       {TOKEN_CLASS_BLDG, TOKEN_CLASS_BLDG2, TOKEN_CLASS_BLDG2, TOKEN_CLASS_BLDG3, TOKEN_CLASS_BLDG3}},
      {{{TOKEN_CLASS_STREET, "彌敦道"}, {TOKEN_CLASS_BLDG, "海景"}}, true, {0, TOKEN_CLASS_BLDG}},
      {{{TOKEN_CLASS_BLDG, "海景"}}, false, {0}},
      // A building text starting with a digit after a street: no rule.
      {{{TOKEN_CLASS_BLDG, "1座"}, {TOKEN_CLASS_BLDG2, "東翼"}, {TOKEN_CLASS_STREET, "彌敦道"}},
       false,
       {0, 0, 0}},
      {{{TOKEN_CLASS_BLDG, "海景"}, {TOKEN_CLASS_BLDG2, "東翼"}}, true,
       {TOKEN_CLASS_BLDG, TOKEN_CLASS_TRASH}},
      {{{TOKEN_CLASS_BLDG2, "東翼"}}, true, {TOKEN_CLASS_BLDG}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    tokens.Clear();
    std::vector<CjkToken*> t;
    // The items are added one by one since Add takes an initializer list and these sit in a
    // vector. Each token therefore begins at offset 0, and only the list order separates them.
    for (const Item& item : cases[i].items) t.push_back(Add({item})[0]);
    record.Position = 20;
    EXPECT_EQ(Run(46), cases[i].ok) << i;
    EXPECT_EQ(record.nextEvent, cases[i].ok ? 5 : 6) << i;
    EXPECT_EQ(Assigned(t), cases[i].expected) << i;
  }
}

TEST_F(CheckHandlerHKGTest, SecondBuildingAfterTheStreetReplacesTheSecondLevel) {
  auto t = Add({{TOKEN_CLASS_BLDG, "海景"}, {TOKEN_CLASS_BLDG2, "東翼"}, {TOKEN_CLASS_STREET, "彌敦道"},
                {TOKEN_CLASS_BLDG, "大廈"}});
  EXPECT_TRUE(Run(46));
  ASSERT_EQ(tokens.Count(), 3);
  EXPECT_FALSE(tokens.HasClass(TOKEN_CLASS_BLDG2));
  // The surviving token is the very object added last, now at index 2 because the old second level
  // was removed. t[1] pointed to the removed item and is not read any more.
  EXPECT_EQ(t[3], &tokens.TokenAt(2));
  EXPECT_EQ(tokens.TokenAt(2).GetAssignedClass(), TOKEN_CLASS_BLDG2);
  EXPECT_EQ(Utf8Text(tokens.TokenAt(2).GetText()), "大廈");
}

TEST_F(CheckHandlerHKGTest, SubBuildingLevelsSwapAroundTheGroundFloor) {
  // The ground floor, 地下, stands at the second level, so the levels trade places, and each number
  // moves along with its sub-building: "3" goes to the second level and "5" to the first.
  auto t = Add({{TOKEN_CLASS_SBLDG, "A室"}, {TOKEN_CLASS_SBNR1, "3"}, {TOKEN_CLASS_SBLDG2, "地下"},
                {TOKEN_CLASS_SBNR2, "5"}});
  EXPECT_TRUE(Run(47));
  EXPECT_EQ(record.nextEvent, 5);
  EXPECT_EQ(Assigned(t), (std::vector<std::int32_t>{TOKEN_CLASS_SBLDG2, TOKEN_CLASS_SBNR2,
                                                    TOKEN_CLASS_SBLDG, TOKEN_CLASS_SBNR1}));
}

TEST_F(CheckHandlerHKGTest, SubBuildingAfterTheBuildingGetsAHyphenWhenOneStandsBefore) {
  auto t = Add({{TOKEN_CLASS_SBLDG, "3樓"}, {TOKEN_CLASS_BLDG, "海景"}, {TOKEN_CLASS_SBLDG, "A室"}});
  // The count covers the whole list of three, and it stays 3 for the three-item lists in the loop
  // below.
  record.NewItemCount = 3;
  EXPECT_TRUE(Run(47));
  EXPECT_EQ(t[1]->GetAssignedClass(), TOKEN_CLASS_BLDG);
  EXPECT_EQ(t[2]->GetAssignedClass(), TOKEN_CLASS_SBLDG);
  EXPECT_EQ(Utf8Text(t[2]->GetText()), "-A室");
  // A trailing sub-building that ends like the postal code is no
  // sub-building after the building: the building keeps no class.
  for (const char* text : {"A室", "999077"}) {
    tokens.Clear();
    t = Add({{TOKEN_CLASS_BLDG, "海景"}, {TOKEN_CLASS_PC, "077"}, {TOKEN_CLASS_SBLDG, text}});
    EXPECT_TRUE(Run(47)) << text;
    EXPECT_EQ(t[0]->GetAssignedClass(), text[0] == 'A' ? TOKEN_CLASS_BLDG : 0) << text;
    EXPECT_EQ(t[2]->GetAssignedClass(), TOKEN_CLASS_SBLDG) << text;
  }
  tokens.Clear();
  Add({{TOKEN_CLASS_STREET, "彌敦道"}});
  EXPECT_FALSE(Run(47));
  EXPECT_EQ(record.nextEvent, 6);
}

TEST_F(CheckHandlerHKGTest, StreetReadings) {
  // A one-character DEPST after an earlier DEPST and a street: the street is
  // the double dependent locality, both DEPST tokens streets.
  auto t = Add({{TOKEN_CLASS_DEPST, "東"}, {TOKEN_CLASS_STREET, "皇后大道"}, {TOKEN_CLASS_DEPST, "中"}});
  EXPECT_TRUE(Run(44));
  EXPECT_EQ(Assigned(t), (std::vector<std::int32_t>{TOKEN_CLASS_STREET, TOKEN_CLASS_DDLO,
                                                    TOKEN_CLASS_STREET}));
  tokens.Clear();
  // Both streets keep the street class here. The evaluation test further down uses the same two
  // tokens and turns them into separate readings.
  t = Add({{TOKEN_CLASS_STREET, "皇后大道", 1}, {TOKEN_CLASS_STREET, "中", 1}});
  EXPECT_TRUE(Run(44));
  EXPECT_EQ(Assigned(t), (std::vector<std::int32_t>{TOKEN_CLASS_STREET, TOKEN_CLASS_STREET}));
}

TEST_F(CheckHandlerHKGTest, HouseNumberCheckInsideTheStreetCheckMayRemoveItsDepartmentStreet) {
  // The HNO token covers the second DEPST token exactly and stands before
  // the street: the house-number check the street check runs first takes
  // both as numbers and removes that DEPST item, which the street check
  // still reads afterwards.
  std::vector<CjkToken*> t;
  // The tokens are placed by hand because Add would put them one after another, while here the
  // second DEPST and the HNO must share characters 1 and 2.
  for (const auto& [c, text, at, length] :
       {std::tuple{TOKEN_CLASS_DEPST, "東", 0, 1}, std::tuple{TOKEN_CLASS_DEPST, "12", 1, 2},
        std::tuple{TOKEN_CLASS_HNO, "12", 1, 2}, std::tuple{TOKEN_CLASS_STREET, "大道", 3, 2}}) {
    MatchInfo info = Span(at, length, -1, 3);
    info.group = 0;
    t.push_back(&AddToken(tokens, c, text, info));
  }
  record.NewItemCount = 4;
  EXPECT_TRUE(Run(44));
  // Four items become three. t[1] pointed to the removed one, so the checks below use only t[0],
  // t[2] and t[3].
  ASSERT_EQ(tokens.Count(), 3);
  EXPECT_FALSE(tokens.TokenAt(1).IsClass(TOKEN_CLASS_DEPST));
  EXPECT_EQ(t[0]->GetAssignedClass(), TOKEN_CLASS_STREET);
  EXPECT_EQ(t[2]->GetAssignedClass(), TOKEN_CLASS_HNO);
  EXPECT_EQ(t[3]->GetAssignedClass(), TOKEN_CLASS_DDLO);
}

TEST_F(CheckHandlerHKGTest, StreetWithoutExtractedCharactersPassesOnlyInTheEvaluation) {
  // The 0 as third argument is what sets this token apart from those made by Add, which passes -1.
  MatchInfo info = Span(3, 3, 0, 3);
  info.group = 0;
  CjkToken& st = AddToken(tokens, TOKEN_CLASS_STREET, "彌敦道", info);
  record.Position = 8;
  record.PreviousPosition = 1;
  EXPECT_FALSE(Run(44));
  EXPECT_EQ(record.nextEvent, 6);
  EXPECT_EQ(record.Position, 3);
  // The position moves back to the street's begin at 3, but the previous position is not updated,
  // unlike in the repeated-locality case.
  EXPECT_EQ(record.PreviousPosition, 1);
  EXPECT_EQ(st.GetAssignedClass(), 0);
  // The flag is passed by calling the method directly. The same token, rejected through Dispatch a
  // moment ago, is now accepted.
  EXPECT_TRUE(handler.CheckStreet(record, true));
  EXPECT_EQ(st.GetAssignedClass(), TOKEN_CLASS_STREET);
}

TEST_F(CheckHandlerHKGTest, StreetEndingWithTheInputBuildingBringsAMarkedBuilding) {
  // The name is looked up in the input block, not in the results. The spaces around it do not
  // prevent the match with the end of 時代廣場.
  results[0]->input.SlotForClass(TOKEN_CLASS_BLDG).text.Assign(U8(" 廣場 "));
  Add({{TOKEN_CLASS_STREET, "時代廣場"}});
  EXPECT_TRUE(Run(44));
  ASSERT_EQ(tokens.Count(), 2);
  EXPECT_EQ(tokens.TokenAt(1).GetTokenClass(), TOKEN_CLASS_BLDG);
  EXPECT_TRUE(tokens.TokenAt(1).IsMarked());
  // The added building is a marked item with no text of its own; it is the second item, behind the
  // street.
  EXPECT_TRUE(tokens.TokenAt(1).GetText().IsEmpty());
}

TEST_F(CheckHandlerHKGTest, HouseNumberWithoutAnyStreetFails) {
  Add({{TOKEN_CLASS_LO, "中環"}});
  // With no street at all there is no token to move to, so the position stays 7.
  record.Position = 7;
  EXPECT_FALSE(Run(45));
  EXPECT_EQ(record.nextEvent, 6);
  EXPECT_EQ(record.Position, 7);
  tokens.Clear();
  auto t = Add({{TOKEN_CLASS_STREET, "彌敦道"}, {TOKEN_CLASS_HNO, "12"}});
  EXPECT_TRUE(Run(45));
  EXPECT_EQ(t[1]->GetAssignedClass(), TOKEN_CLASS_HNO);
}

TEST_F(CheckHandlerHKGTest, EvaluationOfTwoStreetsGivesThreeReadings) {
  Add({{TOKEN_CLASS_STREET, "皇后大道", 1}, {TOKEN_CLASS_STREET, "中", 1}});
  EXPECT_TRUE(Run(78));
  EXPECT_EQ(record.nextEvent, 7);
  // The results are asserted before indexes 1 and 2 are used. One reading keeps the first street
  // and trashes the second, the next does the reverse, and the last joins both in list order to
  // 皇后大道中.
  ASSERT_EQ(results.Count(), 3u);
  EXPECT_EQ(Text(0, TOKEN_CLASS_STREET), "皇后大道");
  EXPECT_EQ(Text(0, TOKEN_CLASS_TRASH), "中");
  EXPECT_EQ(Text(1, TOKEN_CLASS_STREET), "中");
  EXPECT_EQ(Text(1, TOKEN_CLASS_TRASH), "皇后大道");
  EXPECT_EQ(Text(2, TOKEN_CLASS_STREET), "皇后大道中");
}

TEST_F(CheckHandlerHKGTest, EvaluationTakesTheRecipientAndDropsOneLeadingHyphen) {
  Add({{TOKEN_CLASS_STREET, "彌敦道"}, {TOKEN_CLASS_HNO, "12"}, {TOKEN_CLASS_REST, "收件人"}}, true);
  // No token backs this text; it is placed in the slot directly, and the evaluation takes off one
  // hyphen, giving "-3".
  results[0]->results.SlotForClass(TOKEN_CLASS_SBLDG).text.Assign(U8("--3"));
  EXPECT_TRUE(Run(78));
  EXPECT_EQ(record.nextEvent, 7);
  EXPECT_EQ(Text(0, TOKEN_CLASS_CONTACT), "收件人");
  EXPECT_FALSE(tokens.HasClass(TOKEN_CLASS_REST));
  EXPECT_EQ(Text(0, TOKEN_CLASS_STREET), "彌敦道");
  EXPECT_EQ(Text(0, TOKEN_CLASS_HNO), "12");
  EXPECT_EQ(Text(0, TOKEN_CLASS_SBLDG), "-3");
}

}  // namespace
}  // namespace QV
