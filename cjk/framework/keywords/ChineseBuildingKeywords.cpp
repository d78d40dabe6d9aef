// The keyword constants of ChineseBuildingKeywords and their registration.

#include "cjk/framework/keywords/ChineseBuildingKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace ChineseBuildingKeywords {

// Defines the words that mark buildings, units, floors and rooms in Chinese addresses, in
// simplified and some traditional forms, and passes them to the keyword registry. The constants
// are built at load in the order written here, and the registration method then reads them, so it
// must not run from a static initialiser that may come earlier. The header's extern declarations
// give these const objects external linkage; without that include each would be private to this
// source. A new keyword needs a declaration, a definition and a registration.
const UniString g_kusHAOLOU = Keyword(u"号楼");
const UniString g_kusDANYUAN = Keyword(u"单元");
const UniString g_kusSHINEI = Keyword(u"室内");
// Also the second character of 号楼, as 号 is the first: text that holds g_kusHAOLOU therefore holds
// both single-character words too, and a search for the short ones also hits inside the long one.
const UniString g_kusLOU = Keyword(u"楼");
const UniString g_kusHAO = Keyword(u"号");
const UniString g_kusZUO = Keyword(u"座");
const UniString g_kusHU = Keyword(u"户");
const UniString g_kusMEN = Keyword(u"门");
const UniString g_kusZONG = Keyword(u"中");
const UniString g_kusCHUANG = Keyword(u"幢");
const UniString g_kusQU = Keyword(u"区");
// The text is 首 here, while the g_kusSHOU of AnnotationKeywords is 收; the namespace decides which
// one a reader gets.
const UniString g_kusSHOU = Keyword(u"首");
const UniString g_kusCENG = Keyword(u"层");
// The third of the ten heavenly stems, which serve as ordinals much like A, B, C; hence the gloss
// "Third" at its registration.
const UniString g_kusBING = Keyword(u"丙");
const UniString g_kusLIU = Keyword(u"六");
const UniString g_kusPAI = Keyword(u"排");
const UniString g_kusDONG = Keyword(u"栋");
const UniString g_kusSHI = Keyword(u"室");
// Made of the characters of g_kusZONG and g_kusXIANG, both of which are also keywords by
// themselves.
const UniString g_kusZONGXIANG = Keyword(u"中巷");
const UniString g_kusNONG = Keyword(u"弄");
const UniString g_kusTI = Keyword(u"梯");
const UniString g_kusZU = Keyword(u"组");
const UniString g_kusYI = Keyword(u"以");
const UniString g_kusFANG = Keyword(u"房");
const UniString g_kusXIANG = Keyword(u"巷");
const UniString g_kusHAOYUAN = Keyword(u"号院");
const UniString g_kusLI = Keyword(u"里");
const UniString g_kusQI = Keyword(u"期");
const UniString g_kusTING = Keyword(u"厅");
const UniString g_kusYE = Keyword(u"业");
const UniString g_kusDI = Keyword(u"第");
// Traditional form of 号. The two are different code points, so a plain comparison with g_kusHAO
// fails and the form needs its own constant. The next two lines do the same for 层 and 楼.
const UniString g_kusHAO2 = Keyword(u"號");
const UniString g_kusCENG2 = Keyword(u"層");
const UniString g_kusLOU2 = Keyword(u"樓");
const UniString g_kusPU = Keyword(u"舖");
const UniString g_kusZILAU = Keyword(u"字樓");
// The fullwidth solidus U+FF0F, not the ASCII slash U+002F; the two do not compare equal.
const UniString g_kusFW_SLASH = Keyword(u"／");
// Written with the hand radical, whereas g_kusLOU2 has the wood radical. They look alike in many
// fonts but are separate characters, so check the code point when editing either.
const UniString g_kusLOU3 = Keyword(u"摟");
const UniString g_kusDIXIA = Keyword(u"地下");
const UniString g_kusSUSHE = Keyword(u"宿舍");
const UniString g_kusWEIHUI = Keyword(u"委会");
const UniString g_kusYUAN = Keyword(u"园");
// Mixes simplified 号 with traditional 樓, so it equals neither 号楼 nor the fully traditional 號樓.
const UniString g_kusHAOLOU2 = Keyword(u"号樓");

}  // namespace ChineseBuildingKeywords

