// The keyword constants of HongKongBuildingKeywords and their registration.

#include "cjk/hkg/keywords/HongKongBuildingKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace HongKongBuildingKeywords {

// These definitions carry no extern of their own. A const object at namespace scope would be
// private to this file, and the included header's extern declarations are what give them external
// linkage. A constant defined here but left out of the header could not be linked from elsewhere.
const UniString g_kusHUI = Keyword(u"會");
const UniString g_kusSHA = Keyword(u"廈");
const UniString g_kusZUO = Keyword(u"座");
const UniString g_kusBROADWAY = Keyword(u"百\uF934滙戲院");
// 厦 (U+53A6) is another form of 廈 (U+5EC8) above. They are different code units, so each spelling
// needs its own constant.
const UniString g_kusSHA2 = Keyword(u"厦");
const UniString g_kusTIAN = Keyword(u"天");
// This is also the tail of g_kusTINGCHECHANG (停車場), so text that ends with the longer word ends
// with this one too. Where both are tried, the order decides which is seen first.
const UniString g_kusCHECHANG = Keyword(u"車場");
const UniString g_kusBANDAO = Keyword(u"半島");
// Differs from g_kusBANDAO only in the second character, the simplified 岛 for 島.
const UniString g_kusBANDAO2 = Keyword(u"半岛");
const UniString g_kusWAN = Keyword(u"灣");
// Begins with g_kusTIAN, so a prefix test for 天 also accepts this word.
const UniString g_kusTIANXIA = Keyword(u"天下");
const UniString g_kusPAN = Keyword(u"畔");
const UniString g_kusHAOTING2 = Keyword(u"豪庭");
const UniString g_kusSHU = Keyword(u"墅");
const UniString g_kusLIANSHAN = Keyword(u"漣山");
const UniString g_kusWU = Keyword(u"屋");
const UniString g_kusSHANZHUANG = Keyword(u"山莊");
const UniString g_kusBANSHICHU = Keyword(u"辦事處");
const UniString g_kusXUEXIAO = Keyword(u"學校");
const UniString g_kusBAITANG = Keyword(u"拜堂");
const UniString g_kusJINGSHU = Keyword(u"警署");
const UniString g_kusYOUZHAN = Keyword(u"油站");
const UniString g_kusSUSHE = Keyword(u"宿舍");
const UniString g_kusXIAOXUE = Keyword(u"小學");
const UniString g_kusDAXUE = Keyword(u"大學");
const UniString g_kusZHONGXUE = Keyword(u"中學");
const UniString g_kusHUISUO = Keyword(u"會所");
const UniString g_kusJIUDIAN = Keyword(u"酒店");
const UniString g_kusJULEBU = Keyword(u"俱樂部");
const UniString g_kusZHENLIAOSUO = Keyword(u"診療所");
// Two characters that close longer words, such as 管理處, rather than a full word. Used as an ending
// it accepts whatever stands before them.
const UniString g_kusLICHU = Keyword(u"理處");
// Like g_kusLICHU, a word ending: 運動場 closes with it.
const UniString g_kusDONGCHANG = Keyword(u"動場");
const UniString g_kusSHITING = Keyword(u"食亭");
const UniString g_kusXUAN = Keyword(u"軒");
const UniString g_kusTAI2 = Keyword(u"臺");
const UniString g_kusZHENSUO = Keyword(u"診所");
const UniString g_kusHESHU = Keyword(u"合署");
const UniString g_kusTINGCHECHANG = Keyword(u"停車場");
const UniString g_kusKAIFANGWEIZHI = Keyword(u"開放位置");
// Equal to g_kusWAN followed by g_kusXUAN, so text ending in 灣軒 also satisfies a test for the
// ending 軒 alone.
const UniString g_kusWANXUAN = Keyword(u"灣軒");
const UniString g_kusXIANGGANGCHENG = Keyword(u"香港城");

}  // namespace HongKongBuildingKeywords

