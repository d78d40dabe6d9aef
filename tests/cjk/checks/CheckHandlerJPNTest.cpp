// Tests of the check dispatch and the Japanese checks: the choice of
// handler by country and mode, unknown commands left alone, the country,
// postal-code, company, contact and delivery checks with what they store
// and where they leave the line position, and the trailing-REST clean-up.

#include "cjk/checks/CheckHandlerJPN.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/HeapManager.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseContext.h"
#include "support/cjk/TokenListBuilder.h"

namespace QV {
namespace {

using Testing::AddToken;
using Testing::Span;
using Testing::Utf8Text;

UniString U8(const char* text) { return UniString::ConstructFromText(text, kCharsetUtf8); }

class CheckHandlerJPNTest : public ::testing::Test {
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
  std::string Element(std::int32_t c) {
    return Utf8Text(results[results.Count() - 1]->results.SlotForClass(c).text);
  }
  bool Run(std::int32_t command) {
    record.commandId = command;
    return handler.Dispatch(record);
  }

  ZBRL::HeapManager heap{1u << 22, "JpnChecks"};
  ParseItemList tokens{&heap, &heap};
  WorkItemList results{&heap};
  MachineRecord record{&heap, &tokens, &heap};
  CheckHandlerJPN handler{&heap, &heap};
};

TEST_F(CheckHandlerJPNTest, DispatchChoosesByCountryAndModeOnly) {
  AddToken(tokens, TOKEN_CLASS_CNTR, "NIPPON", Span(0, 6));
  {
    ParseContext context(&heap, &heap, 110);
    context.SetWorkItemList(&results);
    // Commands the Japanese handler does not run: true, event and tokens
    // as they were.
    for (std::int32_t command : {40, 77, 81}) {
      record.commandId = command;
      record.nextEvent = 12;
      record.romanisedDispatch = 0;
      EXPECT_TRUE(context.DispatchCheck(record)) << command;
      EXPECT_EQ(record.nextEvent, 12) << command;
      EXPECT_EQ(tokens.Count(), 1);
      EXPECT_EQ(Element(TOKEN_CLASS_CNTR), "");
    }
    record.commandId = 37;
    record.romanisedDispatch = 2;
    EXPECT_FALSE(context.DispatchCheck(record));
    EXPECT_EQ(DispatchCheckCommand(context, record), 0);
    EXPECT_EQ(record.nextEvent, 12);
    // Mode 1: the romanised handler, not the Japanese one (its success
    // event is NEXT_LINE, the Japanese one's TOKEN_OK).
    record.romanisedDispatch = 1;
    EXPECT_TRUE(context.DispatchCheck(record));
    EXPECT_EQ(context.Romanised().DispatchCount(), 1u);
    EXPECT_EQ(record.nextEvent, CheckHandlerRomanised::kNextLine);
    results.DestroyItems();
    results.AddItem();
    // Mode 0: the Japanese check, bound to the context's work items.
    record.romanisedDispatch = 0;
    EXPECT_EQ(DispatchCheckCommand(context, record), 1);
    EXPECT_EQ(record.nextEvent, CheckHandler::kTokenOk);
    EXPECT_EQ(Element(TOKEN_CLASS_CNTR), "NIPPON");
  }
  ParseContext other(&heap, &heap, 57);
  record.romanisedDispatch = 0;
  EXPECT_FALSE(other.DispatchCheck(record));
  EXPECT_EQ(DispatchCheckCommand(other, record), 0);
}

TEST_F(CheckHandlerJPNTest, PostalCodeTextForms) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"1234567", "123-4567"}, {"〒1234567", "〒123-4567"}, {"123-4567", "123-4567"},
      {"123ー4567", "123ー4567"}, {"123456", "123456"},    {"〒123", "〒123"},
      {"", ""},                 {"１２３４５６７", "１２３-４５６７"},
  };
  for (const auto& c : cases) {
    UniString text = U8(c.in);
    EXPECT_EQ(Utf8Text(CheckHandlerJPN::HyphenatePostalCode(text)), c.out) << c.in;
  }
  UniString wide = U8("１２３－４５６７");
  EXPECT_EQ(Utf8Text(CheckHandlerJPN::FullWidthDigitsToAscii(wide)), "123－4567");
}

