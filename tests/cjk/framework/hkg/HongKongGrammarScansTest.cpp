// Tests of the Hong Kong element grammars through their
// scanners: per element a table of texts and the items found (class, text,
// weight, Left/Middle/RightMatch), the start rules each class builds and
// what its RegisterHints enters.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"
#include "support/cjk/GrammarProbe.h"

namespace QV {
namespace {

using CjkTesting::GrammarProbe;
using CjkTesting::Item;
using CjkTesting::ProbeItem;
using CjkTesting::ProbeResult;
using Testing::S;

// Runs the Hong Kong grammars on short texts and compares what they find with exact expected
// values. The fixture owns two heaps. The table tests hand their rows to Check, which builds a
// probe on those heaps, while the first and last tests also work with GrammarSet and
// KeywordRegistry directly. Probes, registries and sets live inside the test bodies, so they are
// gone when TearDown asks whether both heaps are back to zero. The tables state weights, match
// letters and end positions literally, so a change to a word list or to the order of rules is
// likely to show here first.
constexpr std::int32_t kHongKong = 93;

// One table row. A row with no items demands that the scan fails, and then Check ignores `end` and
// wants position 0; a row with items and no `end` has its items compared and nothing more.
struct Case {
  std::u16string text;
  std::vector<ProbeItem> items;  // empty: nothing found
  std::int32_t end = -1;         // -1: the end is not checked
};

// GoogleTest creates a new fixture object for each test, so every test starts with its own pair of
// heaps and a leak is reported by the test that caused it.
class HongKongGrammarScansTest : public ::testing::Test {
 protected:
  // Runs after the test body has returned and its local probes, registries and sets are destroyed,
  // so a nonzero count means a block that no destructor gave back. Both checks are EXPECT, so a
  // leak in the first heap does not hide one in the second.
  void TearDown() override {
    EXPECT_EQ(rules.GetUsed(), 0u) << "rule blocks leaked";
    EXPECT_EQ(contexts.GetUsed(), 0u) << "context blocks leaked";
  }

  // One probe serves all rows of a call, so a row's result must not depend on the rows run before
  // it. An element id may be checked by several calls, each with a new probe.
  void Check(std::int32_t elementId, const std::vector<Case>& cases) {
    GrammarProbe probe(&rules, &contexts, kHongKong, elementId, TOKEN_CLASS_NONE);
    for (const Case& c : cases) {
      const ProbeResult r = probe.Run(c.text);
      // The trace lasts until the end of the loop pass, so a failure of the expectations below
      // names the element and the text; the rows themselves carry no label.
      SCOPED_TRACE("element " + std::to_string(elementId) + ": " + Testing::Narrow(c.text));
      // Compares the whole vector, so a missing item, an extra one or a changed order fails as
      // well. The start of an item is not given in the tables; the Country test checks it
      // separately.
      EXPECT_EQ(r.items, c.items);
      if (c.items.empty()) {
        // Holds even where a scan could have skipped something first: for " 德輔道" the locality
        // grammar must give back the leading blank too.
        EXPECT_EQ(r.end, 0) << "a failed scan leaves the position";
      } else if (c.end >= 0) {
        EXPECT_EQ(r.end, c.end);
      }
    }
  }

