// The keyword constants of MacauStreetKeywords and their registration.

#include "cjk/mac/keywords/MacauStreetKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace MacauStreetKeywords {

const UniString g_kusDAXUE = Keyword(u"\u5927\u5B78");
const UniString g_kusZUO = Keyword(u"\u5EA7");
const UniString g_kusJINLONG = Keyword(u"\u91D1\u9F8D");
const UniString g_kusJINJI = Keyword(u"\u91D1\u96DE");
const UniString g_kusLOU = Keyword(u"\u697C");
const UniString g_kusLOU2 = Keyword(u"\u6A13");
const UniString g_kusLOU3 = Keyword(u"\uF94C");
const UniString g_kusSHA = Keyword(u"\u6C99");
const UniString g_kusZI = Keyword(u"\u4ED4");
const UniString g_kusHONGCHUANGMENG = Keyword(u"\u7D05\u7A97\u9580");

}  // namespace MacauStreetKeywords

void KeywordRegistry::RegisterMacauStreetKeywords() {
  using namespace MacauStreetKeywords;
  RegisterConstant(*this, g_kusDAXUE, "\"DAXUE\" Hanzi, University", "g_kusDAXUE");
  RegisterConstant(*this, g_kusZUO, "\"ZUO\" Hanzi, block", "g_kusZUO");
  RegisterConstant(*this, g_kusJINLONG, "\"JINLONG\" Hanzi, golden dragon", "g_kusJINLONG");
  RegisterConstant(*this, g_kusJINJI, "\"JINJI\" Hanzi, golden rooster", "g_kusJINJI");
  RegisterConstant(*this, g_kusLOU, "\"LOU\" Hanzi, Floor", "g_kusLOU");
  RegisterConstant(*this, g_kusLOU2, "\"LOU2\" Hanzi, Floor or House", "g_kusLOU2");
  RegisterConstant(*this, g_kusLOU3, "\"LOU3\" Hanzi, floor", "g_kusLOU3");
  RegisterConstant(*this, g_kusSHA, "\"SHA\" Hanzi, Sand", "g_kusSHA");
  RegisterConstant(*this, g_kusZI, "\"ZI\" Hanzi, Kid", "g_kusZI");
  RegisterConstant(*this, g_kusHONGCHUANGMENG, "\"HONGCHUANGMENG\" Hazi, Street name",
                   "g_kusHONGCHUANGMENG");
}

}  // namespace QV