TEST_F(CheckHandlerJPNTest, CountryMatchesANameOfJapanExactly) {
  const struct {
    const char* text;
    bool ok;
  } cases[] = {{"NIPPON", true}, {"JAPÓN", true}, {"ﾆﾎﾝ", true},   {"日本", true},
               {"HIHON", true},  {"Nippon", false}, {" JAPAN", false}, {"JAPANESE", false}};
  for (const auto& c : cases) {
    tokens.Clear();
    results.DestroyItems();
    results.AddItem();
    AddToken(tokens, TOKEN_CLASS_CNTR, c.text, Span(0, 6));
    EXPECT_EQ(Run(37), c.ok) << c.text;
    EXPECT_EQ(record.nextEvent, c.ok ? CheckHandler::kTokenOk : CheckHandler::kTokenError) << c.text;
    EXPECT_EQ(Element(TOKEN_CLASS_CNTR), c.ok ? c.text : "") << c.text;
  }
  tokens.Clear();
  EXPECT_FALSE(Run(37));  // no country token
  EXPECT_EQ(record.nextEvent, CheckHandler::kTokenError);
}

TEST_F(CheckHandlerJPNTest, PostalCodeOfWeightThreeIsHyphenatedAndStored) {
  AddToken(tokens, TOKEN_CLASS_PC, "1234567", Span(0, 7, 7, 3));
  record.Position = 9;
  EXPECT_TRUE(Run(38));
  EXPECT_EQ(record.nextEvent, CheckHandler::kTokenOk);
  EXPECT_EQ(Element(TOKEN_CLASS_PC), "123-4567");
  EXPECT_EQ(Utf8Text(tokens.TokenAt(0).GetText()), "123-4567");
  EXPECT_EQ(record.Position, 9);  // at the line start: stays

  // A country token with a Begin above 0 ending before it: back to 0.
  tokens.Clear();
  AddToken(tokens, TOKEN_CLASS_CNTR, "JAPAN", Span(2, 5));
  AddToken(tokens, TOKEN_CLASS_PC, "7654321", Span(8, 7, 7, 3));
  AddToken(tokens, TOKEN_CLASS_REST, "X", Span(16, 1));
  EXPECT_TRUE(Run(38));
  EXPECT_EQ(record.Position, 0);
  EXPECT_EQ(record.PreviousPosition, 9);
  EXPECT_EQ(Element(TOKEN_CLASS_PC), "765-4321");
}

TEST_F(CheckHandlerJPNTest, PostalCodeOfLowWeightOnlyAtTheLineStart) {
  MatchInfo start = Span(0, 7, 7, 2);
  AddToken(tokens, TOKEN_CLASS_PC, "1234567", start);
  record.Position = 7;
  EXPECT_TRUE(Run(38));
  EXPECT_EQ(Element(TOKEN_CLASS_PC), "123-4567");
  EXPECT_EQ(record.Position, 7);

  tokens.Clear();
  results.DestroyItems();
  results.AddItem();
  MatchInfo later = Span(4, 7, 5, 2);  // not all matched: ends at Begin + Length
  AddToken(tokens, TOKEN_CLASS_PC, "1234567", later);
  record.Position = 11;
  EXPECT_FALSE(Run(38));
  EXPECT_EQ(record.nextEvent, CheckHandler::kTokenError);
  EXPECT_EQ(record.Position, 0);
  EXPECT_EQ(record.PreviousPosition, 11);
  EXPECT_EQ(Element(TOKEN_CLASS_PC), "");
}

TEST_F(CheckHandlerJPNTest, CompanyNeedsLowCoverageOrSeveralPieces) {
  AddToken(tokens, TOKEN_CLASS_CMP, "ABCD", Span(3, 4, 2, 0, 1));
  record.Position = 10;
  EXPECT_FALSE(Run(49));
  EXPECT_EQ(record.nextEvent, CheckHandler::kTokenError);
  EXPECT_EQ(record.Position, 3);
  EXPECT_EQ(record.PreviousPosition, 10);
  EXPECT_EQ(Element(TOKEN_CLASS_CMP), "");

  tokens.Clear();
  AddToken(tokens, TOKEN_CLASS_CMP, "ABCD", Span(3, 4, 2, 0, 2));
  EXPECT_TRUE(Run(49));
  EXPECT_EQ(Element(TOKEN_CLASS_CMP), "ABCD");

  tokens.Clear();
  results.DestroyItems();
  results.AddItem();
  AddToken(tokens, TOKEN_CLASS_CMP, "ABC", Span(0, 3, 1, 0, 1));  // coverage 1/3
  EXPECT_TRUE(Run(49));
  EXPECT_EQ(Element(TOKEN_CLASS_CMP), "ABC");
}

