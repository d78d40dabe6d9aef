// The keyword constants of TaiwanLocalityKeywords and their registration.

#include "cjk/twn/keywords/TaiwanLocalityKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace TaiwanLocalityKeywords {

// Defines the words that mark a city, county, area or island and passes each to the registry with
// a description and its name as text. Simplified and Traditional spellings are separate constants,
// so a rule must name both to accept both.
const UniString g_kusSHI = Keyword(u"市");
const UniString g_kusDIQU = Keyword(u"地区");
const UniString g_kusXIAN = Keyword(u"县");
const UniString g_kusQU = Keyword(u"区");
const UniString g_kusZIZHIZHOU = Keyword(u"自治州");
// Traditional form of 县 above. In TaiwanStreetKeywords the same name holds 巷, a lane.
const UniString g_kusXIANTrad = Keyword(u"縣");
// Island here; g_kusDAO in TaiwanStreetKeywords is 道, a road.
const UniString g_kusDAO = Keyword(u"島");
const UniString g_kusKANA_SPACE = Keyword(u"\u3000");

}  // namespace TaiwanLocalityKeywords

// The eight calls follow the order of the eight definitions, which makes a missing one easy to
// spot.
void KeywordRegistry::RegisterTaiwanLocalityKeywords() {
  using namespace TaiwanLocalityKeywords;
  RegisterConstant(*this, g_kusSHI, "\"SHI\" Hanzi, City", "g_kusSHI");
  RegisterConstant(*this, g_kusDIQU, "\"DIQU\" Hanzi, region or area", "g_kusDIQU");
  RegisterConstant(*this, g_kusXIAN, "\"XIAN\" Hanzi, County", "g_kusXIAN");
  RegisterConstant(*this, g_kusQU, "\"QU\" Hanzi, district", "g_kusQU");
  RegisterConstant(*this, g_kusZIZHIZHOU, "\"ZIZHIZHOU\" Hanzi, Autonomous prefecture",
                   "g_kusZIZHIZHOU");
  RegisterConstant(*this, g_kusXIANTrad, "\"XIANTrad\" County", "g_kusXIANTrad");
  RegisterConstant(*this, g_kusDAO, "\"DAO\" Island", "g_kusDAO");
  RegisterConstant(*this, g_kusKANA_SPACE, "\"KANA_SPACE\"", "g_kusKANA_SPACE");
}

}  // namespace QV