// A new constant needs three matching edits: the extern declaration in the header, the definition
// above and a call here. Unlike the word lists, which compare their size with a count, nothing
// here reports a forgotten call; the constant would compile and simply not be registered. At
// present the 41 definitions and the 41 calls pair up one to one, in the same order.
void KeywordRegistry::RegisterHongKongBuildingKeywords() {
  using namespace HongKongBuildingKeywords;
  // The escaped quotes are part of the description, which therefore reads "HUI" Hanzi,
  // association. The final argument is the identifier as text and has to be kept equal to the
  // first by hand.
  RegisterConstant(*this, g_kusHUI, "\"HUI\" Hanzi, association", "g_kusHUI");
  RegisterConstant(*this, g_kusSHA, "\"SHA\" Hanzi, building or mainson", "g_kusSHA");
  RegisterConstant(*this, g_kusZUO, "\"ZUO\" Hanzi, block", "g_kusZUO");
  RegisterConstant(*this, g_kusBROADWAY, "\"BROADWAY\" Hanzi", "g_kusBROADWAY");
  // Shares its description with g_kusSHA apart from the digit, so the 2 is what tells the two
  // spellings apart in the registered texts.
  RegisterConstant(*this, g_kusSHA2, "\"SHA2\" Hanzi, building or mainson", "g_kusSHA2");
  RegisterConstant(*this, g_kusTIAN, "\"TIAN\" Hanzi, roof", "g_kusTIAN");
  RegisterConstant(*this, g_kusCHECHANG, "\"CHECHANG\" Hanzi, Garage", "g_kusCHECHANG");
  RegisterConstant(*this, g_kusBANDAO, "\"BANDAO\" Hanzi, Peninsula", "g_kusBANDAO");
  RegisterConstant(*this, g_kusBANDAO2, "\"BANDAO2\" Hanzi, Peninsula", "g_kusBANDAO2");
  RegisterConstant(*this, g_kusWAN, "\"WAN\" Hanzi, Bay", "g_kusWAN");
  RegisterConstant(*this, g_kusTIANXIA, "\"TIANXIA\" Hanzi, World", "g_kusTIANXIA");
  RegisterConstant(*this, g_kusPAN, "\"PAN\" Hanzi, River", "g_kusPAN");
  RegisterConstant(*this, g_kusHAOTING2, "\"HAOTING2\" Hanzi, The court", "g_kusHAOTING2");
  RegisterConstant(*this, g_kusSHU, "\"SHU\" Hanzi, Villa", "g_kusSHU");
  RegisterConstant(*this, g_kusLIANSHAN, "\"LIANSHAN\" Hanzi, Building name", "g_kusLIANSHAN");
  RegisterConstant(*this, g_kusWU, "\"WU\" Hanzi, House", "g_kusWU");
  // The meaning given in a description is not unique: Villa also stands for g_kusSHU, Clinic and
  // Office are repeated further down. Use the name, not the meaning, to tell entries apart.
  RegisterConstant(*this, g_kusSHANZHUANG, "\"SHANZHUANG\" Hanzi, Villa", "g_kusSHANZHUANG");
  RegisterConstant(*this, g_kusBANSHICHU, "\"BANSHICHU\" Hanzi, Office", "g_kusBANSHICHU");
  RegisterConstant(*this, g_kusXUEXIAO, "\"XUEXIAO\" Hanzi, School", "g_kusXUEXIAO");
  RegisterConstant(*this, g_kusBAITANG, "\"BAITANG\" Hanzi, Chapel", "g_kusBAITANG");
  RegisterConstant(*this, g_kusJINGSHU, "\"JINGSHU\" Hanzi, Police Station", "g_kusJINGSHU");
  RegisterConstant(*this, g_kusYOUZHAN, "\"YOUZHAN\" Hanzi, Filling Station", "g_kusYOUZHAN");
  RegisterConstant(*this, g_kusSUSHE, "\"SUSHE\" Hanzi, Dorm Room", "g_kusSUSHE");
  RegisterConstant(*this, g_kusXIAOXUE, "\"XIAOXUE\" Hanzi, Primary School", "g_kusXIAOXUE");
  RegisterConstant(*this, g_kusDAXUE, "\"DAXUE\" Hanzi, University", "g_kusDAXUE");
  RegisterConstant(*this, g_kusZHONGXUE, "\"ZHONGXUE\" Hanzi, Secondary School", "g_kusZHONGXUE");
  RegisterConstant(*this, g_kusHUISUO, "\"HUISUO\" Hanzi, Clubhouse", "g_kusHUISUO");
  RegisterConstant(*this, g_kusJIUDIAN, "\"JIUDIAN\" Hanzi, Hotel or wineshop", "g_kusJIUDIAN");
  RegisterConstant(*this, g_kusJULEBU, "\"JULEBU\" Hanzi, Club", "g_kusJULEBU");
  RegisterConstant(*this, g_kusZHENLIAOSUO, "\"ZHENLIAOSUO\" Hanzi, Clinic", "g_kusZHENLIAOSUO");
  RegisterConstant(*this, g_kusLICHU, "\"LICHU\" Hanzi, Office", "g_kusLICHU");
  RegisterConstant(*this, g_kusDONGCHANG, "\"DONGCHANG\" Hanzi, Sports Ground", "g_kusDONGCHANG");
  RegisterConstant(*this, g_kusSHITING, "\"SHITING\" Hanzi, Kiosk", "g_kusSHITING");
  RegisterConstant(*this, g_kusXUAN, "\"XUAN\" Hanzi, Heights", "g_kusXUAN");
  RegisterConstant(*this, g_kusTAI2, "\"TAI2\" Hanzi, Station", "g_kusTAI2");
  RegisterConstant(*this, g_kusZHENSUO, "\"ZHENSUO\" Hanzi, Clinic", "g_kusZHENSUO");
  RegisterConstant(*this, g_kusHESHU, "\"HESHU\" Hanzi, Office", "g_kusHESHU");
  RegisterConstant(*this, g_kusTINGCHECHANG, "\"TINGCHECHANG\" Hanzi, Car Park", "g_kusTINGCHECHANG");
  RegisterConstant(*this, g_kusKAIFANGWEIZHI, "\"KAIFANGWEIZHI\" Hanzi, Open Position", "g_kusKAIFANGWEIZHI");
  RegisterConstant(*this, g_kusWANXUAN, "\"WANXUAN\" Hanzi, Bay Hin", "g_kusWANXUAN");
  RegisterConstant(*this, g_kusXIANGGANGCHENG, "\"XIANGGANGCHENG\" Hanzi, Hong Kong City", "g_kusXIANGGANGCHENG");
}

}  // namespace QV