TEST_F(CheckHandlerJPNTest, ContactAndDeliveryService) {
  const struct {
    std::int32_t matched;
    bool ok;
  } contacts[] = {{1, true}, {2, false}, {4, false}};  // coverage over 5: 0.2, 0.4, 0.8
  for (const auto& c : contacts) {
    tokens.Clear();
    results.DestroyItems();
    results.AddItem();
    AddToken(tokens, TOKEN_CLASS_CONTACT, "Smith", Span(4, 5, c.matched, 2));
    record.Position = 12;
    EXPECT_EQ(Run(50), c.ok) << c.matched;
    EXPECT_EQ(Element(TOKEN_CLASS_CONTACT), c.ok ? "Smith" : "");
    EXPECT_EQ(record.Position, c.ok ? 12 : 4);
  }
  // A delivery word has no element of its own: rejected even at weight 3.
  tokens.Clear();
  AddToken(tokens, TOKEN_CLASS_POBOX_DESC, "X", Span(2, 1, 1, 3));
  record.Position = 8;
  EXPECT_FALSE(Run(48));
  EXPECT_EQ(record.nextEvent, CheckHandler::kTokenError);
  EXPECT_EQ(record.Position, 2);
}

TEST_F(CheckHandlerJPNTest, LocalityTakesATrailingLocalityToken) {
  AddToken(tokens, TOKEN_CLASS_PV, "東京都", Span(3, 3));
  AddToken(tokens, TOKEN_CLASS_LO, "東京都港区", Span(3, 5));
  EXPECT_TRUE(Run(41));  // the last item is LO: taken without the prefecture test
  EXPECT_EQ(Element(TOKEN_CLASS_LO), "東京都港区");

  AddToken(tokens, TOKEN_CLASS_STREET, "1", Span(8, 1));
  results.DestroyItems();
  results.AddItem();
  EXPECT_FALSE(Run(41));  // LO repeats the prefecture, neither at the start
  EXPECT_EQ(Element(TOKEN_CLASS_LO), "");
}

TEST_F(CheckHandlerJPNTest, BlockTextRepeatingItsStartIsCutToOneCopy) {
  CjkToken& block = AddToken(tokens, TOKEN_CLASS_DDLO, "本町本町一丁目", Span(0, 7));
  CjkToken& street = AddToken(tokens, TOKEN_CLASS_STREET, "北通", Span(7, 2));
  record.Position = 10;
  EXPECT_TRUE(Run(43));
  EXPECT_EQ(record.nextEvent, CheckHandler::kTokenOk);
  EXPECT_EQ(Utf8Text(block.GetText()), "本町");
  EXPECT_EQ(record.Position, 5);
  EXPECT_EQ(record.PreviousPosition, 10);
  EXPECT_EQ(block.GetAssignedClass(), TOKEN_CLASS_DDLO);
  EXPECT_EQ(street.GetAssignedClass(), TOKEN_CLASS_STREET);

  // Cut near the line start: the position stops at 0.
  tokens.Clear();
  AddToken(tokens, TOKEN_CLASS_DDLO, "本町本町一丁目", Span(0, 7));
  record.Position = 3;
  EXPECT_TRUE(Run(43));
  EXPECT_EQ(record.Position, 0);
  EXPECT_EQ(record.PreviousPosition, 3);

  // The second character equals the first: never cut. A street of digits
  // gets no class from the block check.
  tokens.Clear();
  CjkToken& twice = AddToken(tokens, TOKEN_CLASS_DDLO, "本本町本本町", Span(0, 6));
  CjkToken& digits = AddToken(tokens, TOKEN_CLASS_STREET, "12", Span(6, 2));
  record.Position = 8;
  EXPECT_TRUE(Run(43));
  EXPECT_EQ(Utf8Text(twice.GetText()), "本本町本本町");
  EXPECT_EQ(record.Position, 8);
  EXPECT_EQ(digits.GetAssignedClass(), 0);
}

