// The keyword constants of MacauBuildingKeywords and their registration.

#include "cjk/mac/keywords/MacauBuildingKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace MacauBuildingKeywords {

const UniString g_kusDONG = Keyword(u"\u68DF");
const UniString g_kusHUI = Keyword(u"\u6703");
const UniString g_kusSHA = Keyword(u"\u5EC8");
const UniString g_kusZUO = Keyword(u"\u5EA7");
const UniString g_kusBROADWAY = Keyword(u"\u767E\uF934\u6ED9\u6232\u9662");
const UniString g_kusSHA2 = Keyword(u"\u53A6");
const UniString g_kusDIXIAPU = Keyword(u"\u5730\u4E0B\u94FA");
const UniString g_kusDIKU = Keyword(u"\u5730\u5EAB");
const UniString g_kusSHANZHUANG = Keyword(u"\u5C71\u838A");

}  // namespace MacauBuildingKeywords

void KeywordRegistry::RegisterMacauBuildingKeywords() {
  using namespace MacauBuildingKeywords;
  RegisterConstant(*this, g_kusDONG, "\"DONG\" Hanzi, Building", "g_kusDONG");
  RegisterConstant(*this, g_kusHUI, "\"HUI\" Hanzi, association", "g_kusHUI");
  RegisterConstant(*this, g_kusSHA, "\"SHA\" Hanzi, building or mainson", "g_kusSHA");
  RegisterConstant(*this, g_kusZUO, "\"ZUO\" Hanzi, block", "g_kusZUO");
  RegisterConstant(*this, g_kusBROADWAY, "\"BROADWAY\" Hanzi", "g_kusBROADWAY");
  RegisterConstant(*this, g_kusSHA2, "\"SHA2\" Hanzi, building or mainson", "g_kusSHA2");
  RegisterConstant(*this, g_kusDIXIAPU, "\"DIXIAPU\" Hanzi, Underground shop", "g_kusDIXIAPU");
  RegisterConstant(*this, g_kusDIKU, "\"DIKU\" Hanzi, Basement", "g_kusDIKU");
  RegisterConstant(*this, g_kusSHANZHUANG, "\"SHANZHUANG\" Hanzi, Villa", "g_kusSHANZHUANG");
}

}  // namespace QV
