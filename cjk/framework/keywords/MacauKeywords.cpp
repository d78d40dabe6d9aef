// The keyword constants of MacauKeywords and their registration.

#include "cjk/framework/keywords/MacauKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace MacauKeywords {

// The traditional spelling; g_kusAOMEN holds the simplified one. They share 澳 and differ in the
// second character, 門 against 门, so neither text matches the other.
const UniString g_kusMACAU = Keyword(u"澳門");
const UniString g_kusTAIPA = Keyword(u"氹仔");
// 路氹城 shares 路 with 路環 and 氹 with 氹仔, so one matching character does not decide between these
// places.
const UniString g_kusCOTAICITY = Keyword(u"路氹城");
const UniString g_kusCOLOANE = Keyword(u"路環");
const UniString g_kusAOMEN = Keyword(u"澳门");
const UniString g_kusDONGBEI = Keyword(u"東北");
// 黑沙环 is a prefix of this text. A search that tries the shorter word first stops after three
// characters and leaves 马 behind, so the longer one has to be tried first. Here and in the next
// pair the digit 2 marks the traditional form.
const UniString g_kusHEISHAHUANMA = Keyword(u"黑沙环马");
const UniString g_kusHEISHAHUANMA2 = Keyword(u"黑沙環馬");
const UniString g_kusHEISHAHUAN = Keyword(u"黑沙环");
const UniString g_kusHEISHAHUAN2 = Keyword(u"黑沙環");

}  // namespace MacauKeywords

void KeywordRegistry::RegisterMacauKeywords() {
  using namespace MacauKeywords;
  // Name and description go through a Latin-1 conversion, so these literals must stay within that
  // range; the Hanzi text itself comes from the constant.
  RegisterConstant(*this, g_kusMACAU, "\"MACAU\" Hanzi", "g_kusMACAU");
  RegisterConstant(*this, g_kusTAIPA, "\"TAIPA\" Hanzi", "g_kusTAIPA");
  RegisterConstant(*this, g_kusCOTAICITY, "\"COTAICITY\" Hanzi", "g_kusCOTAICITY");
  RegisterConstant(*this, g_kusCOLOANE, "\"COLOANE\" Hanzi", "g_kusCOLOANE");
  RegisterConstant(*this, g_kusAOMEN, "\"AOMEN\" Hanzi, Pinyin for Macau", "g_kusAOMEN");
  RegisterConstant(*this, g_kusDONGBEI, "\"DONGBEI\" Hanzi, Part of a street in Taipa",
                   "g_kusDONGBEI");
  RegisterConstant(*this, g_kusHEISHAHUANMA, "\"HEISHAHUANMA\" Hanzi,  Areia Preta",
                   "g_kusHEISHAHUANMA");
  RegisterConstant(*this, g_kusHEISHAHUANMA2, "\"HEISHAHUANMA2\" Hanzi,  Areia Preta",
                   "g_kusHEISHAHUANMA2");
  RegisterConstant(*this, g_kusHEISHAHUAN, "\"HEISHAHUAN\" Hanzi, Area Preta", "g_kusHEISHAHUAN");
  RegisterConstant(*this, g_kusHEISHAHUAN2, "\"HEISHAHUAN2\" Hanzi, Areia Preta",
                   "g_kusHEISHAHUAN2");
}

}  // namespace QV