TEST_F(CheckHandlerJPNTest, BlockBeforeASecondNumberNeedsNagoya) {
  // A block directly before a second number, nothing else after it: no
  // rule applies; the position goes back.
  AddToken(tokens, TOKEN_CLASS_DDLO, "一番", Span(3, 2));
  AddToken(tokens, TOKEN_CLASS_NR2, "2", Span(5, 1));
  record.Position = 6;
  record.PreviousPosition = 3;
  EXPECT_FALSE(Run(43));
  EXPECT_EQ(record.nextEvent, CheckHandler::kTokenError);
  EXPECT_EQ(record.Position, 3);
  EXPECT_EQ(tokens.TokenAt(0).GetAssignedClass(), 0);

  // In Nagoya a block ending in 番 is accepted all the same.
  tokens.Clear();
  AddToken(tokens, TOKEN_CLASS_LO, "名古屋市中区", Span(0, 3));
  CjkToken& block = AddToken(tokens, TOKEN_CLASS_DDLO, "一番", Span(3, 2));
  AddToken(tokens, TOKEN_CLASS_NR2, "2", Span(5, 1));
  EXPECT_TRUE(Run(43));
  EXPECT_EQ(record.nextEvent, CheckHandler::kTokenOk);
  EXPECT_EQ(block.GetAssignedClass(), TOKEN_CLASS_DDLO);

  // No block at all: rejected.
  tokens.Clear();
  AddToken(tokens, TOKEN_CLASS_STREET, "北通", Span(0, 2));
  EXPECT_FALSE(Run(43));
}

TEST_F(CheckHandlerJPNTest, DependentLocality) {
  record.lineText.Assign(U8("東京都港区六本木一丁目"));  // 11 characters
  const struct {
    const char* text;
    std::int32_t length;
    bool withLocality;
    bool ok;
    std::int32_t left;  // tokens left
  } cases[] = {
      {"港区", 2, false, true, 1},     // a ward with nothing around it
      {"六本木", 3, true, true, 2},   // short, no digits, covered
      {"3区", 2, false, false, 0},     // a digit: rejected, the last item goes
      {"港区六本木一", 6, true, false, 1},  // too long against the line
  };
  for (const auto& c : cases) {
    tokens.Clear();
    if (c.withLocality) AddToken(tokens, TOKEN_CLASS_LO, "東京都", Span(0, 3));
    CjkToken& d = AddToken(tokens, TOKEN_CLASS_DLO, c.text, Span(3, c.length, c.length, 3));
    record.Position = 9;
    record.PreviousPosition = 3;
    EXPECT_EQ(Run(42), c.ok) << c.text;
    EXPECT_EQ(record.nextEvent, c.ok ? CheckHandler::kTokenOk : CheckHandler::kTokenError);
    EXPECT_EQ(tokens.Count(), c.left) << c.text;
    if (c.ok) {
      EXPECT_EQ(d.GetAssignedClass(), TOKEN_CLASS_DLO) << c.text;
    }
    EXPECT_EQ(record.Position, c.ok ? 9 : 3) << c.text;
  }
  // A town part inside a locality found as a city: rejected.
  tokens.Clear();
  MatchInfo city = Span(0, 3, 3, 3);
  city.CityFound = true;
  MatchInfo town = Span(3, 3, 3, 3);
  town.MachiFound = true;
  AddToken(tokens, TOKEN_CLASS_LO, "横浜市", city);
  AddToken(tokens, TOKEN_CLASS_DLO, "本町通", town);
  EXPECT_FALSE(Run(42));
  EXPECT_EQ(tokens.Count(), 1);
}

