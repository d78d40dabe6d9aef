// The keyword constants of ChineseBuildingNameKeywords and their registration.

#include "cjk/chn/keywords/ChineseBuildingNameKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace ChineseBuildingNameKeywords {

// Holds single words found in Chinese building names and enters each of them in the keyword
// registry under a readable label. The strings are built at load time, and the registration
// function then passes them one by one, in the same order as they are defined. Several words
// appear in both simplified and traditional form as separate constants, because the two forms are
// different code points. A number at the end of a name only keeps names apart: it may mark a
// variant of the same character or a different word with the same sound.
const UniString g_kusYUAN = Keyword(u"园");
const UniString g_kusXIAOQU = Keyword(u"小区");
// This is the character 邨; the more common 村 is g_kusCUN2. Code that should accept both spellings
// has to name both constants.
const UniString g_kusCUN = Keyword(u"邨");
// 苑 is a different word from 园 (g_kusYUAN), not a variant of it. The traditional form of 园 is
// g_kusYUAN4.
const UniString g_kusYUAN2 = Keyword(u"苑");
const UniString g_kusZUO = Keyword(u"座");
const UniString g_kusQI = Keyword(u"期");
const UniString g_kusHAOTING = Keyword(u"豪庭");
const UniString g_kusZU = Keyword(u"组");
// Ends with the two characters of g_kusWEIHUI. Where both are offered as alternatives at the end
// of a name, the longer one should be tried first.
const UniString g_kusJUWEIHUI = Keyword(u"居委会");
const UniString g_kusWEIHUI = Keyword(u"委会");
const UniString g_kusCHENG = Keyword(u"城");
const UniString g_kusLOU = Keyword(u"楼");
const UniString g_kusGONG = Keyword(u"公");
// Ends in 村, the character of g_kusCUN2, and not in the 邨 of g_kusCUN.
const UniString g_kusXINCUN = Keyword(u"新村");
const UniString g_kusZHONGXIN = Keyword(u"中心");
const UniString g_kusQU = Keyword(u"区");
const UniString g_kusZHONGDUAN = Keyword(u"中段");
const UniString g_kusBING = Keyword(u"丙");
const UniString g_kusTAI = Keyword(u"台");
const UniString g_kusGE = Keyword(u"阁");
const UniString g_kusYI = Keyword(u"以");
const UniString g_kusHAO = Keyword(u"号");
// 局 is an office, while g_kusJU2 is 居, a home. The two share a sound but are not interchangeable
// forms.
const UniString g_kusJU = Keyword(u"局");
const UniString g_kusYIYUAN = Keyword(u"医院");
const UniString g_kusCHAYUAN = Keyword(u"察院");
const UniString g_kusYOUXIAN = Keyword(u"有限");
const UniString g_kusGONGSI = Keyword(u"公司");
const UniString g_kusSHICHANG = Keyword(u"市场");
const UniString g_kusYUAN3 = Keyword(u"院");
const UniString g_kusYISHUGUAN = Keyword(u"艺术馆");
const UniString g_kusGUANGCHANG = Keyword(u"广场");
const UniString g_kusZUOLINYOULI = Keyword(u"左邻右里");
const UniString g_kusSOENGCOENG = Keyword(u"商場");
// Written as an escape because U+F94C is a compatibility ideograph that looks like 樓 (U+6A13) but
// compares unequal to it. Unicode normalisation turns it into U+6A13, so a literal character could
// silently become a duplicate of g_kusLOU2 when the source is edited. Text that has already been
// normalised no longer contains this form.
const UniString g_kusLOU3 = Keyword(u"\uF94C");
const UniString g_kusYUAN4 = Keyword(u"園");
// Another compatibility ideograph, kept as an escape for the same reason as g_kusLOU3.
// Normalisation maps U+F982 to the ordinary character 廬, which has no constant of its own here.
const UniString g_kusLU = Keyword(u"\uF982");
const UniString g_kusCUN2 = Keyword(u"村");
// The traditional form of g_kusLOU. Together with g_kusLOU3 this gives three distinct strings for
// one word: 楼, 樓 and U+F94C.
const UniString g_kusLOU2 = Keyword(u"樓");
const UniString g_kusGE2 = Keyword(u"閣");
const UniString g_kusQU2 = Keyword(u"區");
const UniString g_kusJU2 = Keyword(u"居");
// Here the unnumbered name holds the traditional form 廈 and g_kusSHA2 the simplified 厦, the
// reverse of pairs such as g_kusGE and g_kusGE2. The number therefore does not tell which script a
// constant is in.
const UniString g_kusSHA = Keyword(u"廈");
const UniString g_kusSHA2 = Keyword(u"厦");
const UniString g_kusSHICHU = Keyword(u"事处");
const UniString g_kusGUANGCHANG2 = Keyword(u"廣場");

}  // namespace ChineseBuildingNameKeywords

