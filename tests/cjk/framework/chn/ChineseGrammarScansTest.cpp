// Tests of the fourteen Chinese element grammars through their scanners:
// per element a table of texts and the items found (class, text, weight,
// Left/Middle/RightMatch), and where it matters the end of the scan.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"
#include "support/cjk/GrammarProbe.h"

namespace QV {
namespace {

using CjkTesting::GrammarProbe;
using CjkTesting::Item;
using CjkTesting::ProbeItem;
using CjkTesting::ProbeResult;

// Runs tables of short texts through one element grammar at a time and compares what the scan
// reports. Check builds a single probe for an element and uses it for its whole table, so a row
// also depends on earlier rows leaving nothing behind. A row passes when the items agree in
// number, order and content and the scan stops at the expected position. Positions count the
// characters of the source text, including blanks and line breaks that the item text leaves out.
// Many rows come in pairs, an accepted text beside a close one that is refused, and these pairs
// mark the limits of the rules.
constexpr std::int32_t kChina = 42;

// One row of a table. When items is empty, Check ignores end and expects the scan to stay at
// start.
struct Case {
  std::u16string text;
  std::vector<ProbeItem> items;  // empty: nothing found
  std::int32_t end = -1;         // -1: the end is not checked
  // Offset of the first character to scan, for texts whose beginning belongs to another element.
  std::int32_t start = 0;
};

// Builds the long texts that sit exactly on a length limit or one character past it.
std::u16string Repeat(const std::u16string& unit, int n) {
  std::u16string s;
  for (int i = 0; i < n; ++i) s += unit;
  return s;
}

class ChineseGrammarScansTest : public ::testing::Test {
 protected:
  // The probe is local to Check and already gone by now, so memory still in use is a leak.
  void TearDown() override {
    EXPECT_EQ(rules.GetUsed(), 0u) << "rule blocks leaked";
    EXPECT_EQ(contexts.GetUsed(), 0u) << "context blocks leaked";
  }

  void Check(std::int32_t elementId, const std::vector<Case>& cases) {
    GrammarProbe probe(&rules, &contexts, kChina, elementId, TOKEN_CLASS_NONE);
    for (const Case& c : cases) {
      const ProbeResult r = probe.Run(c.text, c.start);
      // Stays active to the end of the loop body, so both expectations below report the row. The
      // unit count tells apart rows that differ only in length, such as 30 and 31 repeats.
      SCOPED_TRACE("element " + std::to_string(elementId) + ", case of " +
                   std::to_string(c.text.size()) + " units: " +
                   Testing::Narrow(c.text));
      // Compares whole vectors, so an extra item, a missing one or a different order fails.
      EXPECT_EQ(r.items, c.items);
      if (c.items.empty()) {
        EXPECT_EQ(r.end, c.start) << "a failed scan leaves the position";
      } else if (c.end >= 0) {
        EXPECT_EQ(r.end, c.end);
      }
    }
  }