// A dependent locality before the start position of a referenced list was
// read by an earlier combination: this one has none, and the check fails.
TEST_F(CheckHandlerJPNTest, DependentLocalityOfAnEarlierCombinationIsNotTaken) {
  record.lineText.Assign(U8("東京都港区六本木一丁目"));
  ParseItemList& active = tokens.GetActive();
  for (const std::int32_t start : {0, 1}) {
    active.Clear();
    CjkToken& d = AddToken(active, TOKEN_CLASS_DLO, "六本木", Span(5, 3, 3, 3));
    AddToken(active, TOKEN_CLASS_LO, "東京都", Span(0, 3));
    active.SetStartPosition(start);
    record.reference = 1;
    record.Position = 9;
    record.PreviousPosition = 3;
    EXPECT_EQ(Run(42), start == 0) << start;
    EXPECT_EQ(d.GetAssignedClass(), start == 0 ? TOKEN_CLASS_DLO : 0) << start;
  }
  active.Clear();
}

TEST_F(CheckHandlerJPNTest, DropTrailingRestRemovesARepeat) {
  AddToken(tokens, TOKEN_CLASS_PC, "100-0001", Span(0, 8));
  AddToken(tokens, TOKEN_CLASS_DEPST, "本町二丁目", Span(8, 5));
  AddToken(tokens, TOKEN_CLASS_REST, "二丁目", Span(11, 3));
  record.nextEvent = 0;
  EXPECT_TRUE(handler.DropTrailingRest(record));
  EXPECT_EQ(record.nextEvent, CheckHandler::kTokenOk);
  ASSERT_EQ(tokens.Count(), 2);
  EXPECT_TRUE(tokens.TokenAt(1).IsClass(TOKEN_CLASS_DEPST));

  // A REST of the postal code's span, then a REST ending like it.
  AddToken(tokens, TOKEN_CLASS_REST, "0001", Span(20, 4));
  AddToken(tokens, TOKEN_CLASS_REST, "100-0001", Span(0, 8));
  EXPECT_TRUE(handler.DropTrailingRest(record));
  EXPECT_EQ(tokens.Count(), 2);

  // A REST that repeats nothing stays.
  AddToken(tokens, TOKEN_CLASS_REST, "ABC", Span(30, 3));
  EXPECT_TRUE(handler.DropTrailingRest(record));
  EXPECT_EQ(tokens.Count(), 3);
}

TEST_F(CheckHandlerJPNTest, DropTrailingRestTakesAStoredPostalCodeOutOfTheRest) {
  // The area line after the street line, read as rest with its postal code
  // inside: the code's characters belong to the PostalCode element alone.
  struct Case {
    const char* rest;
    std::int32_t restStart;
    std::int32_t restLength;  // of the span; the text's own length may differ
    std::int32_t pcStart;
    bool pcStored;
    const char* left;  // the rest's text afterwards; null: the rest is gone
  };
  const Case cases[] = {
      {"東京都千代田区 100-0005 日本", 9, 19, 17, true, "東京都千代田区 日本"},
      {"100-0005 日本", 17, 11, 17, true, "日本"},
      {"東京都千代田区100-0005日本", 9, 17, 16, true, "東京都千代田区日本"},
      // A code the check did not store stays in the rest.
      {"東京都千代田区 100-0005 日本", 9, 19, 17, false, "東京都千代田区 100-0005 日本"},
      // A code outside the rest, or reaching past its end, leaves it whole.
      {"東京都千代田区 日本", 9, 10, 30, true, "東京都千代田区 日本"},
      {"東京都 日本", 9, 6, 12, true, "東京都 日本"},
      // A text that does not map onto the span is not cut.
      {"東京都千代田区 100-0005 日本", 9, 25, 17, true, "東京都千代田区 100-0005 日本"},
      // The code alone, at the rest's place: the repeat goes.
      {"100-0005", 17, 8, 17, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rest);
    tokens.Clear();
    results.Destroy();
    results.AddItem();
    if (c.pcStored) results[0]->results.SlotForClass(TOKEN_CLASS_PC).text.Assign(U8("100-0005"));
    AddToken(tokens, TOKEN_CLASS_PC, "100-0005", Span(c.pcStart, 8));
    AddToken(tokens, TOKEN_CLASS_NR1, "1", Span(3, 1));
    AddToken(tokens, TOKEN_CLASS_REST, c.rest, Span(c.restStart, c.restLength));
    EXPECT_TRUE(handler.DropTrailingRest(record));
    if (c.left == nullptr) {
      EXPECT_EQ(tokens.Count(), 2);
      continue;
    }
    ASSERT_EQ(tokens.Count(), 3);
    EXPECT_TRUE(tokens.TokenAt(2).IsClass(TOKEN_CLASS_REST));
    EXPECT_EQ(Utf8Text(tokens.TokenAt(2).GetText()), c.left);
  }
}