// Each constant needs its own call, because there is no array to walk and no count to check. A
// constant defined above but left out here would still compile without being entered by this
// function. The last argument is the identifier as text, so it must be kept in step with a rename.
void KeywordRegistry::RegisterChineseBuildingNameKeywords() {
  using namespace ChineseBuildingNameKeywords;
  RegisterConstant(*this, g_kusYUAN, "\"YUAN\" Hanzi, Park or Garden", "g_kusYUAN");
  RegisterConstant(*this, g_kusXIAOQU, "\"XIAOQU\" Hanzi, Small area", "g_kusXIAOQU");
  RegisterConstant(*this, g_kusCUN, "\"CUN\" Hanzi, Village", "g_kusCUN");
  RegisterConstant(*this, g_kusYUAN2, "\"YUAN2\" Hanzi, Garden", "g_kusYUAN2");
  RegisterConstant(*this, g_kusZUO, "\"ZUO\" Hanzi, Base", "g_kusZUO");
  RegisterConstant(*this, g_kusQI, "\"QI\" Hanzi, Period", "g_kusQI");
  RegisterConstant(*this, g_kusHAOTING, "\"HAOTING\" Hanzi, Appartments or Heights", "g_kusHAOTING");
  RegisterConstant(*this, g_kusZU, "\"ZU\" Hanzi, Group", "g_kusZU");
  RegisterConstant(*this, g_kusJUWEIHUI, "\"JUWEIHUI\" Hanzi, Neighborhood Committee", "g_kusJUWEIHUI");
  RegisterConstant(*this, g_kusWEIHUI, "\"WEIHUI\" Hanzi, Authority", "g_kusWEIHUI");
  RegisterConstant(*this, g_kusCHENG, "\"CHENG\" Hanzi, town", "g_kusCHENG");
  RegisterConstant(*this, g_kusLOU, "\"LOU\" Hanzi, Building", "g_kusLOU");
  RegisterConstant(*this, g_kusGONG, "\"GONG\" Hanzi, Public", "g_kusGONG");
  RegisterConstant(*this, g_kusXINCUN, "\"XINCUN\" Hanzi, New Village", "g_kusXINCUN");
  RegisterConstant(*this, g_kusZHONGXIN, "\"ZHONGXIN\" Hanzi, Center", "g_kusZHONGXIN");
  RegisterConstant(*this, g_kusQU, "\"QU\" Hanzi, District", "g_kusQU");
  RegisterConstant(*this, g_kusZHONGDUAN, "\"ZHONGDUAN\" Hanzi, Middle Section", "g_kusZHONGDUAN");
  RegisterConstant(*this, g_kusBING, "\"BING\" Hanzi, Third", "g_kusBING");
  RegisterConstant(*this, g_kusTAI, "\"TAI\" Hanzi, Station", "g_kusTAI");
  RegisterConstant(*this, g_kusGE, "\"GE\" Hanzi, Pavillion or Court", "g_kusGE");
  RegisterConstant(*this, g_kusYI, "\"YI\" Hazi, To or With", "g_kusYI");
  RegisterConstant(*this, g_kusHAO, "\"HAO\" Hanzi, Number", "g_kusHAO");
  RegisterConstant(*this, g_kusJU, "\"JU\" Hanzi, Bureau or Office", "g_kusJU");
  RegisterConstant(*this, g_kusYIYUAN, "\"YIYUAN\" Hanzi, Hospital", "g_kusYIYUAN");
  RegisterConstant(*this, g_kusCHAYUAN, "\"CHAYUAN\" Hanzi, Procuratorate", "g_kusCHAYUAN");
  RegisterConstant(*this, g_kusYOUXIAN, "\"YOUXIAN\" Hanzi, Limited", "g_kusYOUXIAN");
  RegisterConstant(*this, g_kusGONGSI, "\"GONGSI\" Hanzi, Company", "g_kusGONGSI");
  RegisterConstant(*this, g_kusSHICHANG, "\"SHICHANG\" Hanzi, Market", "g_kusSHICHANG");
  RegisterConstant(*this, g_kusYUAN3, "\"YUAN3\" Hanzi, Court", "g_kusYUAN3");
  RegisterConstant(*this, g_kusYISHUGUAN, "\"YISHUGUAN\" Hanzi, Museum of Art", "g_kusYISHUGUAN");
  RegisterConstant(*this, g_kusGUANGCHANG, "\"GUANGCHANG\" Hanzi, Plaza", "g_kusGUANGCHANG");
  RegisterConstant(*this, g_kusZUOLINYOULI, "\"ZUOLINYOULI\" Hanzi, Neighbors", "g_kusZUOLINYOULI");
  RegisterConstant(*this, g_kusSOENGCOENG, "\"SOENGCOENG\" Cantonese, Shopping Mall", "g_kusSOENGCOENG");
  RegisterConstant(*this, g_kusLOU3, "\"LOU3\" Hanzi, floor", "g_kusLOU3");
  RegisterConstant(*this, g_kusYUAN4, "\"YUAN4\" Hanzi, garden", "g_kusYUAN4");
  RegisterConstant(*this, g_kusLU, "\"LU\" Hanzi, cottage or hutt", "g_kusLU");
  RegisterConstant(*this, g_kusCUN2, "\"CUN2\" Hanzi, Village", "g_kusCUN2");
  RegisterConstant(*this, g_kusLOU2, "\"LOU2\" Hanzi, Floor or House", "g_kusLOU2");
  RegisterConstant(*this, g_kusGE2, "\"GE2\" Hanzi, Pavillion or Court", "g_kusGE2");
  RegisterConstant(*this, g_kusQU2, "\"QU2\" Hanzi, Area or section", "g_kusQU2");
  RegisterConstant(*this, g_kusJU2, "\"JU2\" Hanzi, Home", "g_kusJU2");
  RegisterConstant(*this, g_kusSHA, "\"SHA\" Hanzi, building or mainson", "g_kusSHA");
  RegisterConstant(*this, g_kusSHA2, "\"SHA2\" Hanzi, building or mainson", "g_kusSHA2");
  RegisterConstant(*this, g_kusSHICHU, "\"SHICHU\" Hanzi, Office", "g_kusSHICHU");
  RegisterConstant(*this, g_kusGUANGCHANG2, "\"GUANGCHANG2\" Hanzi, Plaza", "g_kusGUANGCHANG2");
}

}  // namespace QV
