// The keyword constants of ChineseLocalityKeywords and their registration.

#include "cjk/chn/keywords/ChineseLocalityKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace ChineseLocalityKeywords {

const UniString g_kusSHI = Keyword(u"市");
// 地区 ends in g_kusQU's 区, so a name such as 阿克苏地区 satisfies a suffix test for either; trying 地区
// first keeps 地 out of the name part.
const UniString g_kusDIQU = Keyword(u"地区");
const UniString g_kusXIAN = Keyword(u"县");
const UniString g_kusQU = Keyword(u"区");
const UniString g_kusZIZHIZHOU = Keyword(u"自治州");
// The league, a prefecture-level division of Inner Mongolia, on the same level as 地区 and 自治州.
const UniString g_kusMENG = Keyword(u"盟");
const UniString g_kusQU2 = Keyword(u"區");

}  // namespace ChineseLocalityKeywords

// Reads the constants above, so it must run after this file's namespace-scope objects have been
// built, not from another file's static initialiser.
void KeywordRegistry::RegisterChineseLocalityKeywords() {
  using namespace ChineseLocalityKeywords;
  RegisterConstant(*this, g_kusSHI, "\"SHI\" Hanzi, City", "g_kusSHI");
  RegisterConstant(*this, g_kusDIQU, "\"DIQU\" Hanzi, region or area", "g_kusDIQU");
  RegisterConstant(*this, g_kusXIAN, "\"XIAN\" Hanzi, County", "g_kusXIAN");
  RegisterConstant(*this, g_kusQU, "\"QU\" Hanzi, district", "g_kusQU");
  RegisterConstant(*this, g_kusZIZHIZHOU, "\"ZIZHIZHOU\" Hanzi, Autonomous prefecture", "g_kusZIZHIZHOU");
  RegisterConstant(*this, g_kusMENG, "\"MENG\" Dual", "g_kusMENG");
  RegisterConstant(*this, g_kusQU2, "\"QU2\" Hanzi Traditional, district", "g_kusQU2");
}

}  // namespace QV
