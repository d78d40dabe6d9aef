// The keyword constants of TaiwanStreetKeywords and their registration.

#include "cjk/twn/keywords/TaiwanStreetKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace TaiwanStreetKeywords {

// Holds the street vocabulary and enters it in the registry: road and lane words, directions,
// place words and a few whole street names. The definitions come first and
// RegisterTaiwanStreetKeywords repeats them in the same order, one call for each of the 52
// constants. Some texts occur under two names, so a constant is identified by its name and not by
// its characters. Several names also exist in the sibling keyword namespaces with other values, so
// code that uses more than one namespace should qualify them.
const UniString g_kusDUAN = Keyword(u"段");
const UniString g_kusLU = Keyword(u"路");
// 道, a road; the constant of this name in TaiwanLocalityKeywords is 島, an island.
const UniString g_kusDAO = Keyword(u"道");
// Simplified spelling. The Traditional 碼頭 occurs only inside g_kusHAOMATOU, so this constant does
// not match it.
const UniString g_kusMATOU = Keyword(u"码头");
const UniString g_kusLI = Keyword(u"里");
const UniString g_kusSHAN = Keyword(u"山");
const UniString g_kusJIE = Keyword(u"街");
const UniString g_kusCUO = Keyword(u"厝");
// Starts with g_kusDAO and ends with g_kusKOU. A rule that offers the short words too has to
// consider that 道 alone also fits the start of this text.
const UniString g_kusDAOJIAOKOU = Keyword(u"道交口");
const UniString g_kusKOU = Keyword(u"口");
const UniString g_kusWANG = Keyword(u"王");
const UniString g_kusHU = Keyword(u"胡");
const UniString g_kusTIAO = Keyword(u"条");
const UniString g_kusBEI = Keyword(u"北");
const UniString g_kusNAN = Keyword(u"南");
const UniString g_kusXI = Keyword(u"西");
const UniString g_kusCUN = Keyword(u"村");
const UniString g_kusFENGJING = Keyword(u"风景");
const UniString g_kusDIANLU = Keyword(u"电路");
const UniString g_kusYUAN = Keyword(u"园");
const UniString g_kusHAO = Keyword(u"号");
// Ends in g_kusJIE but starts with 大, so the two words do not compete at the same position.
const UniString g_kusDAJIE = Keyword(u"大街");
// Starts with g_kusHU: taking 胡 alone from "胡同" leaves 同 over.
const UniString g_kusHUTONG = Keyword(u"胡同");
const UniString g_kusQU = Keyword(u"区");
const UniString g_kusXIANG = Keyword(u"巷");
const UniString g_kusYU = Keyword(u"峪");
const UniString g_kusZU = Keyword(u"组");
const UniString g_kusQIAO = Keyword(u"桥");
const UniString g_kusZHANGGUO = Keyword(u"张郭");
const UniString g_kusZHUANG = Keyword(u"庄");
// Starts with g_kusXIANG: taking 巷 alone from "巷子" leaves 子 over.
const UniString g_kusXIANGZI = Keyword(u"巷子");
const UniString g_kusTUN = Keyword(u"屯");
const UniString g_kusLAO = Keyword(u"老");
const UniString g_kusDI = Keyword(u"第");
const UniString g_kusJIXIAO = Keyword(u"技校");
const UniString g_kusDISHUI_JU = Keyword(u"地税局");
const UniString g_kusJIASHU_LOU = Keyword(u"家属楼");
// Ends in the Simplified 号, so it does not cover a text written with 號.
const UniString g_kusXINHAO = Keyword(u"新号");
// The same character as g_kusLU, since 路 is written alike in both scripts. 街, 段 and 巷 are repeated
// in the same way below, so the 52 constants hold 48 different texts. Changing one of a pair does
// not change the other.
const UniString g_kusLUTrad = Keyword(u"路");
const UniString g_kusJIETrad = Keyword(u"街");
// Contains g_kusDAO as its second character; there is no separate Simplified constant, as both
// scripts write 大道 alike.
const UniString g_kusDADAOTrad = Keyword(u"大道");
const UniString g_kusDUANTrad = Keyword(u"段");
// Holds 巷, the same text as g_kusXIANG, and not the county word 縣 that TaiwanLocalityKeywords
// keeps under this name.
const UniString g_kusXIANTrad = Keyword(u"巷");
const UniString g_kusNONGTrad = Keyword(u"弄");
// Holds 之, the joining word in a number such as "5之2". TaiwanHouseNumberKeywords uses this name
// for 至.
const UniString g_kusZHITrad = Keyword(u"之");
const UniString g_kusFUTrad = Keyword(u"附");
const UniString g_kusLIENTrad = Keyword(u"臨");
// Unlike the 路 pair, this differs from its Simplified partner g_kusQIAO, 桥, so a rule that should
// read both spellings needs both constants.
const UniString g_kusQIAOTrad = Keyword(u"橋");
// Three characters, 號 and 碼頭, kept as one word. Matching 號 alone would take it for a number word
// and leave 碼頭 over.
const UniString g_kusHAOMATOU = Keyword(u"號碼頭");
// This and the next two are whole names, not street-type words, so they carry no road or lane
// character to recognise them by.
const UniString g_kusMIZHAN = Keyword(u"米棧");
const UniString g_kusYUEMEI = Keyword(u"月眉");
const UniString g_kusBAISAN = Keyword(u"百三");

}  // namespace TaiwanStreetKeywords

