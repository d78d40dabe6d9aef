// The keyword constants of HongKongSubBuildingKeywords and their registration.

#include "cjk/hkg/keywords/HongKongSubBuildingKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace HongKongSubBuildingKeywords {

// Builds the words that Hong Kong addresses use for parts of a building at library load, then
// enters them in the keyword registry one by one. Several words contain others, so code that picks
// between them has to mind which one it tests first.
const UniString g_kusMENPAI = Keyword(u"門牌");
const UniString g_kusYI_WING = Keyword(u"翼");
const UniString g_kusTIANTAI = Keyword(u"天台");
// Starts with 前, which is also a keyword of its own below; testing 前 first would match here and
// leave 座 unread.
const UniString g_kusQIANZUO = Keyword(u"前座");
const UniString g_kusGELOU = Keyword(u"閣樓");
const UniString g_kusJI = Keyword(u"及");
// Ends in 保安部, the next keyword, so a search for the shorter word inside a text also finds it
// here, two characters in.
const UniString g_kusANQUANBAOANBU = Keyword(u"安全保安部");
const UniString g_kusBAOANBU = Keyword(u"保安部");
// Shares 保安 with the word above; only the last character separates room from department.
const UniString g_kusBAONSHI = Keyword(u"保安室");
const UniString g_kusJIN = Keyword(u"近");
const UniString g_kusSHIDUOFANG = Keyword(u"士多房");
const UniString g_kusHUOCANG = Keyword(u"貨倉");
const UniString g_kusDANG = Keyword(u"檔");
const UniString g_kusQIAN = Keyword(u"前");

}  // namespace HongKongSubBuildingKeywords

// A constant added above reaches the registry only if it also gets a line here, since nothing
// links the two lists.
void KeywordRegistry::RegisterHongKongSubBuildingKeywords() {
  using namespace HongKongSubBuildingKeywords;
  RegisterConstant(*this, g_kusMENPAI, "\"MENPAI\" Hanzi, Door Plate or Number", "g_kusMENPAI");
  RegisterConstant(*this, g_kusYI_WING, "\"YI_WING\" Hanzi, Wing", "g_kusYI_WING");
  RegisterConstant(*this, g_kusTIANTAI, "\"TIANTAI\" Hanzi, Roof Top", "g_kusTIANTAI");
  RegisterConstant(*this, g_kusQIANZUO, "\"QIANZUO\" Hanzi, Front block", "g_kusQIANZUO");
  RegisterConstant(*this, g_kusGELOU, "\"GELOU\" Hanzi, Loft Floor", "g_kusGELOU");
  RegisterConstant(*this, g_kusJI, "\"JI\" Hanzi, and", "g_kusJI");
  RegisterConstant(*this, g_kusANQUANBAOANBU, "\"ANQUANBAOANBU\" Hanzi, Security Department", "g_kusANQUANBAOANBU");
  RegisterConstant(*this, g_kusBAOANBU, "\"BAOANBU\" Hanzi, Security Department", "g_kusBAOANBU");
  RegisterConstant(*this, g_kusBAONSHI, "\"BAONSHI\" Hanzi, Security Room", "g_kusBAONSHI");
  RegisterConstant(*this, g_kusJIN, "\"JIN\" Hanzi, near", "g_kusJIN");
  RegisterConstant(*this, g_kusSHIDUOFANG, "\"SHIDUOFANG\" Hanzi, Storage Room", "g_kusSHIDUOFANG");
  RegisterConstant(*this, g_kusHUOCANG, "\"HUOCANG\" Hanzi, Warehouse", "g_kusHUOCANG");
  RegisterConstant(*this, g_kusDANG, "\"DANG\" Hanzi, File", "g_kusDANG");
  RegisterConstant(*this, g_kusQIAN, "\"QIAN\" Hanzi, Front", "g_kusQIAN");
}

}  // namespace QV
