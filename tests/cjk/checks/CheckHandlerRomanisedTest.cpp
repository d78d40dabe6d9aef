// Tests of the romanised check handler: the suffix and prefecture helpers,
// the dispatch, and the country, postal-code, province, building and
// delivery-service checks with what they store, assign and remove.

#include "cjk/checks/CheckHandlerRomanised.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "support/cjk/TokenListBuilder.h"

namespace QV {
namespace {

using Testing::AddToken;
using Testing::Utf8Text;

UniString U8(const char* text) { return UniString::ConstructFromText(text, kCharsetUtf8); }

MatchInfo OnLine0(std::int32_t begin, std::int32_t length, std::int32_t weight = 3) {
  MatchInfo info = Testing::Span(begin, length, -1, weight);
  info.group = 0;
  return info;
}

class CheckHandlerRomanisedTest : public ::testing::Test {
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
  void Restart() {
    tokens.Clear();
    results.DestroyItems();
    results.AddItem();
    record.nextEvent = kStrategyEventNone;
    record.Position = 0;
    record.PreviousPosition = 0;
  }
  std::string Element(std::int32_t c) {
    return Utf8Text(results[results.Count() - 1]->results.SlotForClass(c).text);
  }
  CjkToken& Add(std::int32_t c, const char* text, std::int32_t begin = 0, std::int32_t weight = 3) {
    return AddToken(tokens, c, text,
                    OnLine0(begin, static_cast<std::int32_t>(U8(text).GetCharLength()), weight));
  }
  bool Run(std::int32_t command) {
    record.commandId = command;
    return handler.Dispatch(record);
  }

