// The keyword constants of ChineseDependentLocalityKeywords and their registration.

#include "cjk/chn/keywords/ChineseDependentLocalityKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace ChineseDependentLocalityKeywords {

// 山市 and 山区 each begin with g_kusSHAN's 山 and end with g_kusSHI's 市 or g_kusQU's 区, so text ending
// in 山区 meets the tests for both 山区 and 区.
const UniString g_kusSHANSHI = Keyword(u"山市");
const UniString g_kusSHANQU = Keyword(u"山区");
const UniString g_kusSHAN = Keyword(u"山");
const UniString g_kusQU = Keyword(u"区");
const UniString g_kusSHI = Keyword(u"市");
const UniString g_kusXIAN = Keyword(u"县");
const UniString g_kusZHEN = Keyword(u"镇");
const UniString g_kusXIAOQU = Keyword(u"小区");
const UniString g_kusLU = Keyword(u"路");
// 市场 (market) begins with 市 (city) and ends with 场; a match on 市 alone would split it and leave 场
// behind.
const UniString g_kusSHICHANG = Keyword(u"市场");
const UniString g_kusCHANG = Keyword(u"场");
// Three characters that start with g_kusXIAN's 县, so a hit on 县 does not rule out this longer
// phrase.
const UniString g_kusXIANCHENGNEI = Keyword(u"县城内");
const UniString g_kusQU2 = Keyword(u"區");
const UniString g_kusQI = Keyword(u"旗");
// A place name, the city of Jinjiang, unlike the general division and terrain words above it.
const UniString g_kusJINJIANG = Keyword(u"晋江");

}  // namespace ChineseDependentLocalityKeywords

// Each call pairs a constant with its own identifier as a string, and the compiler does not
// compare the two, so a renamed constant needs its string changed by hand.
void KeywordRegistry::RegisterChineseDependentLocalityKeywords() {
  using namespace ChineseDependentLocalityKeywords;
  RegisterConstant(*this, g_kusSHANSHI, "\"SHANSHI\" Hanzi, hill city", "g_kusSHANSHI");
  RegisterConstant(*this, g_kusSHANQU, "\"SHANQU\" Hanzi, mountain area", "g_kusSHANQU");
  RegisterConstant(*this, g_kusSHAN, "\"SHAN\" Hanzi, Hill", "g_kusSHAN");
  RegisterConstant(*this, g_kusQU, "\"QU\" Hanzi, district", "g_kusQU");
  RegisterConstant(*this, g_kusSHI, "\"SHI\" Hanzi, city", "g_kusSHI");
  RegisterConstant(*this, g_kusXIAN, "\"XIAN\" Hanzi, county", "g_kusXIAN");
  RegisterConstant(*this, g_kusZHEN, "\"ZHEN\" Hanzi, town", "g_kusZHEN");
  RegisterConstant(*this, g_kusXIAOQU, "\"XIAOQU\" Hanzi, Small area", "g_kusXIAOQU");
  RegisterConstant(*this, g_kusLU, "\"LU\" Hanzi, Road", "g_kusLU");
  RegisterConstant(*this, g_kusSHICHANG, "\"SHICHANG\" Hanzi, Market", "g_kusSHICHANG");
  RegisterConstant(*this, g_kusCHANG, "\"CHANG\" Hanzi, Field", "g_kusCHANG");
  RegisterConstant(*this, g_kusXIANCHENGNEI, "\"XIANCHENGNEI\" Hanzi, Within County", "g_kusXIANCHENGNEI");
  RegisterConstant(*this, g_kusQU2, "\"QU2\" Hanzi, district", "g_kusQU2");
  RegisterConstant(*this, g_kusQI, "\"QI\" Hanzi, Period", "g_kusQI");
  RegisterConstant(*this, g_kusJINJIANG, "\"JINJIANG\"", "g_kusJINJIANG");
}

}  // namespace QV
