// The keyword constants of ChineseDblDependentLocalityKeywords and their registration.

#include "cjk/chn/keywords/ChineseDblDependentLocalityKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace ChineseDblDependentLocalityKeywords {

// The extern declarations in the included header give these constants external linkage; a
// namespace-scope const without one would be private to this file. A new keyword therefore needs a
// declaration there, a definition here and a RegisterConstant call below.
const UniString g_kusZHEN = Keyword(u"镇");
const UniString g_kusDE = Keyword(u"地");
const UniString g_kusXIANG = Keyword(u"乡");
// This character also ends 园区, 小区, 西雅小区 and 海园区 and begins 区域, so a test for a final 区 holds for
// text ending in 小区 as well. Where the longer word matters, it has to be tried first.
const UniString g_kusQU = Keyword(u"区");
const UniString g_kusNEI = Keyword(u"内");
const UniString g_kusCHANG = Keyword(u"场");
const UniString g_kusCHENG = Keyword(u"城");
const UniString g_kusPU = Keyword(u"铺");
const UniString g_kusGANG = Keyword(u"岗");
const UniString g_kusGONGYE = Keyword(u"工业");
const UniString g_kusYUANQU = Keyword(u"园区");
const UniString g_kusSHICHANG = Keyword(u"市场");
const UniString g_kusXIAOQU = Keyword(u"小区");
const UniString g_kusZHIDI = Keyword(u"置地");
// Constant names are pinyin without tones, so the same name can hold different characters in
// another keyword namespace: g_kusDONG is 东 (east) here but 栋 (building) in
// ChineseHouseNumberKeywords, and g_kusXIANG is 乡 here but 巷 there.
const UniString g_kusDONG = Keyword(u"东");
const UniString g_kusHUANLU = Keyword(u"环路");
const UniString g_kusYUANNEI = Keyword(u"园内");
const UniString g_kusXI = Keyword(u"西");
const UniString g_kusBEI = Keyword(u"北");
const UniString g_kusNAN = Keyword(u"南");
const UniString g_kusDUAN = Keyword(u"段");
const UniString g_kusQUYU = Keyword(u"区域");
const UniString g_kusDAOJIAOKOU = Keyword(u"道交口");
const UniString g_kusLU = Keyword(u"路");
const UniString g_kusXIAN = Keyword(u"县");
// 事处 and g_kusDAOBAN's 道办 are fragments, not whole words: 道办 followed by 事处 gives 道办事处, the tail
// of 街道办事处 (subdistrict office).
const UniString g_kusSHICHU = Keyword(u"事处");
const UniString g_kusDAOBAN = Keyword(u"道办");
const UniString g_kusDONGLU = Keyword(u"东路");
// A particular name rather than a general word: 西雅小区 starts with g_kusXI's 西 and ends with
// g_kusXIAOQU's 小区, so both shorter keywords also occur in it.
const UniString g_kusXIAXIAOQU = Keyword(u"西雅小区");
const UniString g_kusHAIYUANQU = Keyword(u"海园区");
const UniString g_kusQU2 = Keyword(u"區");
const UniString g_kusCUN = Keyword(u"村");

}  // namespace ChineseDblDependentLocalityKeywords