// Each call gives the constant, a readable description and the constant's name as text. The text
// is not tied to the identifier by the compiler, so renaming a constant means editing its string
// by hand.
void KeywordRegistry::RegisterTaiwanStreetKeywords() {
  using namespace TaiwanStreetKeywords;
  RegisterConstant(*this, g_kusDUAN,
                   "\"DUAN\" Hanzi, section", "g_kusDUAN");
  RegisterConstant(*this, g_kusLU,
                   "\"LU\" Hanzi, Road", "g_kusLU");
  RegisterConstant(*this, g_kusDAO,
                   "\"DAO\" Hanzi, Road", "g_kusDAO");
  RegisterConstant(*this, g_kusMATOU,
                   "\"MATOU\" Hanzi, Pier", "g_kusMATOU");
  RegisterConstant(*this, g_kusLI,
                   "\"LI\" Hanzi, In", "g_kusLI");
  RegisterConstant(*this, g_kusSHAN,
                   "\"SHAN\" Hanzi, Hill", "g_kusSHAN");
  RegisterConstant(*this, g_kusJIE,
                   "\"JIE\" Hanzi, Street", "g_kusJIE");
  RegisterConstant(*this, g_kusCUO,
                   "\"CUO\" Hanzi, House", "g_kusCUO");
  RegisterConstant(*this, g_kusDAOJIAOKOU,
                   "\"DAOJIAOKOU\" Hanzi,Road junction", "g_kusDAOJIAOKOU");
  RegisterConstant(*this, g_kusKOU,
                   "\"KOU\" Hanzi, Mouth", "g_kusKOU");
  RegisterConstant(*this, g_kusWANG,
                   "\"WANG\" Hanzi, King", "g_kusWANG");
  RegisterConstant(*this, g_kusHU,
                   "\"HU\" Hanzi, Hu", "g_kusHU");
  RegisterConstant(*this, g_kusTIAO,
                   "\"TIAO\" Hanzi, Article", "g_kusTIAO");
  RegisterConstant(*this, g_kusBEI,
                   "\"BEI\" Hanzi, North", "g_kusBEI");
  RegisterConstant(*this, g_kusNAN,
                   "\"NAN\" Hanzi, South", "g_kusNAN");
  RegisterConstant(*this, g_kusXI,
                   "\"XI \" Hanzi, Western", "g_kusXI ");
  RegisterConstant(*this, g_kusCUN,
                   "\"CUN\", Hanzi, Village", "g_kusCUN");
  RegisterConstant(*this, g_kusFENGJING,
                   "\"FENGJING\" Hanzi, Landscape", "g_kusFENGJING");
  RegisterConstant(*this, g_kusDIANLU,
                   "\"DIANLU\" Hanzi, Circuit", "g_kusDIANLU");
  RegisterConstant(*this, g_kusYUAN,
                   "\"YUAN\" Hanzi, Park or Garden", "g_kusYUAN");
  RegisterConstant(*this, g_kusHAO,
                   "\"HAO\" Hanzi, Number", "g_kusHAO");
  RegisterConstant(*this, g_kusDAJIE,
                   "\"DAJIE\" Hanzi, Avenue", "g_kusDAJIE");
  RegisterConstant(*this, g_kusHUTONG,
                   "\"HUTONG\" Hanzi, Alley", "g_kusHUTONG");
  RegisterConstant(*this, g_kusQU,
                   "\"QU\", district or area", "g_kusQU");
  RegisterConstant(*this, g_kusXIANG,
                   "\"XIANG\" Hanzi, Lane", "g_kusXIANG");
  RegisterConstant(*this, g_kusYU,
                   "\"YU\" Hanzi, Valley", "g_kusYU");
  RegisterConstant(*this, g_kusZU,
                   "\"ZU\" Hanzi, Group", "g_kusZU");
  RegisterConstant(*this, g_kusQIAO,
                   "\"QIAO\" Hanzi, Bridge", "g_kusQIAO");
  RegisterConstant(*this, g_kusZHANGGUO,
                   "\"ZHANGGUO\" Hanzi", "g_kusZHANGGUO");
  RegisterConstant(*this, g_kusZHUANG,
                   "\"ZHUANG\" Hanzi, Village", "g_kusZHUANG");
  RegisterConstant(*this, g_kusXIANGZI,
                   "\"XIANGZI\" Hanzi, Alley", "g_kusXIANGZI");
  RegisterConstant(*this, g_kusTUN,
                   "\"TUN\" Hanzi, Village", "g_kusTUN");
  RegisterConstant(*this, g_kusLAO,
                   "\"LAO\" Hanzi, Old", "g_kusLAO");
  RegisterConstant(*this, g_kusDI,
                   "\"DI\" Hanzi, Section", "g_kusDI");
  RegisterConstant(*this, g_kusJIXIAO,
                   "\"JIXIAO\" Hanzi, Technical School", "g_kusJIXIAO");
  RegisterConstant(*this, g_kusDISHUI_JU,
                   "\"DISHUI_JU\" Hanzi, Local Taxation Bureau", "g_kusDISHUI_JU");
  RegisterConstant(*this, g_kusJIASHU_LOU,
                   "\"JIASHU_LOU\" Hanzi, Family Member Floor", "g_kusJIASHU_LOU");
  RegisterConstant(*this, g_kusXINHAO,
                   "\"XINHAO\" Hanzi, New Number", "g_kusXINHAO");
  // Passes 路 a second time, after g_kusLU; only the description and name differ. The calls for 街,
  // 段 and 巷 below repeat earlier texts in the same way.
  RegisterConstant(*this, g_kusLUTrad,
                   "\"LUTrad\" Road", "g_kusLUTrad");
  RegisterConstant(*this, g_kusJIETrad,
                   "\"JIETrad\" Street", "g_kusJIETrad");
  RegisterConstant(*this, g_kusDADAOTrad,
                   "\"DADAOTrad\" Boulevard", "g_kusDADAOTrad");
  RegisterConstant(*this, g_kusDUANTrad,
                   "\"DUANTrad\" Section", "g_kusDUANTrad");
  RegisterConstant(*this, g_kusXIANTrad,
                   "\"XIANTrad\" Lane", "g_kusXIANTrad");
  RegisterConstant(*this, g_kusNONGTrad,
                   "\"NONGTrad\" Alley", "g_kusNONGTrad");
  // The description is all that tells a reader of the registered entry that this is the number
  // joiner 之, since the romanised name fits 至 as well.
  RegisterConstant(*this, g_kusZHITrad,
                   "\"ZHITrad\" TheNumber", "g_kusZHITrad");
  RegisterConstant(*this, g_kusFUTrad,
                   "\"FUTrad\" AttachNumber", "g_kusFUTrad");
  RegisterConstant(*this, g_kusLIENTrad,
                   "\"LIENTrad\" Pro", "g_kusLIENTrad");
  // A different text from the one registered for g_kusQIAO, so this is a second spelling and not a
  // repeat.
  RegisterConstant(*this, g_kusQIAOTrad,
                   "\"QIAOTrad\" Bridge", "g_kusQIAOTrad");
  RegisterConstant(*this, g_kusHAOMATOU,
                   "\"HAOMATOU\" SpecificCityStructure", "g_kusHAOMATOU");
  // The descriptions of this and the next two entries mark them as names of particular streets.
  RegisterConstant(*this, g_kusMIZHAN,
                   "\"MIZHAN\" name of a street", "g_kusMIZHAN");
  RegisterConstant(*this, g_kusYUEMEI,
                   "\"YUEMEI\" name of a street", "g_kusYUEMEI");
  RegisterConstant(*this, g_kusBAISAN,
                   "\"BAISAN\" name of street", "g_kusBAISAN");
}

}  // namespace QV