TEST_F(CheckHandlerJPNTest, SubBuildingThatIsTheStoredPostalCodeIsNotTaken) {
  // An area line without blanks (東京都千代田区100-0005日本): the scan reads
  // the postal code after the building as its sub-building as well.
  struct Case {
    const char* sub;
    bool pcStored;
    bool subTaken;
  };
  const Case cases[] = {
      {"100-0005", true, false},
      {"１００-０００５", true, false},
      {"1000005", true, false},
      // A code the check did not store, or another number, is a sub-building.
      {"100-0005", false, true},
      {"101", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sub);
    tokens.Clear();
    results.Destroy();
    results.AddItem();
    if (c.pcStored) results[0]->results.SlotForClass(TOKEN_CLASS_PC).text.Assign(U8("100-0005"));
    AddToken(tokens, TOKEN_CLASS_PC, "100-0005", Span(0, 24));
    AddToken(tokens, TOKEN_CLASS_NR1, "1", Span(3, 1));
    AddToken(tokens, TOKEN_CLASS_BLDG, " 東京都千代田区", Span(8, 8));
    AddToken(tokens, TOKEN_CLASS_SBLDG, c.sub, Span(16, 8));
    EXPECT_TRUE(handler.CheckSubBuilding(record));
    ASSERT_EQ(tokens.Count(), 4);
    EXPECT_EQ(tokens.TokenAt(2).GetAssignedClass(), TOKEN_CLASS_BLDG);
    EXPECT_EQ(tokens.TokenAt(3).GetAssignedClass(), c.subTaken ? TOKEN_CLASS_SBLDG : 0);
  }
}

TEST_F(CheckHandlerJPNTest, EvaluationKeepsALastRestAsTheContact) {
  // No reference data: the pre-step does nothing. A building and its
  // sub-building keep the finishing steps off the REST token (input not in
  // Japanese script), so it reaches the last step: no street covers it, no
  // building was stored, it becomes the contact and leaves the list.
  record.callData = nullptr;
  record.nativeScript = 0;
  EXPECT_FALSE(handler.PrepareEvaluation(record));
  for (const bool storedBuilding : {false, true}) {
    tokens.Clear();
    results.Destroy();
    results.AddItem();
    if (storedBuilding) {
      results[0]->results.SlotForClass(TOKEN_CLASS_BLDG).text.Assign(U8("ハイツ"));
    }
    std::int32_t at = 0;
    for (const auto& [c, text] : {std::pair{TOKEN_CLASS_BLDG, "ハイツ"},
                                  std::pair{TOKEN_CLASS_SBLDG, "201"},
                                  std::pair{TOKEN_CLASS_REST, "Bob"}}) {
      MatchInfo line0 = Span(at, 3);
      line0.group = 0;
      AddToken(tokens, c, text, line0);
      at += 3;
    }
    EXPECT_TRUE(Run(78));
    EXPECT_EQ(record.nextEvent, CheckHandler::kEndParsing);
    // With a building stored the REST goes to the trash and stays.
    EXPECT_EQ(Element(TOKEN_CLASS_CONTACT), storedBuilding ? "" : "Bob");
    EXPECT_EQ(Element(TOKEN_CLASS_TRASH), storedBuilding ? "Bob" : "");
    EXPECT_EQ(tokens.Count(), storedBuilding ? 3 : 2);
  }
}