// The using-directive stays inside the body because sibling namespaces define the same
// identifiers, such as g_kusQU; at file scope it could make such a name ambiguous once a second
// keyword namespace was opened.
void KeywordRegistry::RegisterChineseDblDependentLocalityKeywords() {
  using namespace ChineseDblDependentLocalityKeywords;
  RegisterConstant(*this, g_kusZHEN, "\"ZHEN\" Hanzi, town", "g_kusZHEN");
  RegisterConstant(*this, g_kusDE, "\"DE\" Hanzi, ground or place", "g_kusDE");
  RegisterConstant(*this, g_kusXIANG, "\"XIANG\" Hanzi, village", "g_kusXIANG");
  // The name string carries no namespace, and the locality, dependent-locality and house-number
  // registrations pass "g_kusQU" too, so that string alone does not tell which constant is meant.
  RegisterConstant(*this, g_kusQU, "\"QU\", district or area", "g_kusQU");
  RegisterConstant(*this, g_kusNEI, "\"NEI\" Hanzi, inside", "g_kusNEI");
  RegisterConstant(*this, g_kusCHANG, "\"CHANG\" Hanzi, field", "g_kusCHANG");
  RegisterConstant(*this, g_kusCHENG, "\"CHENG\" Hanzi, town", "g_kusCHENG");
  RegisterConstant(*this, g_kusPU, "\"PU\" Hanzi, Shop or maybe town", "g_kusPU");
  RegisterConstant(*this, g_kusGANG, "\"GANG\" Hanzi, hillock", "g_kusGANG");
  RegisterConstant(*this, g_kusGONGYE, "\"GONGYE\" Hanzi, industrial", "g_kusGONGYE");
  RegisterConstant(*this, g_kusYUANQU, "\"YUANQU\" Hanzi, park", "g_kusYUANQU");
  RegisterConstant(*this, g_kusSHICHANG, "\"SHICHANG\" Hanzi, market", "g_kusSHICHANG");
  RegisterConstant(*this, g_kusXIAOQU, "\"XIAOQU\" Hanzi, Small area", "g_kusXIAOQU");
  RegisterConstant(*this, g_kusZHIDI, "\"ZHIDI\" Hanzi, Landmark", "g_kusZHIDI");
  RegisterConstant(*this, g_kusDONG, "\"DONG\" Hanzi, East", "g_kusDONG");
  RegisterConstant(*this, g_kusHUANLU, "\"HUANLU\" Hanzi, Ring Road", "g_kusHUANLU");
  RegisterConstant(*this, g_kusYUANNEI, "\"YUANNEI\" Hanzi, Park", "g_kusYUANNEI");
  RegisterConstant(*this, g_kusXI, "\"XI\" Hanzi, West", "g_kusXI");
  RegisterConstant(*this, g_kusBEI, "\"BEI\" Hanzi, North", "g_kusBEI");
  RegisterConstant(*this, g_kusNAN, "\"NAN\" Hanzi, South", "g_kusNAN");
  RegisterConstant(*this, g_kusDUAN, "\"DUAN\" Hanzi, Section", "g_kusDUAN");
  RegisterConstant(*this, g_kusQUYU, "\"QUYU\" Hanzi,  Zone", "g_kusQUYU");
  RegisterConstant(*this, g_kusDAOJIAOKOU, "\"DAOJIAOKOU\" Hanzi,Road junction", "g_kusDAOJIAOKOU");
  RegisterConstant(*this, g_kusLU, "\"LU\" Hanzi, Road", "g_kusLU");
  RegisterConstant(*this, g_kusXIAN, "\"XIAN\" Hanzi, County", "g_kusXIAN");
  RegisterConstant(*this, g_kusSHICHU, "\"SHICHU\"", "g_kusSHICHU");
  RegisterConstant(*this, g_kusDAOBAN, "\"DAOBAN\"", "g_kusDAOBAN");
  RegisterConstant(*this, g_kusDONGLU, "\"DONGLU\" Hanzi, East road", "g_kusDONGLU");
  RegisterConstant(*this, g_kusXIAXIAOQU, "\"XIAXIAOQU\" Hanzi", "g_kusXIAXIAOQU");
  RegisterConstant(*this, g_kusHAIYUANQU, "\"HAIYUANQU\" Hanzi", "g_kusHAIYUANQU");
  RegisterConstant(*this, g_kusQU2, "\"QU2\" Hanzi Traditional, district", "g_kusQU2");
  RegisterConstant(*this, g_kusCUN, "\"CUN\" Hanzi, Village", "g_kusCUN");
}

}  // namespace QV