  ZBRL::HeapManager heap{1u << 22, "RomanisedChecks"};
  ParseItemList tokens{&heap, &heap};
  WorkItemList results{&heap};
  MachineRecord record{&heap, &tokens, &heap};
  CheckHandlerRomanised handler{&heap, &heap};
};

TEST_F(CheckHandlerRomanisedTest, SuffixAndPrefectureHelpers) {
  struct Attach {
    const char* target;
    const char* result;
    bool appended;
  };
  const Attach attach[] = {{"OSAKA-SHI", "OSAKASHI", false},
                           {"OSAKA", "OSAKASHI", true},
                           {"OSAKASHI", "OSAKASHI", false},
                           {"-SHI", "SHI", false},
                           {"", "SHI", true}};
  for (const Attach& c : attach) {
    UniString target = U8(c.target);
    EXPECT_EQ(AttachAsSuffix(U8("SHI"), target), c.appended) << c.target;
    EXPECT_EQ(Utf8Text(target), c.result) << c.target;
  }

  struct Prefecture {
    const char* text;
    bool known;
  };
  const Prefecture prefectures[] = {
      {"KYOTO", true},      // looked up as KYO
      {"HOKKAIDO", true},   // keeps its DO
      {"OSAKA-FU", true},   {"SAITAMA-KEN", true}, {"TOKYO-TO", true},
      {"CHIBA PREFECTURE", true}, {"CHIBA", true},
      {"SHINJUKU", false},  {"", false},
  };
  for (const Prefecture& c : prefectures) {
    EXPECT_EQ(handler.IsPrefectureName(U8(c.text)), c.known) << c.text;
  }
  for (std::int32_t kind : {0, 4, -1}) EXPECT_FALSE(handler.IsLexiconWord(U8("KYOTO"), kind)) << kind;
  EXPECT_EQ(handler.MatchVariantCount(), 3u);
}

TEST_F(CheckHandlerRomanisedTest, CommandsNotRunLeaveTheEventAlone) {
  Add(TOKEN_CLASS_CNTR, "NIPPON");
  for (std::int32_t command : {31, 33, 77, 81}) {
    record.nextEvent = 12;
    EXPECT_TRUE(Run(command)) << command;
    EXPECT_EQ(record.nextEvent, 12) << command;
  }
  EXPECT_EQ(handler.DispatchCount(), 0u);
  EXPECT_EQ(Element(TOKEN_CLASS_CNTR), "");
}

TEST_F(CheckHandlerRomanisedTest, TokenCountIsKeptFromTheListTheRecordNames) {
  Add(TOKEN_CLASS_PV, "KYOTO");
  Add(TOKEN_CLASS_LO, "KYOTOSHI", 6);
  Add(TOKEN_CLASS_STREET, "SHIJODORI", 15);
  ParseItemList& active = tokens.GetActive();
  AddToken(active, TOKEN_CLASS_LO, "KYOTOSHI", OnLine0(6, 8));

  struct Case {
    std::int32_t reference;
    std::int32_t count;
  };
  for (const Case& c : {Case{0, 3}, Case{1, 1}, Case{0, 3}}) {
    record.reference = c.reference;
    record.nextEvent = 12;
    EXPECT_TRUE(Run(32)) << c.reference;
    EXPECT_EQ(record.nextEvent, CheckHandler::kTokenOk) << c.reference;
    EXPECT_EQ(handler.GetStoredCount(), c.count) << c.reference;
  }
  EXPECT_EQ(Element(TOKEN_CLASS_LO), "");

  handler.Reset();
  EXPECT_EQ(handler.GetStoredCount(), 0);
  record.reference = 0;
  active.Clear();
}

TEST_F(CheckHandlerRomanisedTest, ProvinceByNumberNameAndMisspelling) {
  struct Case {
    const char* text;
    bool ok;
    const char* slot;
    const char* second;
  };
  const Case cases[] = {
      {"13", true, "TOKYO", ""},         // prefecture number
      {"47", true, "OKINAWA", ""},
      {"1", true, "HOKKAIDO", ""},
      {"CHIBA", true, "CHIBA", "CHIBASHI"},  // no area on its line: the city form too
      {"TOKYO", true, "TOKYO", ""},
      {"OSAKA", true, "OSAKA", ""},
      {"TOYKO", true, "TOYKO", ""},      // misspellings stored as written
      {"HORISHIMA", true, "HORISHIMA", ""},
      {"FU", true, "FU", ""},
      {"0", false, "", ""},              // outside 1..47
      {"48", false, "", ""},
      {"SHINJUKU", false, "", ""},
  };
  for (const Case& c : cases) {
    Restart();
    CjkToken& pv = Add(TOKEN_CLASS_PV, c.text, 4);
    (void)pv;
    EXPECT_EQ(Run(39), c.ok) << c.text;
    EXPECT_EQ(record.nextEvent, c.ok ? CheckHandlerRomanised::kNextLine : CheckHandler::kTokenError)
        << c.text;
    EXPECT_EQ(Element(TOKEN_CLASS_PV), c.slot) << c.text;
    if (c.ok) {
      EXPECT_EQ(Utf8Text(tokens.TokenAt(0).GetSecondText()), c.second) << c.text;
    } else {
      // A rejected province goes, and the position moves to its start.
      EXPECT_EQ(tokens.Count(), 0) << c.text;
      EXPECT_EQ(record.Position, 4) << c.text;
    }
  }
}

TEST_F(CheckHandlerRomanisedTest, ProvinceAfterItsAreaIsAcceptedWithoutTheCityForm) {
  // [DLO, PV «CHIBA»]: accepted as CHIBA-KEN would be; no second text.
  Add(TOKEN_CLASS_DLO, "MIHAMA", 0);
  Add(TOKEN_CLASS_PV, "CHIBA", 7);
  EXPECT_TRUE(Run(39));
  EXPECT_EQ(Element(TOKEN_CLASS_PV), "CHIBA");
  EXPECT_EQ(Utf8Text(tokens.TokenAt(1).GetSecondText()), "");
}

TEST_F(CheckHandlerRomanisedTest, CountryIsANameOfJapanExactly) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {{"NIPPON", true}, {"JAPAN", true}, {"JAPÓN", true},
                        {"JAPAN.", false}, {"Japan", false}, {"JAPANESE", false}};
  for (const Case& c : cases) {
    Restart();
    Add(TOKEN_CLASS_CNTR, c.text, 10);
    EXPECT_EQ(Run(37), c.ok) << c.text;
    EXPECT_EQ(record.nextEvent, c.ok ? CheckHandlerRomanised::kNextLine : CheckHandler::kTokenError);
    EXPECT_EQ(Element(TOKEN_CLASS_CNTR), c.ok ? c.text : "") << c.text;
    EXPECT_EQ(tokens.Count(), c.ok ? 1 : 0) << c.text;
  }
  // A second accepted name goes to TRASH behind a blank.
  Restart();
  Add(TOKEN_CLASS_CNTR, "JAPAN", 0);
  ASSERT_TRUE(Run(37));
  Add(TOKEN_CLASS_CNTR, "NIPPON", 6);
  ASSERT_TRUE(Run(37));
  EXPECT_EQ(Element(TOKEN_CLASS_CNTR), "JAPAN");
  EXPECT_EQ(Element(TOKEN_CLASS_TRASH), "NIPPON");
}

TEST_F(CheckHandlerRomanisedTest, PostalCodeIsStoredHyphenatedInAsciiDigits) {
  struct Case {
    const char* text;
    const char* stored;
  };
  const Case cases[] = {{"１２３４５６７", "123-4567"},
                        {"〒1234567", "〒123-4567"},
                        {"1234-567", "1234-567"},
                        {"123-4567", "123-4567"}};
  for (const Case& c : cases) {
    Restart();
    Add(TOKEN_CLASS_PC, c.text, 0);
    EXPECT_TRUE(Run(38)) << c.text;
    EXPECT_EQ(record.nextEvent, CheckHandlerRomanised::kNextLine);
    EXPECT_EQ(Element(TOKEN_CLASS_PC), c.stored) << c.text;
  }
  // Country before the postal code: accepted only with the postal code,
  // which needs a country token ending before it.
  struct Pair {
    std::int32_t countryBegin;
    bool ok;
  };
  for (const Pair& p : {Pair{0, true}, Pair{10, false}}) {
    Restart();
    Add(TOKEN_CLASS_CNTR, "JAPAN", p.countryBegin);
    Add(TOKEN_CLASS_PC, "1234567", 6);
    EXPECT_EQ(Run(37), p.ok) << p.countryBegin;
    EXPECT_EQ(Element(TOKEN_CLASS_CNTR), p.ok ? "JAPAN" : "") << p.countryBegin;
    EXPECT_EQ(Element(TOKEN_CLASS_PC), p.ok ? "123-4567" : "") << p.countryBegin;
    // A rejected pair loses both tokens.
    EXPECT_EQ(tokens.Count(), p.ok ? 2 : 0) << p.countryBegin;
  }
}

TEST_F(CheckHandlerRomanisedTest, BuildingAndDeliveryServiceAssignTheirClasses) {
  Add(TOKEN_CLASS_BLDG, "MANSION", 0);
  CjkToken& s = Add(TOKEN_CLASS_SBLDG, "101", 8);
  EXPECT_TRUE(Run(46));
  EXPECT_EQ(record.nextEvent, CheckHandlerRomanised::kNextLine);
  EXPECT_EQ(tokens.TokenAt(0).GetAssignedClass(), TOKEN_CLASS_BLDG);
  EXPECT_EQ(s.GetAssignedClass(), TOKEN_CLASS_SBLDG);
  Restart();
  EXPECT_FALSE(Run(46));
  EXPECT_EQ(record.nextEvent, CheckHandler::kTokenError);

  for (std::int32_t weight : {3, 2}) {
    Restart();
    record.Position = 20;
    Add(TOKEN_CLASS_DEL_SERVICE, "POST", 0);
    CjkToken& desc = Add(TOKEN_CLASS_POBOX_DESC, "BOX", 5, weight);
    Add(TOKEN_CLASS_POBOX_NO, "12", 9);
    EXPECT_EQ(Run(48), weight == 3) << weight;
    if (weight == 3) {
      EXPECT_EQ(record.nextEvent, CheckHandlerRomanised::kNextLine);
      EXPECT_EQ(desc.GetAssignedClass(), TOKEN_CLASS_POBOX_DESC);
      EXPECT_EQ(record.Position, 20);
    } else {
      EXPECT_EQ(record.nextEvent, CheckHandler::kTokenError);
      EXPECT_EQ(record.Position, 5);
      EXPECT_EQ(record.PreviousPosition, 20);
    }
  }
  // Without the delivery-service token before them: nothing moves.
  Restart();
  record.Position = 20;
  Add(TOKEN_CLASS_POBOX_DESC, "BOX", 5);
  Add(TOKEN_CLASS_POBOX_NO, "12", 9);
  EXPECT_FALSE(Run(48));
  EXPECT_EQ(record.Position, 20);
}

// A token whose ratio (matched over length), extraction count and match
// weight are given.
MatchInfo Extracted(std::int32_t begin, std::int32_t length, std::int32_t matched,
                    std::int32_t pieces, std::int32_t weight = 0) {
  MatchInfo info = Testing::Span(begin, length, matched, weight, pieces);
  info.group = 0;
  return info;
}

TEST_F(CheckHandlerRomanisedTest, ContactByWeightOrLowRatio) {
  struct Case {
    std::int32_t weight;
    std::int32_t matched;  // of 10 characters
    bool ok;
  };
  const Case cases[] = {{2, 10, true}, {1, 3, true}, {1, 4, false}, {0, 10, false}};
  for (const Case& c : cases) {
    Restart();
    record.Position = 30;
    CjkToken& t =
        AddToken(tokens, TOKEN_CLASS_CONTACT, "TANAKA SAN", Extracted(7, 10, c.matched, 1, c.weight));
    EXPECT_EQ(Run(50), c.ok) << c.weight << "/" << c.matched;
    EXPECT_EQ(t.GetAssignedClass() == TOKEN_CLASS_CONTACT, c.ok);
    EXPECT_EQ(record.Position, c.ok ? 30 : 7);
  }
}

TEST_F(CheckHandlerRomanisedTest, CompanyByRatioExtractionsAndLength) {
  struct Case {
    std::int32_t length;
    std::int32_t matched;
    std::int32_t pieces;
    bool ok;
  };
  // Ratio 0.33; 0.5 with one extraction of 4; 1 with 4; 1 with 5; 1 with 5
  // and two extractions.
  const Case cases[] = {{100, 33, 1, true}, {8, 4, 1, false}, {4, 4, 1, true},
                        {5, 5, 1, false},   {5, 5, 2, true}};
  for (const Case& c : cases) {
    Restart();
    CjkToken& t = AddToken(tokens, TOKEN_CLASS_CMP, "KABUSHIKI", Extracted(0, c.length, c.matched, c.pieces));
    EXPECT_EQ(Run(49), c.ok) << c.length << "/" << c.matched << "/" << c.pieces;
    EXPECT_EQ(t.GetAssignedClass() == TOKEN_CLASS_CMP, c.ok);
  }
  // Two qualifying company tokens become one: the later, a blank, the
  // earlier; the first company item goes.
  Restart();
  AddToken(tokens, TOKEN_CLASS_CMP, "SHOJI", Extracted(0, 5, 1, 2));
  CjkToken& later = AddToken(tokens, TOKEN_CLASS_CMP, "YAMADA", Extracted(6, 6, 1, 1));
  EXPECT_TRUE(Run(49));
  EXPECT_EQ(tokens.Count(), 1);
  EXPECT_EQ(Utf8Text(later.GetText()), "YAMADA SHOJI");
  EXPECT_EQ(later.GetAssignedClass(), TOKEN_CLASS_CMP);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST_F(CheckHandlerRomanisedTest, HouseNumberReadings) {
  struct Tok {
    std::int32_t tokenClass;
    const char* text;
    std::int32_t group;
    std::int32_t weight;
  };
  struct Case {
    const char* name;
    std::vector<Tok> tokens;
    bool ok;
    std::int32_t event;                  // kStrategyEventNone: left alone
    std::vector<std::int32_t> assigned;  // per token
  };
  const std::int32_t none = kStrategyEventNone;
  const Case cases[] = {
      {"rule 1", {{15, "1", 0, 0}, {16, "2", 0, 0}, {17, "3", 0, 0}, {10, "CHOME", 0, 0}, {15, "4", 0, 0}},
       true, none, {11, 14, 14, 0, 10}},
      {"rule 3", {{10, "NAKADORI", 0, 0}, {15, "5", 0, 0}, {16, "6", 0, 0}},
       true, CheckHandlerRomanised::kNextLine, {10, 11, 11}},
      {"rule 12", {{15, "3CHOME", 1, 0}, {15, "5", 0, 0}},
       true, CheckHandlerRomanised::kNextLine, {10, 11}},
      {"rule 18, a 0 on the last line", {{15, "0", 1, 0}},
       true, CheckHandlerRomanised::kNextLine, {1}},
      {"rule 19", {{16, "7", 0, 3}}, true, CheckHandlerRomanised::kNextLine, {11}},
      {"weight 2", {{16, "7", 0, 2}}, false, CheckHandler::kTokenError, {0}},
      {"empty", {}, false, CheckHandler::kTokenError, {}},
  };
  for (const Case& c : cases) {
    Restart();
    record.lineCount = 2;
    record.Position = 40;
    std::int32_t at = 0;
    for (const Tok& t : c.tokens) {
      MatchInfo info = Testing::Span(at, static_cast<std::int32_t>(U8(t.text).GetCharLength()), -1,
                                     t.weight);
      info.group = t.group;
      AddToken(tokens, t.tokenClass, t.text, info);
      at += 10;
    }
    EXPECT_EQ(Run(45), c.ok) << c.name;
    EXPECT_EQ(record.nextEvent, c.event) << c.name;
    for (std::size_t i = 0; i < c.assigned.size(); ++i) {
      EXPECT_EQ(tokens.TokenAt(static_cast<std::int32_t>(i)).GetAssignedClass(), c.assigned[i])
          << c.name << " token " << i;
    }
    // Only the failure moves the position, to the last NR2 when there is one.
    EXPECT_EQ(record.Position, c.ok || c.tokens.empty() ? 40 : 0) << c.name;
  }
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST_F(CheckHandlerRomanisedTest, StreetAzaBeforeAnotherStreetBecomesItsBlockArea) {
  CjkToken& naka = Add(TOKEN_CLASS_STREET, "NAKA", 0);
  CjkToken& aza = Add(TOKEN_CLASS_STREET, "AZA", 5);
  Add(TOKEN_CLASS_DDLO, "KAMI", 9);
  Add(TOKEN_CLASS_DDLO, "SHIMO", 14);
  EXPECT_TRUE(Run(44));
  EXPECT_EQ(record.nextEvent, CheckHandlerRomanised::kNextLine);
  EXPECT_EQ(Utf8Text(naka.GetText()), "AZANAKA");
  EXPECT_EQ(naka.GetAssignedClass(), TOKEN_CLASS_DDLO);
  EXPECT_EQ(Utf8Text(aza.GetText()), "");
}

TEST_F(CheckHandlerRomanisedTest, StreetConfirmedNextToAnAreaMarksItsChome) {
  struct Case {
    const char* street;
    bool chome;
  };
  for (const Case& c : {Case{"3CHOME", true}, Case{"2CHO-ME", true}, Case{"NAKADORI", false}}) {
    Restart();
    Add(TOKEN_CLASS_LO, "KYOTOSHI", 0);
    CjkToken& s = Add(TOKEN_CLASS_STREET, c.street, 9);
    CjkToken& n = Add(TOKEN_CLASS_NR1, "5", 18);
    EXPECT_TRUE(Run(44)) << c.street;
    EXPECT_EQ(s.GetAssignedClass(), TOKEN_CLASS_STREET) << c.street;
    EXPECT_EQ(n.GetAssignedClass(), TOKEN_CLASS_DEPST) << c.street;
    EXPECT_EQ(s.IsChomeSeen(), c.chome) << c.street;
  }
  // Two NR1 tokens after a street with no block area before it: the street
  // is the block area and both numbers leave the list.
  Restart();
  CjkToken& s = Add(TOKEN_CLASS_STREET, "NAKA", 0);
  Add(TOKEN_CLASS_NR1, "1", 5);
  Add(TOKEN_CLASS_REST, "X", 7);
  Add(TOKEN_CLASS_NR1, "2", 9);
  EXPECT_TRUE(Run(44));
  EXPECT_EQ(s.GetAssignedClass(), TOKEN_CLASS_DDLO);
  EXPECT_EQ(tokens.IndexCount(TOKEN_CLASS_NR1), 0);
  // Nothing around a lone street: TOKEN_ERROR.
  Restart();
  Add(TOKEN_CLASS_STREET, "NAKA", 0);
  EXPECT_FALSE(Run(44));
  EXPECT_EQ(record.nextEvent, CheckHandler::kTokenError);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST_F(CheckHandlerRomanisedTest, DependentLocalityReadings) {
  // Before its Tokyo locality a dependent locality is the locality.
  CjkToken& shinjuku = Add(TOKEN_CLASS_DLO, "SHINJUKU", 0);
  Add(TOKEN_CLASS_LO, "TOKYO", 9);
  EXPECT_TRUE(Run(42));
  EXPECT_EQ(shinjuku.GetAssignedClass(), TOKEN_CLASS_LO);

  // WARD is a ward ending; with the validation flag it is rewritten as KU.
  for (std::uint8_t validating : {0, 1}) {
    Restart();
    record.severalResults = validating;
    CjkToken& ward = Add(TOKEN_CLASS_DLO, "SHINJUKUWARD", 0);
    EXPECT_TRUE(Run(42)) << int(validating);
    EXPECT_EQ(ward.GetAssignedClass(), TOKEN_CLASS_DLO);
    EXPECT_EQ(Utf8Text(ward.GetText()), validating ? "SHINJUKUKU" : "SHINJUKUWARD");
  }

  // A new REST token without a town reading is the dependent locality only
  // beside a locality and without a blank; it leaves the list either way.
  struct Rest {
    const char* text;
    bool withLocality;
    bool ok;
  };
  for (const Rest& c : {Rest{"NISHIJIN", true, true}, Rest{"NISHI JIN", true, false},
                        Rest{"NISHIJIN", false, false}}) {
    Restart();
    record.Position = 30;
    if (c.withLocality) Add(TOKEN_CLASS_LO, "KYOTOSHI", 0);
    Add(TOKEN_CLASS_REST, c.text, 9);
    record.NewItemCount = 1;
    EXPECT_EQ(Run(42), c.ok) << c.text << c.withLocality;
    EXPECT_EQ(record.nextEvent, c.ok ? CheckHandlerRomanised::kNextLine : CheckHandler::kTokenError);
    EXPECT_EQ(tokens.IndexCount(TOKEN_CLASS_REST), 0) << c.text;
    EXPECT_EQ(record.Position, 0);
    EXPECT_EQ(record.PreviousPosition, 30);
  }
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST_F(CheckHandlerRomanisedTest, LocalityReadings) {
  struct Case {
    const char* text;
    std::uint8_t validating;
    bool ok;
    std::int32_t assigned;
    const char* after;
  };
  const Case cases[] = {
      // CITY becomes the SHI ending, but only with the validation flag.
      {"OSAKA-CITY", 1, true, TOKEN_CLASS_LO, "OSAKASHI"},
      {"OSAKA-CITY", 0, true, TOKEN_CLASS_LO, "OSAKA-CITY"},
      // Tokyo read as a locality is the prefecture (with its TO ending).
      {"TOKYO", 1, true, TOKEN_CLASS_PV, "TOKYO-TO"},
      {"TOKYO", 0, true, TOKEN_CLASS_PV, "TOKYO"},
      // The misspelt Sapporo is kept.
      {"SAPPOLO", 0, true, TOKEN_CLASS_LO, "SAPPOLO"},
  };
  for (const Case& c : cases) {
    Restart();
    record.severalResults = c.validating;
    CjkToken& l = Add(TOKEN_CLASS_LO, c.text, 0);
    EXPECT_EQ(Run(41), c.ok) << c.text << int(c.validating);
    EXPECT_EQ(record.nextEvent, CheckHandlerRomanised::kNextLine) << c.text;
    EXPECT_EQ(l.GetAssignedClass(), c.assigned) << c.text;
    EXPECT_EQ(Utf8Text(l.GetText()), c.after) << c.text << int(c.validating);
  }
  // A name nothing confirms: the LO token of the line goes and the
  // position moves to its start.
  Restart();
  record.Position = 30;
  Add(TOKEN_CLASS_LO, "NOWHERE", 12);
  EXPECT_FALSE(Run(41));
  EXPECT_EQ(record.nextEvent, CheckHandler::kTokenError);
  EXPECT_EQ(tokens.Count(), 0);
  EXPECT_EQ(record.Position, 12);
  // An empty list: the position becomes 0, nothing is removed.
  Restart();
  record.Position = 30;
  EXPECT_FALSE(Run(41));
  EXPECT_EQ(record.Position, 0);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST_F(CheckHandlerRomanisedTest, SubBuildingReadings) {
  // A building before it: both assigned.
  CjkToken& b = Add(TOKEN_CLASS_BLDG, "MANSION", 0);
  CjkToken& s = Add(TOKEN_CLASS_SBLDG, "101", 8);
  EXPECT_TRUE(Run(47));
  EXPECT_EQ(record.nextEvent, CheckHandlerRomanised::kNextLine);
  EXPECT_EQ(b.GetAssignedClass(), TOKEN_CLASS_BLDG);
  EXPECT_EQ(s.GetAssignedClass(), TOKEN_CLASS_SBLDG);

  // Digits before a CHOME street of the next line join the street and the
  // sub-building is dropped.
  Restart();
  Add(TOKEN_CLASS_NR2, "5A", 0);
  CjkToken& digits = Add(TOKEN_CLASS_SBLDG, "3", 3);
  MatchInfo next = OnLine0(0, 5);
  next.group = 1;
  CjkToken& chome = AddToken(tokens, TOKEN_CLASS_STREET, "CHOME", next);
  EXPECT_TRUE(Run(47));
  EXPECT_EQ(Utf8Text(chome.GetText()), "3CHOME");
  EXPECT_EQ(chome.GetAssignedClass(), TOKEN_CLASS_STREET);
  EXPECT_EQ(digits.GetAssignedClass(), 0);

  // Nothing around a lone sub-building: TOKEN_ERROR, the position at it.
  Restart();
  record.Position = 30;
  Add(TOKEN_CLASS_SBLDG, "X", 6, 0);
  EXPECT_FALSE(Run(47));
  EXPECT_EQ(record.nextEvent, CheckHandler::kTokenError);
  EXPECT_EQ(record.Position, 6);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST_F(CheckHandlerRomanisedTest, BlockAreaJoinsAndRepairs) {
  // OAZA standing alone goes in front of the first block.
  for (const char* oaza : {"OAZA", "OAZA "}) {
    Restart();
    Add(TOKEN_CLASS_STREET, "KITA", 0);
    Add(TOKEN_CLASS_STREET, "DORI", 5);
    CjkToken& x = Add(TOKEN_CLASS_DDLO, "NAKA", 10);
    CjkToken& y = Add(TOKEN_CLASS_DDLO, oaza, 15);
    EXPECT_TRUE(Run(43)) << oaza;
    EXPECT_EQ(record.nextEvent, CheckHandlerRomanised::kNextLine);
    if (std::string(oaza) == "OAZA") {
      EXPECT_EQ(Utf8Text(x.GetText()), "OAZANAKA");
      EXPECT_EQ(Utf8Text(y.GetText()), "");
      EXPECT_EQ(x.GetAssignedClass(), TOKEN_CLASS_DDLO);
    } else {  // not exactly OAZA: two blocks after a street
      EXPECT_EQ(Utf8Text(x.GetText()), "NAKA");
      EXPECT_EQ(x.GetAssignedClass(), TOKEN_CLASS_DLO);
      EXPECT_EQ(y.GetAssignedClass(), TOKEN_CLASS_DDLO);
    }
  }
  // A GUN locality before the block and another locality after it.
  Restart();
  Add(TOKEN_CLASS_LO, "KAMIGUN", 0);
  Add(TOKEN_CLASS_NR1, "3", 8);
  CjkToken& d = Add(TOKEN_CLASS_DDLO, "SHIMO", 10);
  Add(TOKEN_CLASS_LO, "KYOTO", 16);
  EXPECT_TRUE(Run(43));
  EXPECT_EQ(d.GetAssignedClass(), TOKEN_CLASS_DLO);
  // A KU at the head of the next line joins a block that ends its line.
  for (std::int32_t begin : {0, 1}) {
    Restart();
    record.lineText = U8("SHIMO");
    MatchInfo head = OnLine0(begin, 2);
    head.group = 1;
    AddToken(tokens, TOKEN_CLASS_DDLO, "KU", head);
    CjkToken& block = Add(TOKEN_CLASS_DDLO, "SHIMO", 0);
    Run(43);
    EXPECT_EQ(Utf8Text(block.GetText()), begin == 0 ? "SHIMOKU" : "SHIMO") << begin;
    EXPECT_EQ(tokens.Count(), begin == 0 ? 1 : 2) << begin;
  }
}

TEST_F(CheckHandlerRomanisedTest, BlockAreaClassifications) {
  struct Case {
    const char* text;
    bool withLocality;
    bool ok;
    const char* second;
  };
  const Case cases[] = {
      {"KAMIMACHI", false, true, ""},             // a town ending
      {"TECHNOPARK", true, true, "TEKUNOPAKU"},  // before a locality
      {"TECHNOXXXPARK", true, true, ""},         // too long for the repair
      {"NAKANO", false, false, ""},              // nothing fits
  };
  for (const Case& c : cases) {
    Restart();
    CjkToken& d = Add(TOKEN_CLASS_DDLO, c.text, 0);
    if (c.withLocality) Add(TOKEN_CLASS_LO, "SENDAISHI", 14);
    EXPECT_EQ(Run(43), c.ok) << c.text;
    EXPECT_EQ(record.nextEvent, c.ok ? CheckHandlerRomanised::kNextLine : CheckHandler::kTokenError);
    EXPECT_EQ(d.GetAssignedClass(), c.ok ? TOKEN_CLASS_DDLO : 0) << c.text;
    EXPECT_EQ(Utf8Text(d.GetSecondText()), c.second) << c.text;
  }
  Restart();
  EXPECT_FALSE(Run(43));
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST_F(CheckHandlerRomanisedTest, EvaluationTurnsALonePrefectureCityIntoItsLocality) {
  struct Case {
    const char* text;
    bool city;
  };
  for (const Case& c : {Case{"KYOTO", true}, Case{"OSAKA", true}, Case{"NIIGATA", true},
                        Case{"TOKYO", false}, Case{"KYOTOFU", false}}) {
    Restart();
    record.nativeScript = 0;
    CjkToken& pv = Add(TOKEN_CLASS_PV, c.text, 0);
    EXPECT_TRUE(Run(78)) << c.text;
    EXPECT_EQ(record.nextEvent, CheckHandler::kEndParsing) << c.text;
    const std::string city = std::string(c.text) + "SHI";
    EXPECT_EQ(Utf8Text(pv.GetText()), c.city ? city : std::string(c.text)) << c.text;
    EXPECT_EQ(pv.GetAssignedClass() == TOKEN_CLASS_LO, c.city) << c.text;
    EXPECT_EQ(tokens.IndexCount(TOKEN_CLASS_LO), c.city ? 1 : 0) << c.text;
    if (c.city) { EXPECT_EQ(Element(TOKEN_CLASS_PV), "") << c.text; }
  }
  // With the native-script flag set nothing is turned.
  Restart();
  record.nativeScript = 1;
  CjkToken& pv = Add(TOKEN_CLASS_PV, "KYOTO", 0);
  EXPECT_TRUE(Run(78));
  EXPECT_EQ(Utf8Text(pv.GetText()), "KYOTO");
}

TEST_F(CheckHandlerRomanisedTest, EvaluationDropsARestThatRepeatsThePostalCode) {
  Add(TOKEN_CLASS_PC, "1000001", 0);
  Add(TOKEN_CLASS_REST, "1000001", 0);
  EXPECT_TRUE(handler.DropDuplicateRest(record));
  EXPECT_EQ(tokens.Count(), 1);
  EXPECT_EQ(record.nextEvent, CheckHandlerRomanised::kNextLine);
}

// A later line's REST token over text the first line's elements took
// repeats them and goes (it was written as a building of the whole
// address); a REST of the elements' own line, or one beside the elements,
// is a leftover and stays.
TEST_F(CheckHandlerRomanisedTest, EvaluationDropsARestOfAnotherLineOverTheParsedElements) {
  struct Case {
    const char* name;
    std::int32_t restGroup;
    std::int32_t restBegin;
    std::int32_t restLength;
    bool kept;
  };
  const Case cases[] = {{"later line over all", 1, 0, 20, false},
                        {"later line over one element", 2, 2, 10, false},
                        {"same line over all", 0, 0, 20, true},
                        {"later line beside the elements", 1, 20, 6, true}};
  for (const Case& c : cases) {
    Restart();
    Add(TOKEN_CLASS_NR1, "1", 0);
    Add(TOKEN_CLASS_DDLO, "MARUNOUCHI", 2);
    Add(TOKEN_CLASS_PC, "1000005", 12);
    MatchInfo span = OnLine0(c.restBegin, c.restLength);
    span.group = c.restGroup;
    AddToken(tokens, TOKEN_CLASS_REST, "1-9-1 MARUNOUCHI, TOKYO", span);
    EXPECT_TRUE(handler.DropDuplicateRest(record)) << c.name;
    EXPECT_EQ(tokens.IndexCount(TOKEN_CLASS_REST), c.kept ? 1 : 0) << c.name;
    EXPECT_EQ(tokens.Count(), c.kept ? 4 : 3) << c.name;
  }
}

TEST_F(CheckHandlerRomanisedTest, EvaluationWritesNoBuildingFromARestOfAnotherLine) {
  record.nativeScript = 0;
  Add(TOKEN_CLASS_NR1, "1", 0);
  Add(TOKEN_CLASS_PC, "1000005", 12);
  MatchInfo span = OnLine0(0, 20);
  span.group = 1;
  AddToken(tokens, TOKEN_CLASS_REST, "1-9-1 MARUNOUCHI, 100-0005", span);
  EXPECT_TRUE(Run(78));
  EXPECT_EQ(Element(TOKEN_CLASS_BLDG), "");
}

TEST_F(CheckHandlerRomanisedTest, MatchVariants) {
  struct Case {
    const char* text;
    const char* variants[3];  // "" for none
  };
  const Case cases[] = {{"5", {"5JO", "5", "OAZA5"}},
                        {"KITA", {"", "KITA", "OAZAKITA"}},
                        {"OAZAKITA", {"", "OAZAKITA", "OAZAKITA"}},
                        {"", {"", "", "OAZA"}}};
  for (const Case& c : cases) {
    for (std::uint32_t j = 0; j < 3; ++j) {
      UniString out(&heap);
      const bool exists = CheckHandlerRomanised::BuildMatchVariant(j, U8(c.text), out);
      EXPECT_EQ(exists, j != 0 || *c.variants[0] != '\0') << c.text << " " << j;
      if (exists) { EXPECT_EQ(Utf8Text(out), c.variants[j]) << c.text << " " << j; }
    }
    UniString out(&heap);
    EXPECT_FALSE(CheckHandlerRomanised::BuildMatchVariant(3, U8(c.text), out));
  }
}

}  // namespace
}  // namespace QV