TEST_F(CheckHandlerJPNTest, EvaluationTakesAWardAsTheLocality) {
  struct Case {
    const char* locality;  // null: no LO token
    const char* district;
    const char* stored;
  };
  const Case cases[] = {
      {nullptr, "中央区", "中央区"},  // ends in 区
      {nullptr, "CHUO", "CHUO"},      // no kanji
      {nullptr, "本町", ""},          // kanji, not a ward
      {"横浜市", "中区", ""},         // a locality token already stands
  };
  record.nativeScript = 0;  // values stay as written
  for (const Case& c : cases) {
    tokens.Clear();
    results.Destroy();
    results.AddItem();
    std::int32_t at = 0;
    if (c.locality != nullptr) {
      CjkToken& lo = AddToken(tokens, TOKEN_CLASS_LO, c.locality, Span(0, 3));
      lo.SetAssignedClass(TOKEN_CLASS_LO);
      at = 3;
    }
    AddToken(tokens, TOKEN_CLASS_DLO, c.district, Span(at, 3)).SetAssignedClass(TOKEN_CLASS_DLO);
    EXPECT_TRUE(Run(78)) << c.district;
    // The ward step gives the token the locality's class: the rules store
    // it once, as the locality, and not as the district too.
    EXPECT_EQ(Utf8Text(results[0]->results.SlotForClass(TOKEN_CLASS_LO).text), c.stored)
        << c.district;
    EXPECT_EQ(Utf8Text(results[0]->results.SlotForClass(TOKEN_CLASS_DLO).text),
              *c.stored != 0 ? "" : c.district)
        << c.district;
  }
}

TEST_F(CheckHandlerJPNTest, BlockBecomesTheDependentLocalityOutsideValidation) {
  struct Case {
    std::uint8_t validating;
    const char* dlo;
    const char* ddlo;
    bool moved;
    const char* dloAfter;
    const char* ddloAfter;
  };
  const Case cases[] = {
      {0, "", "銀座", true, "銀座", ""},
      {0, "", "", true, "", ""},            // nothing to move, still done
      {0, "中央区", "銀座", false, "中央区", "銀座"},
      {1, "", "銀座", false, "", "銀座"},    // validation keeps the block
  };
  for (const Case& c : cases) {
    results.Destroy();
    results.AddItem();
    CjkElementBlock& r = results[0]->results;
    if (*c.dlo != 0) r.SlotForClass(TOKEN_CLASS_DLO).text.Assign(U8(c.dlo));
    if (*c.ddlo != 0) r.SlotForClass(TOKEN_CLASS_DDLO).text.Assign(U8(c.ddlo));
    record.severalResults = c.validating;
    EXPECT_EQ(handler.PromoteDdloToDlo(record), c.moved) << c.dlo << c.ddlo;
    EXPECT_EQ(Element(TOKEN_CLASS_DLO), c.dloAfter);
    EXPECT_EQ(Element(TOKEN_CLASS_DDLO), c.ddloAfter);
  }
  // Without an output record there is nothing to move.
  results.Destroy();
  record.severalResults = 0;
  EXPECT_FALSE(handler.PromoteDdloToDlo(record));
}

TEST_F(CheckHandlerJPNTest, StoreNeedsAClassATextAndAnOutputRecord) {
  CjkToken& pobox = AddToken(tokens, TOKEN_CLASS_POBOX_DESC, "X", Span(0, 1));
  CjkToken& street = AddToken(tokens, TOKEN_CLASS_STREET, "", Span(1, 0));
  CjkToken& lo = AddToken(tokens, TOKEN_CLASS_LO, "港区", Span(1, 2));
  EXPECT_FALSE(handler.StoreToken(pobox, 0));
  EXPECT_FALSE(handler.StoreToken(street, 0));
  EXPECT_FALSE(handler.StoreToken(tokens.TokenAt(7), TOKEN_CLASS_LO));
  EXPECT_TRUE(handler.StoreToken(lo, TOKEN_CLASS_DLO));
  EXPECT_EQ(Element(TOKEN_CLASS_DLO), "港区");
  handler.ClearSlot(TOKEN_CLASS_DLO);
  EXPECT_EQ(Element(TOKEN_CLASS_DLO), "");
  handler.Bind(nullptr, &tokens);
  EXPECT_FALSE(handler.StoreToken(lo, 0));
  handler.ClearSlot(TOKEN_CLASS_LO);  // no output record: nothing
}