  ZBRL::HeapManager rules{1u << 24, "CHN rules"};
  ZBRL::HeapManager contexts{1u << 22, "CHN contexts"};
};

// Each scan starts where the one before it ended: 0 to 3, 3 to 6, 6 to 9 and 9 to 12. Elements 19
// and 20 both start at 0, because 北京市 is accepted as a province and as a locality.
TEST_F(ChineseGrammarScansTest, AddressScannedElementByElement) {
  const std::u16string address = u"北京市朝阳区建国路88号";
  Check(19, {{address, {Item(TOKEN_CLASS_PV, u"北京市", 3, "R")}, 3}});
  Check(20, {{address, {Item(TOKEN_CLASS_LO, u"北京市", 3, "R")}, 3}});
  Check(21, {{address, {Item(TOKEN_CLASS_DLO, u"朝阳区", 3, "R")}, 6, 3}});
  Check(23, {{address, {Item(TOKEN_CLASS_STREET, u"建国路", 3, "MR")}, 9, 6}});
  Check(24, {{address, {Item(TOKEN_CLASS_HNO, u"88号", 3, "LR")}, 12, 9}});
}

// Leading blanks are dropped from the item but counted in the end, so two blanks and CHINA end at
// 7. Blanks inside a name stay, as in PR CHINA. Characters before the name on the same line become
// part of the item: seven digits and CHINA reach exactly 12. Lower case and the traditional
// spelling are not found.
TEST_F(ChineseGrammarScansTest, Country) {
  Check(17, {
                {u"PR CHINA", {Item(TOKEN_CLASS_CNTR, u"PR CHINA", 3, "LR")}, 8},
                {u"  CHINA", {Item(TOKEN_CLASS_CNTR, u"CHINA", 3, "LR")}, 7},
                {u"CHINA (LA)", {Item(TOKEN_CLASS_CNTR, u"CHINA (LA)", 3, "LR")}, 10},
                {u"中国北京", {Item(TOKEN_CLASS_CNTR, u"中国", 3, "LR")}, 2},
                {u"K\u00CDNA", {Item(TOKEN_CLASS_CNTR, u"K\u00CDNA", 3, "LR")}},
                // The name may end twelve characters after the start, not thirteen.
                {u"1234567CHINA", {Item(TOKEN_CLASS_CNTR, u"1234567CHINA", 3, "LR")}, 12},
                {u"12345678CHINA", {}},
                {u"china", {}},
                {u"中華人民共和國", {}},
            });
}

// Six digits in a row have weight 3; five digits, or six split by a blank, have weight 2. The
// split code 100 080 loses its blank in the item but ends at 7. Six digits followed by 号 are
// refused, with or without a blank between, yet 1234567号 gives 123456, since a 7 and not 号 follows
// the sixth digit. Full-width digits are kept as they are, not converted.
TEST_F(ChineseGrammarScansTest, PostalCode) {
  Check(18, {
                {u"100080", {Item(TOKEN_CLASS_PC, u"100080", 3, "LR")}, 6},
                {u"100 080", {Item(TOKEN_CLASS_PC, u"100080", 2, "LR")}, 7},
                {u"10008", {Item(TOKEN_CLASS_PC, u"10008", 2, "LR")}},
                {u"1234567号", {Item(TOKEN_CLASS_PC, u"123456", 3, "LR")}, 6},
                {u"\n100080", {Item(TOKEN_CLASS_PC, u"100080", 3, "LR")}},
                {u"\uFF11\uFF10\uFF10\uFF10\uFF18\uFF10",
                 {Item(TOKEN_CLASS_PC, u"\uFF11\uFF10\uFF10\uFF10\uFF18\uFF10", 3, "LR")}},
                {u"123456号", {}},
                {u"123456 号", {}},
                {u"100 0801", {}},
                {u"12号", {}},
            });
}

// The longer name wins: 云南省昆明市 gives 云南省 and ends at 3, while 云南昆明市 falls back to 云南 and ends at
// 2. The short forms 北京 and 京 get weight 2 instead of 3. A line break, blanks and a hyphen before
// the name are passed over, but digits there make the scan fail.
TEST_F(ChineseGrammarScansTest, Province) {
  Check(19, {
                {u"广西壮族自治区南宁市", {Item(TOKEN_CLASS_PV, u"广西壮族自治区", 3, "R")}, 7},
                {u"云南省昆明市", {Item(TOKEN_CLASS_PV, u"云南省", 3, "R")}, 3},
                {u"云南昆明市", {Item(TOKEN_CLASS_PV, u"云南", 3, "R")}, 2},
                {u"\n - 上海市", {Item(TOKEN_CLASS_PV, u"上海市", 3, "R")}},
                {u"北京海淀区", {Item(TOKEN_CLASS_PV, u"北京", 2, "R")}, 2},
                {u"京津", {Item(TOKEN_CLASS_PV, u"京", 2, "R")}, 1},
                // 台湾省 is listed only with the bracketed 台 after it.
                {u"台湾省台北市", {Item(TOKEN_CLASS_PV, u"台", 2, "R")}, 1},
                {u"12上海市", {}},
                {u"200000上海市", {}},
                {u"SHANGHAI", {}},
            });
}

// At most 20 characters may stand before the ending: 20 and 县 end at 21, and one more 山 finds
// nothing. A blank or line break before the ending is left out of the item but still counted, so
// 北京, a break and 市 end at 4. A name without an ending, such as 河东, is refused.
TEST_F(ChineseGrammarScansTest, Locality) {
  // Used at the limit and, with one more 山, just past it.
  const std::u16string twenty = Repeat(u"山", 20);
  Check(20, {
                {u"北京市海淀区", {Item(TOKEN_CLASS_LO, u"北京市", 3, "R")}, 3},
                {u"海南省海口市", {Item(TOKEN_CLASS_LO, u"海南省", 3, "R")}, 3},
                {u"延边朝鲜族自治州延吉市", {Item(TOKEN_CLASS_LO, u"延边朝鲜族自治州", 3, "R")}},
                {u"锡林郭勒盟", {Item(TOKEN_CLASS_LO, u"锡林郭勒盟", 3, "R")}},
                {u"河东区", {Item(TOKEN_CLASS_LO, u"河东区", 3, "R")}},
                {u"北京\n市", {Item(TOKEN_CLASS_LO, u"北京市", 3, "R")}, 4},
                {u"北京 市", {Item(TOKEN_CLASS_LO, u"北京市", 3, "R")}},
                {twenty + u"县", {Item(TOKEN_CLASS_LO, twenty + u"县", 3, "R")}, 21},
                {twenty + u"山县", {}},
                {u"浦东新区", {}},
                {u"市中心", {}},
                {u"河东", {}},
            });
}

// An ending character inside or at the start of a name does not cut it short: 市中区, 镇平县 and 朝阳市区
// come back whole. 鞍山 is found although no 区, 县 or 镇 closes it. The character 路 is allowed in 一路镇
// but not in 人民大路镇. With 21 characters before 区 nothing is found.
TEST_F(ChineseGrammarScansTest, DependentLocality) {
  Check(21, {
                {u"海淀区", {Item(TOKEN_CLASS_DLO, u"海淀区", 3, "R")}},
                {u"科尔沁右翼中旗", {Item(TOKEN_CLASS_DLO, u"科尔沁右翼中旗", 3, "R")}},
                {u"市中区", {Item(TOKEN_CLASS_DLO, u"市中区", 3, "R")}},
                {u"一路镇", {Item(TOKEN_CLASS_DLO, u"一路镇", 3, "R")}},
                {u"海淀 区", {Item(TOKEN_CLASS_DLO, u"海淀区", 3, "R")}, 4},
                {u"朝阳市区", {Item(TOKEN_CLASS_DLO, u"朝阳市区", 3, "R")}},
                {u"镇平县", {Item(TOKEN_CLASS_DLO, u"镇平县", 3, "R")}},
                {u"山阴县", {Item(TOKEN_CLASS_DLO, u"山阴县", 3, "R")}},
                {u"鞍山", {Item(TOKEN_CLASS_DLO, u"鞍山", 3, "R")}},
                {u"人民大路镇", {}},
                {u"农贸市场", {}},
                {u"望京小区", {}},
                {u"PO BOX 100", {}},
                {Repeat(u"海", 21) + u"区", {}},
            });
}

// A scan can give two items. In 沙河乡镇 the name ends at 乡 and the 镇 left over becomes a description;
// 新塘镇新村镇 gives two full names and ends at 6. A village after the town is not taken, so 新塘镇白石村 ends
// at 3. 街道办事处 joins the town name before it in one item. The bare words 城内 and 小区 get only weight
// 2.
TEST_F(ChineseGrammarScansTest, DoubleDependentLocality) {
  Check(22, {
                {u"坪地街道", {Item(TOKEN_CLASS_DDLO, u"坪地街道", 3, "LMR")}},
                {u"沙河乡镇",
                 {Item(TOKEN_CLASS_DDLO, u"沙河乡", 3, "R"),
                  Item(TOKEN_CLASS_DDLO_DESC, u"镇", 3, "R")}},
                {u"新塘镇新村镇",
                 {Item(TOKEN_CLASS_DDLO, u"新塘镇", 3, "R"), Item(TOKEN_CLASS_DDLO, u"新村镇", 3, "R")},
                 6},
                {u"新塘镇白石村", {Item(TOKEN_CLASS_DDLO, u"新塘镇", 3, "R")}, 3},
                {u"新塘镇街道办事处", {Item(TOKEN_CLASS_DDLO, u"新塘镇街道办事处", 3, "R")}},
                {u"黄木岗", {Item(TOKEN_CLASS_DDLO, u"黄木岗", 3, "R")}},
                {u"北三环路二段华强工业园内",
                 {Item(TOKEN_CLASS_DDLO, u"北三环路二段华强工业园内", 3, "R")}},
                {u"南山区域深圳湾科技园区",
                 {Item(TOKEN_CLASS_DDLO, u"南山区域深圳湾科技园区", 3, "R")}},
                {u"三星工业城", {Item(TOKEN_CLASS_DDLO, u"三星工业城", 3, "R")}},
                {u"城内", {Item(TOKEN_CLASS_DDLO, u"城内", 2, "R")}},
                {u"小区", {Item(TOKEN_CLASS_DDLO, u"小区", 2, "LR")}},
                {u"黄岗", {}},
            });
}

// Text before the street can become an item of its own: a leading 镇 with weight 1, the number 12
// with weight 2, or the building 影院后胡同 with weight 3. That building text standing alone is read as
// the street. In the Latin row only the second blank is lost, so XI and DAJIE join. 花园路 is a
// street, but 丽都花园路 finds nothing. The house number after 北京路 is left unread, with the end at 3.
TEST_F(ChineseGrammarScansTest, Street) {
  Check(23, {
                {u"中山路", {Item(TOKEN_CLASS_STREET, u"中山路", 3, "MR")}, 3},
                {u"北京路12号", {Item(TOKEN_CLASS_STREET, u"北京路", 3, "MR")}, 3},
                {u"中山 路", {Item(TOKEN_CLASS_STREET, u"中山路", 3, "MR")}},
                {u"镇中山街",
                 {Item(TOKEN_CLASS_DDLO_DESC, u"镇", 1, "R"),
                  Item(TOKEN_CLASS_STREET, u"中山街", 3, "R")}},
                {u"12中山街",
                 {Item(TOKEN_CLASS_HNO, u"12", 2, "M"), Item(TOKEN_CLASS_STREET, u"中山街", 3, "R")}},
                {u"影院后胡同中山路",
                 {Item(TOKEN_CLASS_BLDG, u"影院后胡同", 3, "MR"),
                  Item(TOKEN_CLASS_STREET, u"中山路", 3, "MR")}},
                {u"影院后胡同", {Item(TOKEN_CLASS_STREET, u"影院后胡同", 3, "R")}},
                {u"人民大街", {Item(TOKEN_CLASS_STREET, u"人民大街", 3, "R")}},
                {u"花园路", {Item(TOKEN_CLASS_STREET, u"花园路", 3, "MR")}},
                {u"东3条", {Item(TOKEN_CLASS_STREET, u"东3条", 3, "MR")}},
                {u"李家庄", {Item(TOKEN_CLASS_STREET, u"李家庄", 2, "M")}},
                {u"第3技校", {Item(TOKEN_CLASS_STREET, u"第3技校", 2, "LR")}},
                {u"地税局3家属楼", {Item(TOKEN_CLASS_STREET, u"地税局3家属楼", 2, "LR")}},
                {u"煤电公司郝寨一队", {Item(TOKEN_CLASS_STREET, u"煤电公司郝寨一队", 3, "LR")}},
                {u"JIANGUOMEN XI DAJIE",
                 {Item(TOKEN_CLASS_STREET, u"JIANGUOMEN XIDAJIE", 2, "LR")}},
                {Repeat(u"东", 20) + u"3条",
                 {Item(TOKEN_CLASS_STREET, Repeat(u"东", 20) + u"3条", 3, "MR")}},
                {u"丽都花园路", {}},
                {u"3村", {}},
                {u"碧水山庄", {}},
            });
}

// 号 followed by 院 or 楼 is refused, as the number then belongs to a building, while 附 after 号 is
// kept. 12新 is taken whole, but in 12新村 only 12 is taken and the end is 2. Chinese numerals need
// an ending: 十二号 is found and 十二 is not. The same holds for 东12号 and 东12. Six digits before 号 are
// too many, and the postal code table refuses that text as well.
TEST_F(ChineseGrammarScansTest, HouseNumber) {
  Check(24, {
                {u"12弄", {Item(TOKEN_CLASS_HNO, u"12弄", 3, "LR")}},
                {u"12街坊", {Item(TOKEN_CLASS_HNO, u"12街坊", 3, "LR")}},
                {u"十二号", {Item(TOKEN_CLASS_HNO, u"十二号", 3, "LR")}},
                {u"12号附", {Item(TOKEN_CLASS_HNO, u"12号附", 3, "LR")}},
                {u"12 号", {Item(TOKEN_CLASS_HNO, u"12号", 3, "LR")}, 4},
                {u"\n12号", {Item(TOKEN_CLASS_HNO, u"12号", 3, "LR")}},
                {u"东12号", {Item(TOKEN_CLASS_HNO, u"东12号", 3, "LR")}},
                {u"12新", {Item(TOKEN_CLASS_HNO, u"12新", 3, "LR")}},
                {u"12-14", {Item(TOKEN_CLASS_HNO, u"12-14", 3, "LR")}, 5},
                {u"12新村", {Item(TOKEN_CLASS_HNO, u"12", 3, "LR")}, 2},
                // The range needs the end of the line.
                {u"12-14号", {Item(TOKEN_CLASS_HNO, u"12", 3, "LR")}, 2},
                {u"12号院", {}},
                {u"12号楼", {}},
                {u"12号樓", {}},
                {u"12栋", {}},
                {u"123456号", {}},
                {u"十二", {}},
                {u"东12", {}},
            });
}

// In 5号中信大厦12楼 the leading number becomes a sub-building item, the name follows, and 12楼 stays
// unread: 2 and 4 characters give the end 6. 3号楼 is part of the item after 阳光小区 but is refused
// alone, where element 26 finds it. 12村 gets the low weight 1, and a 路 after it makes the scan
// fail.
TEST_F(ChineseGrammarScansTest, Building) {
  Check(25, {
                {u"阳光小区", {Item(TOKEN_CLASS_BLDG, u"阳光小区", 2, "R")}},
                {u"阳光小区翠竹苑",
                 {Item(TOKEN_CLASS_BLDG, u"阳光小区", 2, "R"),
                  Item(TOKEN_CLASS_BLDG2, u"翠竹苑", 2, "LR")}},
                {u"阳光小区3号楼", {Item(TOKEN_CLASS_BLDG, u"阳光小区3号楼", 2, "R")}},
                {u"5号中信大厦12楼",
                 {Item(TOKEN_CLASS_SBLDG, u"5号", 2, "LR"), Item(TOKEN_CLASS_BLDG, u"中信大厦", 1, "R")},
                 6},
                {u"中信大厦12楼", {Item(TOKEN_CLASS_BLDG, u"中信大厦", 1, "R")}, 4},
                {u"翠湖2期", {Item(TOKEN_CLASS_BLDG, u"翠湖2期", 2, "R")}},
                {u"星河豪庭", {Item(TOKEN_CLASS_BLDG, u"星河豪庭", 2, "R")}},
                {u"金钟道88号", {Item(TOKEN_CLASS_BLDG, u"金钟道", 2, "R")}, 3},
                {u"万科城市花园", {Item(TOKEN_CLASS_BLDG, u"万科城市花园", 2, "R")}},
                {u"长城", {Item(TOKEN_CLASS_BLDG, u"长城", 2, "R")}},
                {u"12村", {Item(TOKEN_CLASS_BLDG, u"12村", 1, "R")}},
                {u"3号楼", {}},
                {u"12村路", {}},
            });
}

// A chain of block, unit and room gives one item, not three: 第3栋2单元301室 is ten characters and ends
// at 10. The skipped hyphen counts in the end, so -3号楼 ends at 4 with an item of three characters.
TEST_F(ChineseGrammarScansTest, SubBuilding) {
  Check(26, {
                {u"第3栋2单元301室", {Item(TOKEN_CLASS_SBLDG, u"第3栋2单元301室", 3, "LR")}, 10},
                {u"3号楼2单元501室", {Item(TOKEN_CLASS_SBLDG, u"3号楼2单元501室", 3, "LR")}, 10},
                {u"3号楼", {Item(TOKEN_CLASS_SBLDG, u"3号楼", 3, "LR")}, 3},
                {u"301室", {Item(TOKEN_CLASS_SBLDG, u"301室", 3, "LR")}, 4},
                // A hyphen before the first number is passed over.
                {u"-3号楼", {Item(TOKEN_CLASS_SBLDG, u"3号楼", 3, "LR")}, 4},
                {u"12", {Item(TOKEN_CLASS_SBLDG, u"12", 3, "LR")}, 2},
                // A lone number after a post-box word is no sub-building.
                {u"P.O. 12", {}},
            });
}

// Up to 30 characters may stand before 会员, and 31 find nothing. A number after 会员 joins the item
// without its blank, so 4, 1 and 5 characters end at 10; 卡 after it is left unread. 王建昌 and 建国昌
// are found without 会员, but the two characters 王昌 are not. 会员 with no name before it is refused.
TEST_F(ChineseGrammarScansTest, Contact) {
  Check(29, {
                {u"张三会员 12345", {Item(TOKEN_CLASS_CONTACT, u"张三会员12345", 3, "R")}, 10},
                {u"李四会员卡", {Item(TOKEN_CLASS_CONTACT, u"李四会员", 3, "R")}, 4},
                {u"\n张三会员", {Item(TOKEN_CLASS_CONTACT, u"张三会员", 3, "R")}},
                {u"王建昌", {Item(TOKEN_CLASS_CONTACT, u"王建昌", 3, "R")}},
                {u"建国昌", {Item(TOKEN_CLASS_CONTACT, u"建国昌", 3, "R")}},
                {Repeat(u"张", 30) + u"会员",
                 {Item(TOKEN_CLASS_CONTACT, Repeat(u"张", 30) + u"会员", 3, "R")}},
                {Repeat(u"张", 31) + u"会员", {}},
                {u"王昌", {}},
                {u"会员12345", {}},
            });
}

// A match gives three items: service, box word and number. Without a number there are none at all,
// not a partial result. A number between PO and BOX joins the service item, as in PO12. A hyphen
// is kept only between digits: 56-78 stays whole, while PO BOX 123- ends at 10, before the hyphen.
// Seven digits and lower-case letters are refused.
TEST_F(ChineseGrammarScansTest, DeliveryService) {
  Check(27, {
                {u"PO BOX 1234",
                 {Item(TOKEN_CLASS_DEL_SERVICE, u"PO", 3, "LR"),
                  Item(TOKEN_CLASS_POBOX_DESC, u"BOX", 3, "LR"),
                  Item(TOKEN_CLASS_POBOX_NO, u"1234", 3, "LR")},
                 11},
                {u"P.O. BOX. 56-78",
                 {Item(TOKEN_CLASS_DEL_SERVICE, u"P.O.", 3, "LR"),
                  Item(TOKEN_CLASS_POBOX_DESC, u"BOX.", 3, "LR"),
                  Item(TOKEN_CLASS_POBOX_NO, u"56-78", 3, "LR")}},
                {u"PO 12 BOX 345",
                 {Item(TOKEN_CLASS_DEL_SERVICE, u"PO12", 3, "LR"),
                  Item(TOKEN_CLASS_POBOX_DESC, u"BOX", 3, "LR"),
                  Item(TOKEN_CLASS_POBOX_NO, u"345", 3, "LR")}},
                {u"PO BOX 123-",
                 {Item(TOKEN_CLASS_DEL_SERVICE, u"PO", 3, "LR"),
                  Item(TOKEN_CLASS_POBOX_DESC, u"BOX", 3, "LR"),
                  Item(TOKEN_CLASS_POBOX_NO, u"123", 3, "LR")},
                 10},
                {u"po box 1", {}},
                {u"PO BOX", {}},
                {u"PO BOX 1234567", {}},
            });
}

// The name before 公司 may have 30 characters but not 31, and it may not be missing, as 有限公司 shows.
// The blank in ABC 公司 is dropped from the item but counted, which gives the end 6.
TEST_F(ChineseGrammarScansTest, Company) {
  Check(28, {
                {u"北京华联商厦有限公司", {Item(TOKEN_CLASS_CMP, u"北京华联商厦有限公司", 3, "R")}},
                {u"联想公司", {Item(TOKEN_CLASS_CMP, u"联想公司", 3, "R")}},
                {u"ABC 公司", {Item(TOKEN_CLASS_CMP, u"ABC公司", 3, "R")}, 6},
                {Repeat(u"华", 30) + u"公司",
                 {Item(TOKEN_CLASS_CMP, Repeat(u"华", 30) + u"公司", 3, "R")}},
                {Repeat(u"华", 31) + u"公司", {}},
                {u"中信投资有限公司", {}},
                {u"有限公司", {}},
                {u"中国银行", {}},
            });
}

// One leading separator is removed and a second one stays, so the item of ,;abc is ;abc. Trailing
// blanks and the line break are not consumed: abc with two blanks ends at 3, and 其他信息 after a
// comma and a blank ends at 6. A line of 151 characters finds nothing; it is not cut to 150. A
// text that starts with a line break finds nothing either.
TEST_F(ChineseGrammarScansTest, Rest) {
  const std::u16string line150 = Repeat(u"a", 150);
  Check(30, {
                {u", 其他信息\n", {Item(TOKEN_CLASS_REST, u"其他信息", 2, "")}, 6},
                {u"; abc", {Item(TOKEN_CLASS_REST, u"abc", 2, "")}},
                {u",;abc", {Item(TOKEN_CLASS_REST, u";abc", 2, "")}},
                {u"abc  \n", {Item(TOKEN_CLASS_REST, u"abc", 2, "")}, 3},
                {line150, {Item(TOKEN_CLASS_REST, line150, 2, "")}, 150},
                {line150 + u"a", {}},
                {u"\nabc", {}},
            });
}

}  // namespace
}  // namespace QV
