// The keyword constants of ChineseHouseNumberKeywords and their registration.

#include "cjk/chn/keywords/ChineseHouseNumberKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace ChineseHouseNumberKeywords {

// The simplified form; g_kusHAO2 below holds the traditional 號. They are different code points
// (U+53F7 and U+865F), so a plain text comparison with one does not find the other.
const UniString g_kusHAO = Keyword(u"号");
const UniString g_kusNONG = Keyword(u"弄");
const UniString g_kusQU = Keyword(u"区");
const UniString g_kusXIANG = Keyword(u"巷");
const UniString g_kusYUAN = Keyword(u"院");
const UniString g_kusJIEFANG = Keyword(u"街坊");
const UniString g_kusFU = Keyword(u"附");
// 号楼 begins with g_kusHAO's 号: in 5号楼 the number is followed by both keywords, and only the longer
// one takes in 楼 and marks a building number.
const UniString g_kusHAOLOU = Keyword(u"号楼");
const UniString g_kusZU = Keyword(u"组");
const UniString g_kusCHUANG = Keyword(u"幢");
const UniString g_kusDONG = Keyword(u"栋");
const UniString g_kusXIN = Keyword(u"新");
// U+3000 is the full-width ideographic space, a different character from the ASCII space U+0020.
// The escape keeps it visible in the source, where the literal character would look like ordinary
// blank space.
const UniString g_kusKANA_SPACE = Keyword(u"\u3000");
// Also the first character of g_kusJIEFANG's 街坊, so finding 街 does not by itself separate a street
// from a neighbourhood.
const UniString g_kusJIE = Keyword(u"街");
const UniString g_kusHAO2 = Keyword(u"號");
const UniString g_kusDIXIA = Keyword(u"地下");
// Joins the two ends of a range, as in 3号至5号, "number 3 to number 5".
const UniString g_kusZHI = Keyword(u"至");

}  // namespace ChineseHouseNumberKeywords

// Only the constants reach the registry's text argument; the quoted pinyin and English gloss are
// descriptions and have no part in the keyword itself.
void KeywordRegistry::RegisterChineseHouseNumberKeywords() {
  using namespace ChineseHouseNumberKeywords;
  RegisterConstant(*this, g_kusHAO, "\"HAO\" Hanzi, Number", "g_kusHAO");
  RegisterConstant(*this, g_kusNONG, "\"NONG\" Hanzi, Lane", "g_kusNONG");
  RegisterConstant(*this, g_kusQU, "\"QU\" Hanzi, Area", "g_kusQU");
  RegisterConstant(*this, g_kusXIANG, "\"XIANG\" Hanzi, Lane", "g_kusXIANG");
  RegisterConstant(*this, g_kusYUAN, "\"YUAN\" Hanzi, House", "g_kusYUAN");
  RegisterConstant(*this, g_kusJIEFANG, "\"JIEFANG\" Hanzi, Neighborhood", "g_kusJIEFANG");
  RegisterConstant(*this, g_kusFU, "\"FU\" Hanzi, Attach", "g_kusFU");
  RegisterConstant(*this, g_kusHAOLOU, "\"HAOLOU\" Hanzi, Building No.", "g_kusHAOLOU");
  RegisterConstant(*this, g_kusZU, "\"ZU\" Hanzi, Base", "g_kusZU");
  RegisterConstant(*this, g_kusCHUANG, "\"CHUANG\" Hanzi, Buildings or Blocks", "g_kusCHUANG");
  RegisterConstant(*this, g_kusDONG, "\"DONG\" Hanzi, Building", "g_kusDONG");
  RegisterConstant(*this, g_kusXIN, "\"XIN\" Hanzi, New", "g_kusXIN");
  RegisterConstant(*this, g_kusKANA_SPACE, "\"KANA_SPACE\" KANA_SPACE", "g_kusKANA_SPACE");
  RegisterConstant(*this, g_kusJIE, "\"JIE\" Hanzi, Street", "g_kusJIE");
  RegisterConstant(*this, g_kusHAO2, "\"HAO2\" Hanzi, Number", "g_kusHAO2");
  RegisterConstant(*this, g_kusDIXIA, "\"DIXIA\" Hanzi, Underground", "g_kusDIXIA");
  RegisterConstant(*this, g_kusZHI, "\"ZHI\" Hanzi, To", "g_kusZHI");
}

}  // namespace QV