TEST_F(CheckHandlerJPNTest, LastAndFirstOfClass) {
  AddToken(tokens, TOKEN_CLASS_NR1, "1", Span(0, 1));
  AddToken(tokens, TOKEN_CLASS_NR2, "2", Span(1, 1));
  AddToken(tokens, TOKEN_CLASS_NR1, "3", Span(2, 1));
  EXPECT_EQ(Utf8Text(tokens.LastOfClass(TOKEN_CLASS_NR1).GetText()), "3");
  EXPECT_EQ(Utf8Text(tokens.FirstOfClass(TOKEN_CLASS_NR1).GetText()), "1");
  EXPECT_FALSE(tokens.LastOfClass(TOKEN_CLASS_HNO).HasClass());
  EXPECT_FALSE(tokens.FirstOfClass(63).HasClass());
  EXPECT_FALSE(tokens.LastOfClass(-1).HasClass());
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

class CheckPrefectureTest : public CheckHandlerJPNTest {
 protected:
  // One PV token of `text` beginning at character 4; the check's answer.
  bool Check(const char* text) {
    tokens.Clear();
    results.DestroyItems();
    results.AddItem();
    AddToken(tokens, TOKEN_CLASS_PV, text, Span(4, 3));
    record.Position = 9;
    record.PreviousPosition = 2;
    return Run(39);
  }
};

TEST_F(CheckPrefectureTest, AcceptedFormsAreStoredUnchanged) {
  const char* accepted[] = {
      "東京都",         // a kanji name from the token's start
      "大阪府北区",     // a longer text starting with a name
      "とちぎ県",       // short kana name ending in 県
      "TOYKO",          // known misspellings
      "HORISHIMA",
      "FUKUSIMA-KEN",   // SI written for SHI
      "OITA",
      "TOKYO",          // found with "-KEN" appended and dropped again
      "Tokyo",          // the keywords are compared in capitals
      "FU",
  };
  for (const char* text : accepted) {
    EXPECT_TRUE(Check(text)) << text;
    EXPECT_EQ(record.nextEvent, CheckHandler::kTokenOk) << text;
    EXPECT_EQ(Element(TOKEN_CLASS_PV), text) << text;
    EXPECT_EQ(record.Position, 9) << text;
  }
}

TEST_F(CheckPrefectureTest, RejectedTokenMovesThePositionToItsBegin) {
  const char* rejected[] = {
      "XYZ",            // Y replaced, still unknown, then "-KEN" appended
      "ABCKEN",         // ends with KEN: no "-KEN" step
      "TOKYO-TO",       // "-KEN" appended: only that suffix is dropped
      "ながいなまえ県",  // kana 県 name longer than four characters
      "北区",
  };
  for (const char* text : rejected) {
    EXPECT_FALSE(Check(text)) << text;
    EXPECT_EQ(record.nextEvent, CheckHandler::kTokenError) << text;
    EXPECT_EQ(Element(TOKEN_CLASS_PV), "") << text;
    EXPECT_EQ(record.Position, 4) << text;
    EXPECT_EQ(record.PreviousPosition, 9) << text;
  }
}

TEST_F(CheckPrefectureTest, WithoutAPrefectureTokenNothingMoves) {
  AddToken(tokens, TOKEN_CLASS_LO, "X", Span(4, 1));
  record.Position = 9;
  EXPECT_FALSE(Run(39));
  EXPECT_EQ(record.nextEvent, CheckHandler::kTokenError);
  EXPECT_EQ(record.Position, 9);
}

TEST_F(CheckPrefectureTest, RomanisedNamesLoseTheirSuffixBeforeTheLookup) {
  EXPECT_TRUE(handler.IsRomanisedPrefecture(U8("TOKYO")));
  EXPECT_TRUE(handler.IsRomanisedPrefecture(U8(" OSAKA-FU ")));
  EXPECT_TRUE(handler.IsRomanisedPrefecture(U8("AOMORI-KEN")));
  EXPECT_TRUE(handler.IsRomanisedPrefecture(U8("HOKKAIDO")));
  EXPECT_TRUE(handler.IsRomanisedPrefecture(U8("TOKYO-TO")));
  EXPECT_TRUE(handler.IsRomanisedPrefecture(U8("KYOTO PREFECTURE")));
  EXPECT_FALSE(handler.IsRomanisedPrefecture(U8("KEN")));
  EXPECT_FALSE(handler.IsRomanisedPrefecture(U8("TOKYO-TO-KEN")));
}

}  // namespace
}  // namespace QV