// The using directive stays inside the function because names such as g_kusHAO and g_kusLI also
// exist in ChineseStreetKeywords; with both namespaces opened in one scope, an unqualified use
// would be ambiguous. The identifier is passed as a separate string literal, so renaming a
// constant means changing that literal by hand.
void KeywordRegistry::RegisterChineseBuildingKeywords() {
  using namespace ChineseBuildingKeywords;
  RegisterConstant(*this, g_kusHAOLOU, "\"HAOLOU\" Hanzi, Building No.", "g_kusHAOLOU");
  RegisterConstant(*this, g_kusDANYUAN, "\"DANYUAN\" Hanzi, Unit", "g_kusDANYUAN");
  RegisterConstant(*this, g_kusSHINEI, "\"SHINEI\" Hanzi, Indoor", "g_kusSHINEI");
  RegisterConstant(*this, g_kusLOU, "\"LOU\" Hanzi, Floor", "g_kusLOU");
  RegisterConstant(*this, g_kusHAO, "\"HAO\" Hanzi, Number", "g_kusHAO");
  RegisterConstant(*this, g_kusZUO, "\"ZUO\" Hanzi, Block", "g_kusZUO");
  RegisterConstant(*this, g_kusHU, "\"HU\" Hanzi, Door or Household", "g_kusHU");
  RegisterConstant(*this, g_kusMEN, "\"MEN\" Hanzi, Door", "g_kusMEN");
  RegisterConstant(*this, g_kusZONG, "\"ZONG\" Hanzi, In", "g_kusZONG");
  RegisterConstant(*this, g_kusCHUANG, "\"CHUANG\" Hanzi, Buildings or Blocks", "g_kusCHUANG");
  RegisterConstant(*this, g_kusQU, "\"QU\" Hanzi, Zone", "g_kusQU");
  RegisterConstant(*this, g_kusSHOU, "\"SHOU\" Hanzi, First", "g_kusSHOU");
  RegisterConstant(*this, g_kusCENG, "\"CENG\" Hanzi, Level", "g_kusCENG");
  RegisterConstant(*this, g_kusBING, "\"BING\" Hanzi, Third", "g_kusBING");
  RegisterConstant(*this, g_kusLIU, "\"LIU\" Hanzi, Sixt", "g_kusLIU");
  RegisterConstant(*this, g_kusPAI, "\"PAI\" Hanzi, Row or Line", "g_kusPAI");
  RegisterConstant(*this, g_kusDONG, "\"DONG\" Hanzi, Building", "g_kusDONG");
  RegisterConstant(*this, g_kusSHI, "\"SHI\" Hanzi, Room", "g_kusSHI");
  RegisterConstant(*this, g_kusZONGXIANG, "\"ZONGXIANG\" Hanzi, In Lane", "g_kusZONGXIANG");
  RegisterConstant(*this, g_kusNONG, "\"NONG\" Hanzi, Lane", "g_kusNONG");
  RegisterConstant(*this, g_kusTI, "\"TI\" Hanzi, Stairs", "g_kusTI");
  RegisterConstant(*this, g_kusZU, "\"ZU\" Hanzi, Group", "g_kusZU");
  RegisterConstant(*this, g_kusYI, "\"YI\" Hazi, To or With", "g_kusYI");
  RegisterConstant(*this, g_kusFANG, "\"FANG\" Hanzi, House", "g_kusFANG");
  RegisterConstant(*this, g_kusXIANG, "\"XIANG\" Hanzi, Lane", "g_kusXIANG");
  RegisterConstant(*this, g_kusHAOYUAN, "\"HAOYUAN\" Hanzi, Hospital No. or Court No.",
                   "g_kusHAOYUAN");
  RegisterConstant(*this, g_kusLI, "\"LI\" Hanzi, Inside", "g_kusLI");
  RegisterConstant(*this, g_kusQI, "\"QI\" Hanzi, Period", "g_kusQI");
  RegisterConstant(*this, g_kusTING, "\"TING\" Hanzi, Hall", "g_kusTING");
  RegisterConstant(*this, g_kusYE, "\"YE\" Hanzi, Industry", "g_kusYE");
  RegisterConstant(*this, g_kusDI, "\"DI\" Hanzi, TO number prefix", "g_kusDI");
  RegisterConstant(*this, g_kusHAO2, "\"HAO2\" Hanzi, Number", "g_kusHAO2");
  RegisterConstant(*this, g_kusCENG2, "\"CENG2\" Hanzi, Layer", "g_kusCENG2");
  RegisterConstant(*this, g_kusLOU2, "\"LOU2\" Cantonese, Floor", "g_kusLOU2");
  RegisterConstant(*this, g_kusPU, "\"PU\" Cantonese, Store", "g_kusPU");
  RegisterConstant(*this, g_kusZILAU, "\"ZILAU\" Cantonese, Floor", "g_kusZILAU");
  RegisterConstant(*this, g_kusFW_SLASH, "\"FW_SLASH\" Hanzi, fullwidth '/'", "g_kusFW_SLASH");
  RegisterConstant(*this, g_kusLOU3, "\"LOU3\" Hanzi. House or floor", "g_kusLOU3");
  RegisterConstant(*this, g_kusDIXIA, "\"DIXIA\" Hanzi, underground", "g_kusDIXIA");
  RegisterConstant(*this, g_kusSUSHE, "\"SUSHE\" Hanzi, dorm room", "g_kusSUSHE");
  RegisterConstant(*this, g_kusWEIHUI, "\"WEIHUI\" Hanzi, Authority", "g_kusWEIHUI");
  RegisterConstant(*this, g_kusYUAN, "\"YUAN\" Hanzi, Park or Garden ", "g_kusYUAN");
  RegisterConstant(*this, g_kusHAOLOU2, "\"HAOLOU2\" Hanzi, Building No.", "g_kusHAOLOU2");
}

}  // namespace QV