  // The heaps belong to the fixture and not to a test body, so they outlive everything a body
  // builds on them and can still be asked for their use in TearDown.
  ZBRL::HeapManager rules{1u << 24, "HKG rules"};
  ZBRL::HeapManager contexts{1u << 22, "HKG contexts"};
};

// Pins two things: how many start rules and registry entries each element has, and the place of
// selected entries. The places matter because a registration added or moved in the middle shifts
// the indexes behind it.
TEST_F(HongKongGrammarScansTest, StartRulesAndRegistrations) {
  // `rules` is compared with the probe's RuleCount and `entries` with its HintCount.
  struct Expected {
    std::int32_t id;
    std::uint64_t rules;
    std::uint64_t entries;
  };
  // Lists the ids 17 to 30 once each. Id 22 has neither rules nor entries but must still have a
  // grammar object, which is why the DependentLocalities test can run it and expect nothing.
  const std::vector<Expected> table = {{17, 1, 1}, {18, 2, 1},  {19, 1, 27}, {20, 2, 1},
                                       {21, 2, 1}, {22, 0, 0},  {23, 13, 98}, {24, 4, 60}, {25, 15, 162}, {26, 13, 59}, {27, 1, 0},
                                       {28, 1, 3}, {29, 2, 3},  {30, 1, 0}};
  for (const Expected& e : table) {
    GrammarProbe probe(&rules, &contexts, kHongKong, e.id, TOKEN_CLASS_NONE);
    // ASSERT ends the test here, since the two counts below say nothing useful without a grammar.
    ASSERT_NE(probe.Set().GetElementGrammar(), nullptr) << "id " << e.id;
    EXPECT_EQ(probe.RuleCount(), e.rules) << "id " << e.id;
    EXPECT_EQ(probe.HintCount(), e.entries) << "id " << e.id;
  }
  // The probe's HintCount gives a number alone, so to read names and values the set registers into
  // a registry that the test holds itself.
  GrammarProbe province(&rules, &contexts, kHongKong, 19, TOKEN_CLASS_NONE);
  KeywordRegistry registry(&rules);
  province.Set().RegisterHints(registry);
  const KeywordEntryArray& e = registry.GetEntries();
  // Must stay an ASSERT: the lines below index into the array, and a shorter one would be read
  // past its end.
  ASSERT_EQ(e.Count(), 27u);
  EXPECT_EQ(S(e[0].name), u"g_kusHongKongIsland");
  // Descriptions are compared character for character, so the quotation marks and the trailing
  // comma and blank belong to the expected value.
  EXPECT_EQ(S(e[0].description), u"\"HongKongIsland\" Kanji, ");
  EXPECT_EQ(S(e[0].value), u"香港島");
  EXPECT_EQ(S(e[9].name), u"g_kusDonYong");
  EXPECT_EQ(S(e[9].value), u"東涌");

  GrammarProbe street(&rules, &contexts, kHongKong, 23, TOKEN_CLASS_NONE);
  KeywordRegistry streetWords(&rules);
  street.Set().RegisterHints(streetWords);
  const KeywordEntryArray& w = streetWords.GetEntries();
  // Index 91 below is a word list's entry, so at most seven entries, 91 to 97, are left for the
  // lists from there to the end.
  ASSERT_EQ(w.Count(), 98u);
  EXPECT_EQ(S(w[15].name), u"m_usXI");
  EXPECT_EQ(S(w[15].description), u"\"XI \" Hanzi, Western");
  EXPECT_EQ(S(w[91].name), u"s_akusStreetSuffix");
  EXPECT_EQ(S(w[91].description), u"Existing street suffixes in Honkkong");

  // The class's 32 constants first, then four units; the listed names last.
  GrammarProbe building(&rules, &contexts, kHongKong, 25, TOKEN_CLASS_NONE);
  KeywordRegistry buildingWords(&rules);
  building.Set().RegisterHints(buildingWords);
  const KeywordEntryArray& bw = buildingWords.GetEntries();
  // Of the 162 entries, index 0 and index 31 mark the two ends of the class's own constants, and
  // 161 is the last entry, a word list with an empty description.
  ASSERT_EQ(bw.Count(), 162u);
  EXPECT_EQ(S(bw[0].name), u"m_usYUAN");
  EXPECT_EQ(S(bw[0].description), u"\"YUAN\" Hanzi, Park or Garden ");
  EXPECT_EQ(S(bw[21].description), u"\"YI\" Hazi, To or With");
  EXPECT_EQ(S(bw[31].name), u"m_usZUOLINYOULI");
  EXPECT_EQ(S(bw[161].name), u"s_akusBuilding1CompleteListSort");
  EXPECT_EQ(S(bw[161].description), u"");

  GrammarProbe subBuilding(&rules, &contexts, kHongKong, 26, TOKEN_CLASS_NONE);
  KeywordRegistry subWords(&rules);
  subBuilding.Set().RegisterHints(subWords);
  // Index 43 is g_kusMENPAI, the first word entered by RegisterHongKongSubBuildingKeywords, so 43
  // other entries come before that unit. Index 58 is the last of the 59.
  ASSERT_EQ(subWords.GetEntries().Count(), 59u);
  EXPECT_EQ(S(subWords.GetEntries()[43].name), u"g_kusMENPAI");
  EXPECT_EQ(S(subWords.GetEntries()[58].name), u"s_akusWarehouse");
}

// A listed name is found at the start of the text, with a region such as 新界 kept in the token, but
// is refused when what follows makes it part of a road name.
TEST_F(HongKongGrammarScansTest, Locality) {
  // 元朗道12345 ends at 2, so 道12345 stays unread, while 元朗道 12 and 元朗路 give nothing at all. The line
  // break and hyphen before 元朗 are dropped from the token. The 16 characters before 元朗 in the long
  // row are too much of a lead-in. 上環 keeps its blank and ends at 3 because the list holds the
  // word with that blank.
  Check(20, {
                {u"元朗", {Item(TOKEN_CLASS_LO, u"元朗", 3, "R")}, 2},
                {u"新界元朗", {Item(TOKEN_CLASS_LO, u"新界元朗", 3, "R")}, 4},
                {u"九肚山", {Item(TOKEN_CLASS_LO, u"九肚山", 3, "R")}, 3},
                {u"\n-元朗", {Item(TOKEN_CLASS_LO, u"元朗", 3, "R")}},
                // 五 digits after 道 are no house number: the name stands.
                {u"元朗道12345", {Item(TOKEN_CLASS_LO, u"元朗", 3, "R")}, 2},
                // The listed name with its trailing blank.
                {u"上環 德輔道", {Item(TOKEN_CLASS_LO, u"上環 ", 3, "R")}, 3},
                {u"元朗道 12", {}},
                {u"元朗路", {}},
                {u"元朗道 ", {}},
                {u"一二三四五六七八九十一二三四五六元朗", {}},
                {u" 德輔道", {}},
                {u"", {}},
            });
}

TEST_F(HongKongGrammarScansTest, DependentLocalities) {
  // In the row with end 6 the scan passes six characters, 新界, a blank and 上嶺皮, but the token has
  // five. Digits as a lead-in are refused, as 12上嶺皮 shows.
  Check(21, {
                {u"上嶺皮", {Item(TOKEN_CLASS_DLO, u"上嶺皮", 3, "R")}},
                // Blanks inside the lead-in stay, the blank before the name goes.
                {u"新 界上嶺皮", {Item(TOKEN_CLASS_DLO, u"新 界上嶺皮", 3, "R")}},
                {u"新界 上嶺皮", {Item(TOKEN_CLASS_DLO, u"新界上嶺皮", 3, "R")}, 6},
                // In both lists: the except list wins.
                {u"上攸田村", {}},
                {u"12上嶺皮", {}},
            });
  // Element 22 has no start rules, so even 上嶺皮, which element 21 accepts, yields nothing.
  Check(22, {{u"上嶺皮", {}}, {u"元朗", {}}, {u"", {}}});
}

TEST_F(HongKongGrammarScansTest, Country) {
  // This case needs its own probe because a table row cannot state where a match starts.
  GrammarProbe probe(&rules, &contexts, kHongKong, 17, TOKEN_CLASS_NONE);
  const ProbeResult china = probe.Run(u"中國香港");
  ASSERT_EQ(china.items.size(), 1u);
  // The token text includes 中國, yet its start is 2, the position of 香 behind those two characters.
  // Code that takes the start as the beginning of the token text would be two characters off here.
  EXPECT_EQ(china.items[0], Item(TOKEN_CLASS_CNTR, u"中國香港", 3, "LR"));
  EXPECT_EQ(china.items[0].start, 2) << "the match starts where the name does";
  // Latin names count in capitals only, so "hong kong" fails. 香港仔 and 香港島 are longer place names
  // and must not be cut down to 香港. Leading blanks are passed but not stored: "  HK" ends at 4
  // with the text HK. The bracket after HONGKONG stays unread, hence the end at 8.
  Check(17, {
                {u"HONGKONG (K.K.T.)", {Item(TOKEN_CLASS_CNTR, u"HONGKONG", 3, "LR")}, 8},
                {u"HONG KONG", {Item(TOKEN_CLASS_CNTR, u"HONG KONG", 3, "LR")}},
                {u"  HK", {Item(TOKEN_CLASS_CNTR, u"HK", 3, "LR")}, 4},
                {u"香港仔", {}},
                {u"香港島", {}},
                {u"hong kong", {}},
            });
}

TEST_F(HongKongGrammarScansTest, PostalCode) {
  // The weight tells how sure the match is: six digits in a row give 3, while four, five or a
  // group split by a blank give 2. The split form is stored joined, so 123 456 ends at 7 with a
  // text of six digits. A seventh digit is left unread, but a hyphen between the groups or 号
  // behind the digits refuses the whole match, as do three digits.
  Check(18, {
                {u"123456", {Item(TOKEN_CLASS_PC, u"123456", 3, "LR")}, 6},
                {u"1234567", {Item(TOKEN_CLASS_PC, u"123456", 3, "LR")}, 6},
                {u"12345", {Item(TOKEN_CLASS_PC, u"12345", 2, "LR")}},
                {u"1234", {Item(TOKEN_CLASS_PC, u"1234", 2, "LR")}},
                {u"123 456", {Item(TOKEN_CLASS_PC, u"123456", 2, "LR")}, 7},
                {u"123-456", {}},
                {u"123456号", {}},
                {u"123", {}},
            });
}

TEST_F(HongKongGrammarScansTest, Province) {
  // A region can bring a district with it as a second item, but a district alone, 中西區, is refused.
  // 九龍九龍城紅磡 ends at 5, two characters for the region and three for the district. Without 紅磡 behind
  // it 九龍城 is held back and the end is 2. In the same way 元朗 is a district in 新界元朗 but not before
  // 潭尾.
  Check(19, {
                {u"香港島中西區",
                 {Item(TOKEN_CLASS_PV, u"香港島", 3, "R"), Item(TOKEN_CLASS_PV2, u"中西區", 3, "R")},
                 6},
                {u"九龍九龍城紅磡",
                 {Item(TOKEN_CLASS_PV, u"九龍", 3, "R"), Item(TOKEN_CLASS_PV2, u"九龍城", 3, "R")},
                 5},
                {u"新界元朗",
                 {Item(TOKEN_CLASS_PV, u"新界", 3, "R"), Item(TOKEN_CLASS_PV2, u"元朗", 3, "R")}},
                {u"九龍\n油尖旺",
                 {Item(TOKEN_CLASS_PV, u"九龍", 3, "R"), Item(TOKEN_CLASS_PV2, u"油尖旺", 3, "R")}},
                {u"新界區", {Item(TOKEN_CLASS_PV, u"新界區", 3, "R")}},
                // District names that begin a locality stay with the locality.
                {u"新界元朗潭尾", {Item(TOKEN_CLASS_PV, u"新界", 3, "R")}, 2},
                {u"香港島北角", {Item(TOKEN_CLASS_PV, u"香港島", 3, "R")}, 3},
                {u"新界東涌", {Item(TOKEN_CLASS_PV, u"新界", 3, "R")}},
                {u"新界沙田", {Item(TOKEN_CLASS_PV, u"新界", 3, "R")}},
                {u"九龍油尖旺大埔", {Item(TOKEN_CLASS_PV, u"九龍", 3, "R")}, 2},
                {u"九龍九龍城", {Item(TOKEN_CLASS_PV, u"九龍", 3, "R")}, 2},
                {u"KOWLOON", {}},
                {u"12九龍", {}},
                {u"中西區", {}},
            });
}

// Shows where a street ends. A scan that takes too much steals the house number, and one that
// takes too little leaves a direction word behind.
TEST_F(HongKongGrammarScansTest, Street) {
  // 彌敦道123號 ends at 3, so the number stays for a later scan, whereas a leading 12号 becomes an item
  // of its own and the end is 3 + 3 = 6. 西 joins 德輔道 only when a number follows, but 皇后大道中 keeps 中
  // without one. 地税局5号家属楼 is taken whole; one more 楼 directly after 5号 makes the scan fail.
  Check(23, {
                {u"12号中山路",
                 {Item(TOKEN_CLASS_HNO, u"12号", 2, "M"), Item(TOKEN_CLASS_STREET, u"中山路", 3, "MR")},
                 6},
                {u"新街3条", {Item(TOKEN_CLASS_STREET, u"新街3条", 3, "MR")}},
                {u"第12技校", {Item(TOKEN_CLASS_STREET, u"第12技校", 2, "LR")}},
                {u"彌敦道", {Item(TOKEN_CLASS_STREET, u"彌敦道", 3, "MR")}},
                {u"彌敦道123號", {Item(TOKEN_CLASS_STREET, u"彌敦道", 3, "MR")}, 3},
                {u"德輔道西123號", {Item(TOKEN_CLASS_STREET, u"德輔道西", 3, "MR")}, 4},
                // Without a number after it the direction word stays.
                {u"德輔道西", {Item(TOKEN_CLASS_STREET, u"德輔道", 3, "MR")}, 3},
                {u"皇后大道中", {Item(TOKEN_CLASS_STREET, u"皇后大道中", 3, "MR")}},
                {u"南京街", {Item(TOKEN_CLASS_STREET, u"南京街", 3, "R")}},
                {u"12村", {Item(TOKEN_CLASS_STREET, u"12村", 3, "R")}},
                {u"8號貨櫃碼頭", {Item(TOKEN_CLASS_STREET, u"8號貨櫃碼頭", 3, "LR")}, 6},
                {u"葵涌貨櫃碼頭", {Item(TOKEN_CLASS_STREET, u"葵涌貨櫃碼頭", 3, "LR")}},
                {u"時代廣場", {Item(TOKEN_CLASS_STREET, u"時代廣場", 2, "R")}},
                {u"觀音山", {Item(TOKEN_CLASS_STREET, u"觀音山", 2, "R")}},
                {u"道5", {Item(TOKEN_CLASS_STREET, u"道", 2, "LMR")}, 1},
                {u"张郭", {Item(TOKEN_CLASS_STREET, u"张郭", 2, "L")}},
                {u"地税局5号家属楼", {Item(TOKEN_CLASS_STREET, u"地税局5号家属楼", 2, "LR")}},
                {u"地税局5号楼家属楼", {}},
                {u"jianguomen xi dajie", {}},
            });
}

TEST_F(HongKongGrammarScansTest, SubBuilding) {
  // A number and its unit word are separate items, so 12室 gives 12 and 室. A3室 goes to the second
  // pair of classes, SBLDG2 and SBNR2, although it stands alone. 天台 changes class with its
  // surroundings: SBLDG before 3樓, SBLDG2 by itself. In 1號3-4貨倉 the four items cover 1, 號, 3 and
  // the hyphen, which gives the end 4 and leaves 4貨倉 unread; with & the numbers stay together as
  // 2&3.
  Check(26, {
                {u"12室",
                 {Item(TOKEN_CLASS_SBLDG, u"12", 3, "LR"), Item(TOKEN_CLASS_SBNR1, u"室", 3, "LR")},
                 3},
                {u"A3室",
                 {Item(TOKEN_CLASS_SBLDG2, u"A3", 3, "LR"), Item(TOKEN_CLASS_SBNR2, u"室", 3, "LR")}},
                {u"3-5F", {Item(TOKEN_CLASS_SBLDG2, u"3-5F", 3, "LR")}, 4},
                {u"9N", {Item(TOKEN_CLASS_SBLDG, u"9N", 3, "LMR")}},
                {u"地下保安部", {Item(TOKEN_CLASS_SBLDG, u"地下保安部", 2, "LR")}},
                {u"天台3樓",
                 {Item(TOKEN_CLASS_SBLDG, u"天台", 3, "LR"), Item(TOKEN_CLASS_SBLDG2, u"3", 3, "LR"),
                  Item(TOKEN_CLASS_SBNR2, u"樓", 3, "LR")}},
                {u"東翼及西翼", {Item(TOKEN_CLASS_SBLDG2, u"東翼及西翼", 3, "LR")}},
                // A hyphen between two numbers before 貨倉 is read as a unit word.
                {u"1號3-4貨倉",
                 {Item(TOKEN_CLASS_SBLDG, u"1", 3, "LR"), Item(TOKEN_CLASS_SBNR1, u"號", 3, "LR"),
                  Item(TOKEN_CLASS_SBLDG2, u"3", 3, "LR"), Item(TOKEN_CLASS_SBNR2, u"-", 3, "LR")},
                 4},
                {u"1號2&3貨倉 (AREA)",
                 {Item(TOKEN_CLASS_SBLDG, u"1", 3, "LR"), Item(TOKEN_CLASS_SBNR1, u"號", 3, "LR"),
                  Item(TOKEN_CLASS_SBLDG2, u"2&3", 3, "LMR"), Item(TOKEN_CLASS_SBNR2, u"貨倉", 3, "LR"),
                  Item(TOKEN_CLASS_SBLDG_DESC, u"(AREA)", 3, "LR")}},
                // Without a number after it 天台 is a block word alone.
                {u"天台", {Item(TOKEN_CLASS_SBLDG2, u"天台", 3, "LR")}},
                {u"", {}},
            });
}

TEST_F(HongKongGrammarScansTest, Building) {
  // Short names for the three building classes keep the rows below readable. They stand for the
  // name, its second part and its third part, and a row may have the third without the second.
  constexpr std::int32_t B1 = TOKEN_CLASS_BLDG;
  constexpr std::int32_t B2 = TOKEN_CLASS_BLDG2;
  constexpr std::int32_t B3 = TOKEN_CLASS_BLDG3;
  // The weight and match letters show which rule matched: 3座 is weight 1 with R behind 海景花園, but
  // weight 2 with LR behind ABC豪庭. 海景花園3座東翼 ends at 4 + 2 + 2 = 8. A floor is not a block, so 大厦3楼
  // stops at 2. 1號 and 2號 are accepted alone and 3號 is not. The character U+F934 is written as an
  // escape because it is a compatibility ideograph, which Unicode normalisation would replace with
  // another code point.
  Check(25, {
                // The estate rule: a free name ending in a garden word, then
                // a block designation as its second part.
                {u"海景花園第3座", {Item(B1, u"海景花園", 2, "R"), Item(B2, u"第3座", 1, "R")}, 7},
                {u"海景花園", {Item(B1, u"海景花園", 2, "R")}, 4},
                // 3期 is itself an entry of the phase list.
                {u"海景花園3期", {Item(B1, u"海景花園", 2, "R"), Item(B2, u"3期", 1, "R")}, 6},
                {u"海景花園(3座)", {Item(B1, u"海景花園", 2, "R"), Item(B2, u"(3座)", 1, "R")}, 8},
                // 廈 ends the name; a number after the name ends it too.
                {u"海景大廈3座", {Item(B1, u"海景大廈", 2, "R"), Item(B2, u"3座", 1, "R")}, 6},
                {u"大厦3楼", {Item(B1, u"大厦", 2, "R")}, 2},
                {u"海景花園停車場", {Item(B1, u"海景花園", 2, "R"), Item(B3, u"停車場", 1, "R")}},
                {u"海景花園3座東翼",
                 {Item(B1, u"海景花園", 2, "R"), Item(B2, u"3座", 1, "R"), Item(B3, u"東翼", 1, "R")},
                 8},
                // The garden word 院 ends the theatre's name before the
                // listed-name rule is tried: the house number stays.
                {u"百\uF934滙戲院5號", {Item(B1, u"百\uF934滙戲院", 2, "R")}, 5},
                // 商場 at the start of the name is part of it; 中心 ends it.
                {u"商場中心", {Item(B1, u"商場中心", 2, "R")}, 4},
                {u"香港城海景花園", {Item(B1, u"香港城海景花園", 2, "R")}, 7},
                // Not a free name (no suffix word after 香港): a name ending in 城.
                {u"香港城", {Item(B1, u"香港城", 2, "R")}, 3},
                // Lone blocks.
                {u"第3座", {Item(B1, u"第3座", 3, "LMR")}, 3},
                {u"3座", {Item(B1, u"3座", 2, "LR")}, 2},
                {u"A座", {Item(B1, u"A座", 2, "LR")}, 2},
                {u"1號", {Item(B1, u"1號", 2, "LMR")}, 2},
                {u"2號", {Item(B1, u"2號", 2, "LMR")}, 2},
                {u"3號", {}},
                // A number, a letter and a listed suffix.
                {u"12A苑", {Item(B1, u"12A苑", 2, "R")}, 4},
                {u"ABC12A苑", {Item(B1, u"ABC", 2, "R"), Item(B2, u"12A苑", 2, "LR")}, 7},
                // A name ending in 豪庭 with a block behind it.
                {u"ABC豪庭3座", {Item(B1, u"ABC豪庭", 2, "R"), Item(B2, u"3座", 2, "LR")}, 7},
                {u"ABC大楼", {Item(B1, u"ABC大楼", 2, "R")}, 5},
                // A road name is no estate name; the block behind it is the
                // estate rule's second part.
                {u"德輔道3座", {Item(B1, u"德輔道", 2, "MR"), Item(B2, u"3座", 1, "R")}, 5},
                {u"5號屋德輔道", {Item(B1, u"5號屋", 2, "R"), Item(B2, u"德輔道", 2, "R")}, 6},
                {u"ABC德輔道", {Item(B1, u"ABC德輔道", 2, "R")}, 6},
                {u"", {}},
            });
}

TEST_F(HongKongGrammarScansTest, HouseNumber) {
  // Collects the forms that must be taken from the first to the last character, so that the text
  // need not be repeated as the expected item.
  std::vector<Case> whole;
  for (const char16_t* unit : {u"12弄", u"十二巷", u"3街坊", u"12號", u"12号附", u"12新",
                                u"12-14號", u"12-14", u"12A", u"東3号"}) {
    const std::u16string t(unit);
    // size() counts UTF-16 units. It can stand for the end position because the characters in this
    // list take one unit each; a character outside the Basic Multilingual Plane would need a
    // different count.
    whole.push_back({t, {Item(TOKEN_CLASS_HNO, t, 3, "LR")}, static_cast<std::int32_t>(t.size())});
  }
  Check(24, whole);
  // The counterpart to the list above: small changes cut a match short or refuse it. 12-14號 is
  // taken whole, but 12號-14號 stops at 3. 12A is taken whole, but 12A3 falls back to 12 with the
  // end at 2. 東3号 is accepted and 東3號 is not. Numbers that belong to a building or floor, such as
  // 8号楼 and 3樓, are refused.
  Check(24, {
                {u"12號-14號", {Item(TOKEN_CLASS_HNO, u"12號", 3, "LR")}, 3},
                {u"12A3", {Item(TOKEN_CLASS_HNO, u"12", 3, "LR")}, 2},
                {u"12号院", {}},
                {u"8号楼", {}},
                {u"8号樓", {}},
                {u"3樓", {}},
                {u"12A座", {}},
                {u"123456", {}},
                {u"東3號", {}},
            });
}

TEST_F(HongKongGrammarScansTest, ContactDeliveryServiceAndCompany) {
  // Five digits after 会员 are part of the contact; eleven are not, and then the match falls back to
  // ABC会员 and ends at 5. 会员 needs something before it, and a name of two characters, 王昌, is too
  // short where 王某昌 is enough.
  Check(29, {
                {u"ABC会员12345", {Item(TOKEN_CLASS_CONTACT, u"ABC会员12345", 3, "R")}},
                {u"王某昌", {Item(TOKEN_CLASS_CONTACT, u"王某昌", 3, "R")}},
                {u"ABC会员12345678901", {Item(TOKEN_CLASS_CONTACT, u"ABC会员", 3, "R")}, 5},
                {u"王昌", {}},
                {u"会员12", {}},
            });
  // One scan gives three items, and the blanks between them are passed without being stored: 2 + 1
  // + 3 + 1 + 11 = 18. Seven digits without a hyphen, lower case letters and BOX without PO are
  // each refused.
  Check(27, {
                {u"PO BOX 123456-7890",
                 {Item(TOKEN_CLASS_DEL_SERVICE, u"PO", 3, "LR"),
                  Item(TOKEN_CLASS_POBOX_DESC, u"BOX", 3, "LR"),
                  Item(TOKEN_CLASS_POBOX_NO, u"123456-7890", 3, "LR")},
                 18},
                {u"\nP.O. BOX 1234",
                 {Item(TOKEN_CLASS_DEL_SERVICE, u"P.O.", 3, "LR"),
                  Item(TOKEN_CLASS_POBOX_DESC, u"BOX", 3, "LR"),
                  Item(TOKEN_CLASS_POBOX_NO, u"1234", 3, "LR")}},
                {u"po box 12", {}},
                {u"BOX 123", {}},
                {u"PO BOX 1234567", {}},
            });
  // The company word needs a name before it, so 有限公司 alone fails. ABC投资有限公司 fails as well,
  // although ABC有限公司 is accepted.
  Check(28, {
                {u"ABC有限公司", {Item(TOKEN_CLASS_CMP, u"ABC有限公司", 3, "R")}},
                {u"ABC公司", {Item(TOKEN_CLASS_CMP, u"ABC公司", 3, "R")}},
                {u"ABC投资有限公司", {}},
                {u"有限公司", {}},
            });
}

TEST_F(HongKongGrammarScansTest, Rest) {
  // 150 characters is the longest text accepted. With one more the scan fails outright and does
  // not return the first 150.
  const std::u16string a150(150, u'A');
  // Single line breaks and the blanks around them disappear from the token but count towards the
  // end: ", ab  \n  cd  " has 13 characters, all passed, and leaves abcd. A leading comma is
  // dropped, while a semicolon after it is text. Two line breaks at the start refuse the scan, and
  // so does a text with nothing but separators.
  Check(30, {
                {a150, {Item(TOKEN_CLASS_REST, a150, 2, "")}, 150},
                {a150 + u"A", {}},
                {u"ab\ncd", {Item(TOKEN_CLASS_REST, u"abcd", 2, "")}, 5},
                {u", ab  \n  cd  ", {Item(TOKEN_CLASS_REST, u"abcd", 2, "")}, 13},
                // Past a blank line the blanks that open a line are text.
                {u"ab\n\n  cd", {Item(TOKEN_CLASS_REST, u"ab  cd", 2, "")}},
                {u",;ab", {Item(TOKEN_CLASS_REST, u";ab", 2, "")}},
                {u"\n\nab", {}},
                {u" , \n", {}},
            });
}

// Checks no particular result, only limits that hold for whatever a grammar finds: the position
// stays between the start and the end of the text, and no stored item is empty.
TEST_F(HongKongGrammarScansTest, HostileAndLongTextsStayWithinTheText) {
  // The sets are built once and reused for all texts and starts, so a run must leave its set fit
  // for the next one. They are local, so their rules are freed before TearDown counts.
  std::vector<std::unique_ptr<GrammarSet>> sets;
  for (std::int32_t id = 17; id <= 30; ++id) {
    sets.push_back(std::make_unique<GrammarSet>(&rules, &contexts, kHongKong, id, TOKEN_CLASS_NONE));
  }
  std::u16string line;
  while (line.size() < 4000) line += u"德輔道中123號海景花園第3座10樓A室 ";
  // The loop adds whole phrases of 21 characters and overshoots to 4011. Cutting back to 4000
  // leaves ten characters of the last phrase, so the text breaks off inside a building name.
  line.resize(4000);
  const std::vector<std::u16string> texts = {CjkTesting::HostileText(7, 400), line,
                                             std::u16string(300, u' ')};
  for (const std::u16string& units : texts) {
    // The length is passed with the pointer and not left to a terminator.
    const UniString text =
        UniString::ConstructFromUnitsCounted(units.data(), static_cast<std::uint32_t>(units.size()));
    // Positions are checked against the length in characters, not in units, so this value must not
    // be replaced by units.size().
    const auto length = static_cast<std::int32_t>(text.GetCharLength());
    // Every position of the short texts, every 97th of the long line.
    const std::int32_t step = length > 1000 ? 97 : 1;
    for (auto& set : sets) {
      // The limit is inclusive: starting right at the end of the text, with nothing left to read,
      // is a case of its own.
      for (std::int32_t start = 0; start <= length; start += step) {
        // A new state for each start keeps items of one run out of the next.
        ScanState state(&rules, &contexts);
        state.BeginText();
        // Set after BeginText, so that whatever BeginText does to the state cannot change the
        // chosen start.
        state.position = start;
        set->Run(state, text);
        // ASSERT ends the test at the first violation; with thousands of runs, one broken rule
        // would otherwise flood the output.
        ASSERT_GE(state.position, start);
        ASSERT_LE(state.position, length);
        for (std::uint64_t i = 0; i < state.ItemCount(); ++i) {
          ASSERT_GT(state.Item(i).text.GetUnitLength(), 0u) << "element " << set->GetElementId();
        }
      }
    }
  }
}

}  // namespace
}  // namespace QV
