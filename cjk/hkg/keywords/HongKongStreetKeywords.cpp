// The keyword constants of HongKongStreetKeywords and their registration.

#include "cjk/hkg/keywords/HongKongStreetKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace HongKongStreetKeywords {

// Builds five Hong Kong street words at library load, two of one character and three around 貨櫃,
// and enters them in the keyword registry.
const UniString g_kusJING = Keyword(u"徑");
const UniString g_kusWEI = Keyword(u"圍");
// The three container words nest: 貨櫃 is a prefix of 貨櫃碼, which is a prefix of 貨櫃碼頭. Code that
// wants the full word must try the longest first, or the shorter one matches and leaves 頭 behind.
const UniString g_kusHUOGUIMATOU = Keyword(u"貨櫃碼頭");
const UniString g_kusHUOGUI = Keyword(u"貨櫃");
const UniString g_kusHUOGUIMA = Keyword(u"貨櫃碼");

}  // namespace HongKongStreetKeywords

void KeywordRegistry::RegisterHongKongStreetKeywords() {
  using namespace HongKongStreetKeywords;
  RegisterConstant(*this, g_kusJING, "\"JING\" Hanzi, path", "g_kusJING");
  RegisterConstant(*this, g_kusWEI, "\"WEI\" Hanzi, enclose, surround", "g_kusWEI");
  RegisterConstant(*this, g_kusHUOGUIMATOU, "\"HUOGUIMATOU\" Hanzi, Container terminal (port)", "g_kusHUOGUIMATOU");
  RegisterConstant(*this, g_kusHUOGUI, "\"HUOGUI\" Hanzi, Container", "g_kusHUOGUI");
  RegisterConstant(*this, g_kusHUOGUIMA, "\"HUOGUIMA\" Hanzi, Container terminal (port), wrong written", "g_kusHUOGUIMA");
}

}  // namespace QV
