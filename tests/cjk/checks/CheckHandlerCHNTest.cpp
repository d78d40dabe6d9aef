// Tests of the check-handler base steps the Chinese and Korean handlers are
// written in (storable classes, moving a slot text in front of another) and
// of the Chinese handler: its evaluation command end to end on a token
// combination, the trailing REST steps and the leading hyphens.

#include "cjk/checks/CheckHandlerCHN.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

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

// Checks the shared storing and moving steps directly on a result block, and the Chinese handler
// through Dispatch with a command number in the record. Tokens come from Add, which assigns each
// its own class, so an evaluation can start without running the single checks first. The
// evaluation reads the token list and writes into the result list, where it may append further
// readings behind the item SetUp adds. Slot and Text then read a class's text from the result with
// a given index.
UniString U8(const char* text) { return UniString::ConstructFromText(text, kCharsetUtf8); }

class CheckHandlerCHNTest : public ::testing::Test {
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
    // This count is only meaningful after the three calls above, which give back what the lists
    // and the record took from the heap.
    EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked";
  }
  // Tokens of line 0 at consecutive offsets, each assigned its own class.
  void Add(std::initializer_list<std::pair<std::int32_t, const char*>> items) {
    std::int32_t at = 0;
    for (const auto& [c, text] : items) {
      // Offsets count characters, not bytes: "朝阳" is six bytes in UTF-8 but two characters, so the
      // next token begins at 2.
      const std::int32_t n = static_cast<std::int32_t>(U8(text).GetCharLength());
      MatchInfo info = Span(at, n);
      info.group = 0;
      AddToken(tokens, c, text, info).SetAssignedClass(c);
      at += n;
    }
  }
  CjkElementSlot& Slot(std::uint64_t result, std::int32_t c) {
    return results[result]->results.SlotForClass(c);
  }
  std::string Text(std::uint64_t result, std::int32_t c) { return Utf8Text(Slot(result, c).text); }

  ZBRL::HeapManager heap{1u << 22, "Chinese checks"};
  ParseItemList tokens{&heap, &heap};
  WorkItemList results{&heap};
  MachineRecord record{&heap, &tokens, &heap};
  CheckHandlerCHN handler{&heap};
};

TEST_F(CheckHandlerCHNTest, StorableClassesAreTheClassesWithASlot) {
  // The range runs past both ends of the valid classes, 0 to 38, to show that -1, 39 and 40 are
  // refused.
  for (std::int32_t c = -1; c <= 40; ++c) {
    // The range test comes first so that SlotIndexForClass is asked only about classes 0 to 38. A
    // class inside the range that maps to the rest slot counts as having no slot of its own.
    const bool slot = c >= 0 && c <= 38 &&
                      CjkElementBlock::SlotIndexForClass(c) != CjkElementBlock::kRestSlot;
    EXPECT_EQ(CheckHandler::IsStorableClass(c), slot) << c;
  }
  const CjkToken& rest = AddToken(tokens, TOKEN_CLASS_REST, "x", Span(0, 1));
  EXPECT_FALSE(handler.StoreToken(rest, 0));
  EXPECT_FALSE(handler.AppendTextToTokenClass(rest, U8("y")));  // never the rest slot
  EXPECT_TRUE(results[0]->results.Rest().text.IsEmpty());
  EXPECT_FALSE(handler.StoreToken(rest, 39));
  EXPECT_TRUE(handler.IsSlotEmpty(TOKEN_CLASS_ZIP));
}

TEST_F(CheckHandlerCHNTest, MoveSlotTextJoinsNumbersWithTheSeparator) {
  struct Case {
    const char* depst;
    const char* hno;
    const char* expected;
  };
  // The separator appears only where digits meet: "12" and "3" give "12-3", while "2丁目" and "北"
  // end in no digit and are joined directly. An empty target gets no hyphen either.
  const Case cases[] = {{"12", "3", "12-3"}, {"2丁目", "3", "2丁目3"}, {"12", "", "12"},
                        {"北", "3", "北3"}};
  for (const Case& c : cases) {
    CjkElementBlock& r = results[0]->results;
    // Both texts are assigned anew because the previous pass leaves the joined text in the target
    // and the source empty.
    r.SlotForClass(TOKEN_CLASS_DEPST).text.Assign(U8(c.depst));
    r.SlotForClass(TOKEN_CLASS_HNO).text.Assign(U8(c.hno));
    EXPECT_TRUE(CheckHandler::MoveSlotText(r, TOKEN_CLASS_DEPST, TOKEN_CLASS_HNO, U8("-")));
    EXPECT_EQ(Text(0, TOKEN_CLASS_HNO), c.expected) << c.depst;
    EXPECT_EQ(Text(0, TOKEN_CLASS_DEPST), "");
  }
  EXPECT_FALSE(CheckHandler::MoveSlotText(results[0]->results, TOKEN_CLASS_DEPST,
                                          TOKEN_CLASS_NR1, U8("-")));
}

TEST_F(CheckHandlerCHNTest, EvaluationOfTwoDistrictsAndABuilding) {
  Add({{TOKEN_CLASS_DDLO, "朝阳"}, {TOKEN_CLASS_DDLO, "建外"}, {TOKEN_CLASS_BLDG, "SOHO"}});
  record.commandId = 78;
  EXPECT_TRUE(handler.Dispatch(record));
  EXPECT_EQ(record.nextEvent, 7);
  // The count is asserted, not just expected, since the lines below index results 1 and 2. The
  // second district is read three ways: as the front of the building name, as part of the
  // district, and, with the building, as a street.
  ASSERT_EQ(results.Count(), 3u);
  EXPECT_EQ(Text(0, TOKEN_CLASS_DDLO), "朝阳");
  EXPECT_EQ(Text(0, TOKEN_CLASS_BLDG), "建外SOHO");
  EXPECT_EQ(Text(1, TOKEN_CLASS_DDLO), "朝阳建外");
  EXPECT_EQ(Text(1, TOKEN_CLASS_BLDG), "SOHO");
  EXPECT_EQ(Text(2, TOKEN_CLASS_DDLO), "朝阳");
  EXPECT_EQ(Text(2, TOKEN_CLASS_STREET), "建外SOHO");
}

TEST_F(CheckHandlerCHNTest, EvaluationDropsOneLeadingHyphenOfTheHouseNumber) {
  struct Case {
    const char* before;
    const char* after;
  };
  // Full-width and plain hyphens both count, a lone hyphen leaves an empty text, and "--1" loses
  // only the first. The slot is filled directly, so no tokens are needed.
  for (const Case& c : {Case{"－12", "12"}, Case{"-", ""}, Case{"--1", "-1"}}) {
    Slot(0, TOKEN_CLASS_HNO).text.Assign(U8(c.before));
    record.commandId = 78;
    EXPECT_TRUE(handler.Dispatch(record));
    EXPECT_EQ(Text(0, TOKEN_CLASS_HNO), c.after) << c.before;
  }
}

TEST_F(CheckHandlerCHNTest, TrailingRecipientRestBecomesTheContact) {
  Add({{TOKEN_CLASS_STREET, "长安街"}, {TOKEN_CLASS_REST, "收件人"}});
  record.severalResults = 1;
  // The recipient text moves into the contact slot and its item is taken out of the list, which
  // leaves only the street token.
  EXPECT_TRUE(handler.PrepareEvaluation(record));
  EXPECT_EQ(Text(0, TOKEN_CLASS_CONTACT), "收件人");
  EXPECT_EQ(tokens.Count(), 1);
  EXPECT_FALSE(tokens.HasClass(TOKEN_CLASS_REST));
}

TEST_F(CheckHandlerCHNTest, CountryMustBeTheLastItem) {
  Add({{TOKEN_CLASS_CNTR, "中国"}, {TOKEN_CLASS_PV, "北京"}});
  record.commandId = 37;
  EXPECT_FALSE(handler.Dispatch(record));
  EXPECT_EQ(record.nextEvent, 6);
  tokens.Clear();
  Add({{TOKEN_CLASS_PV, "北京"}, {TOKEN_CLASS_CNTR, "中国"}});
  // The command is still 37 from above; only the order of the tokens has changed.
  EXPECT_TRUE(handler.Dispatch(record));
  EXPECT_EQ(record.nextEvent, 5);
  record.commandId = 40;  // no check: true, the event untouched
  // None of the checks in these tests sets 91, so finding it again shows that the event was not
  // written.
  record.nextEvent = 91;
  EXPECT_TRUE(handler.Dispatch(record));
  EXPECT_EQ(record.nextEvent, 91);
}

TEST_F(CheckHandlerCHNTest, RejectedTokenBeforeTheLineLeavesThePositionAtZero) {
  // The token spans -3 up to -1, entirely before the line. Its begin would be a negative position,
  // so the record ends at 0, with the old 5 kept as the previous position.
  MatchInfo info = Span(-3, 2);
  info.group = 0;
  AddToken(tokens, TOKEN_CLASS_CMP, "公司", info);  // fully covered: not a company
  record.commandId = 49;
  record.Position = 5;
  EXPECT_FALSE(handler.Dispatch(record));
  EXPECT_EQ(record.Position, 0);
  EXPECT_EQ(record.PreviousPosition, 5);
}

}  // namespace
}  // namespace QV
