// The keyword constants of ChineseStreetKeywords and their registration.

#include "cjk/framework/keywords/ChineseStreetKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace ChineseStreetKeywords {

// Defines the words that mark streets, lanes, villages, areas and landmarks in Chinese addresses,
// and passes them to the keyword registry. Entries range from single characters to a full place
// name, and many short ones occur inside longer ones. Several traditional-character words are
// glossed "for MAC" at registration. Each constant has to appear in three places that must stay in
// step: the extern declaration in the header, the definition here and the call in the registration
// method. The compiler does not notice when the last is left out.
const UniString g_kusDUAN = Keyword(u"段");
const UniString g_kusLU = Keyword(u"路");
const UniString g_kusDAO = Keyword(u"道");
const UniString g_kusMATOU = Keyword(u"码头");
const UniString g_kusLI = Keyword(u"里");
const UniString g_kusSHAN = Keyword(u"山");
const UniString g_kusJIE = Keyword(u"街");
const UniString g_kusCUO = Keyword(u"厝");
// Starts with 道 and ends with 口, which are g_kusDAO and g_kusKOU, so text with this word also
// contains both of those.
const UniString g_kusDAOJIAOKOU = Keyword(u"道交口");
const UniString g_kusKOU = Keyword(u"口");
const UniString g_kusWANG = Keyword(u"王");
// The text is 胡 here, while g_kusHU in ChineseBuildingKeywords is 户. Swapping one namespace for
// the other still compiles but changes the word.
const UniString g_kusHU = Keyword(u"胡");
const UniString g_kusTIAO = Keyword(u"条");
// The characters for north, south and west are also held by g_kusKita, g_kusMinami and g_kusNishi
// in JapaneseKeywords. East has no constant in this group.
const UniString g_kusBEI = Keyword(u"北");
const UniString g_kusNAN = Keyword(u"南");
const UniString g_kusXI = Keyword(u"西");
const UniString g_kusCUN = Keyword(u"村");
const UniString g_kusFENGJING = Keyword(u"风景");
// Means an electric circuit, not a road, although it ends in the 路 of g_kusLU. A search for 路
// alone therefore also hits this word.
const UniString g_kusDIANLU = Keyword(u"电路");
const UniString g_kusYUAN = Keyword(u"园");
// Equal in text to g_kusHAO of ChineseBuildingKeywords, yet a separate object with its own
// registration. The same holds for 里, 园, 区, 巷, 组, 第 and 委会, so a change to one of these words may
// be needed in both groups.
const UniString g_kusHAO = Keyword(u"号");
// Ends in the 街 of g_kusJIE, so the longer word has to be tried first wherever the two should be
// told apart.
const UniString g_kusDAJIE = Keyword(u"大街");
// Begins with the 胡 of g_kusHU, which is registered as a word of its own.
const UniString g_kusHUTONG = Keyword(u"胡同");
const UniString g_kusQU = Keyword(u"区");
const UniString g_kusXIANG = Keyword(u"巷");
const UniString g_kusYU = Keyword(u"峪");
const UniString g_kusZU = Keyword(u"组");
const UniString g_kusQIAO = Keyword(u"桥");
const UniString g_kusZHANGGUO = Keyword(u"张郭");
const UniString g_kusZHUANG = Keyword(u"庄");
const UniString g_kusXIANGZI = Keyword(u"巷子");
const UniString g_kusTUN = Keyword(u"屯");
const UniString g_kusLAO = Keyword(u"老");
const UniString g_kusDI = Keyword(u"第");
const UniString g_kusJIXIAO = Keyword(u"技校");
const UniString g_kusDISHUI_JU = Keyword(u"地税局");
const UniString g_kusJIASHU_LOU = Keyword(u"家属楼");
const UniString g_kusXINHAO = Keyword(u"新号");
// Written the same in simplified Chinese and in Japanese; the constant's name is the Japanese
// reading.
const UniString g_kusKOKUDO = Keyword(u"国道");
// A sumu is a township-level division in Inner Mongolia; the two characters only spell its sound.
const UniString g_kusSUMU = Keyword(u"苏木");
// Eight characters that form one complete place name rather than a general street word, so it
// applies to that place alone.
const UniString g_kusHAOVILLAGE = Keyword(u"煤电公司郝寨一队");
const UniString g_kusHENG = Keyword(u"横");
const UniString g_kusWEIHUI = Keyword(u"委会");
// From here to g_kusJISHI the words are in traditional characters or in ones that both scripts
// share, such as 坊 and 塘.
const UniString g_kusWEI = Keyword(u"圍");
// Ends in the 間 of g_kusJIAN. It is a whole street name, whereas 間 is the bare character.
const UniString g_kusSHIBAJIAN = Keyword(u"十八間");
// Traditional form of g_kusMATOU. Both of its characters differ from 码头, so neither constant
// matches the other's spelling.
const UniString g_kusMATOU2 = Keyword(u"碼頭");
const UniString g_kusFANG = Keyword(u"坊");
const UniString g_kusGUILOU = Keyword(u"鬼樓");
const UniString g_kusTANG = Keyword(u"塘");
const UniString g_kusXING = Keyword(u"行");
const UniString g_kusJIAN = Keyword(u"間");
const UniString g_kusJISHI = Keyword(u"機市");
// The character that ChineseBuildingKeywords registers as g_kusNONG. It has two readings, and in
// the sense of a lane, the gloss used in both groups, it is read "long".
const UniString g_kusLONG = Keyword(u"弄");

}  // namespace ChineseStreetKeywords

// Every call passes the constant, a description that begins with a short quoted name, and the
// identifier. All are plain arguments, so the compiler cannot tell when a description or
// identifier belongs to another constant; copy all three together when adding a line.
void KeywordRegistry::RegisterChineseStreetKeywords() {
  using namespace ChineseStreetKeywords;
  RegisterConstant(*this, g_kusDUAN, "\"DUAN\" Hanzi, section", "g_kusDUAN");
  RegisterConstant(*this, g_kusLU, "\"LU\" Hanzi, Road", "g_kusLU");
  RegisterConstant(*this, g_kusDAO, "\"DAO\" Hanzi, Road", "g_kusDAO");
  RegisterConstant(*this, g_kusMATOU, "\"MATOU\" Hanzi, Pier", "g_kusMATOU");
  RegisterConstant(*this, g_kusLI, "\"LI\" Hanzi, In", "g_kusLI");
  RegisterConstant(*this, g_kusSHAN, "\"SHAN\" Hanzi, Hill", "g_kusSHAN");
  RegisterConstant(*this, g_kusJIE, "\"JIE\" Hanzi, Street", "g_kusJIE");
  RegisterConstant(*this, g_kusCUO, "\"CUO\" Hanzi, House", "g_kusCUO");
  RegisterConstant(*this, g_kusDAOJIAOKOU, "\"DAOJIAOKOU\" Hanzi,Road junction", "g_kusDAOJIAOKOU");
  RegisterConstant(*this, g_kusKOU, "\"KOU\" Hanzi, Mouth", "g_kusKOU");
  RegisterConstant(*this, g_kusWANG, "\"WANG\" Hanzi, King", "g_kusWANG");
  RegisterConstant(*this, g_kusHU, "\"HU\" Hanzi, Hu", "g_kusHU");
  RegisterConstant(*this, g_kusTIAO, "\"TIAO\" Hanzi, Article", "g_kusTIAO");
  RegisterConstant(*this, g_kusBEI, "\"BEI\" Hanzi, North", "g_kusBEI");
  RegisterConstant(*this, g_kusNAN, "\"NAN\" Hanzi, South", "g_kusNAN");
  RegisterConstant(*this, g_kusXI, "\"XI \" Hanzi, Western", "g_kusXI ");
  RegisterConstant(*this, g_kusCUN, "\"CUN\", Hanzi, Village", "g_kusCUN");
  RegisterConstant(*this, g_kusFENGJING, "\"FENGJING\" Hanzi, Landscape", "g_kusFENGJING");
  RegisterConstant(*this, g_kusDIANLU, "\"DIANLU\" Hanzi, Circuit", "g_kusDIANLU");
  RegisterConstant(*this, g_kusYUAN, "\"YUAN\" Hanzi, Park or Garden", "g_kusYUAN");
  RegisterConstant(*this, g_kusHAO, "\"HAO\" Hanzi, Number", "g_kusHAO");
  RegisterConstant(*this, g_kusDAJIE, "\"DAJIE\" Hanzi, Avenue", "g_kusDAJIE");
  RegisterConstant(*this, g_kusHUTONG, "\"HUTONG\" Hanzi, Alley", "g_kusHUTONG");
  RegisterConstant(*this, g_kusQU, "\"QU\", district or area", "g_kusQU");
  RegisterConstant(*this, g_kusXIANG, "\"XIANG\" Hanzi, Lane", "g_kusXIANG");
  RegisterConstant(*this, g_kusYU, "\"YU\" Hanzi, Valley", "g_kusYU");
  RegisterConstant(*this, g_kusZU, "\"ZU\" Hanzi, Group", "g_kusZU");
  RegisterConstant(*this, g_kusQIAO, "\"QIAO\" Hanzi, Bridge", "g_kusQIAO");
  RegisterConstant(*this, g_kusZHANGGUO, "\"ZHANGGUO\" Hanzi", "g_kusZHANGGUO");
  RegisterConstant(*this, g_kusZHUANG, "\"ZHUANG\" Hanzi, Village", "g_kusZHUANG");
  RegisterConstant(*this, g_kusXIANGZI, "\"XIANGZI\" Hanzi, Alley", "g_kusXIANGZI");
  RegisterConstant(*this, g_kusTUN, "\"TUN\" Hanzi, Village", "g_kusTUN");
  RegisterConstant(*this, g_kusLAO, "\"LAO\" Hanzi, Old", "g_kusLAO");
  RegisterConstant(*this, g_kusDI, "\"DI\" Hanzi, Section", "g_kusDI");
  RegisterConstant(*this, g_kusJIXIAO, "\"JIXIAO\" Hanzi, Technical School", "g_kusJIXIAO");
  RegisterConstant(*this, g_kusDISHUI_JU, "\"DISHUI_JU\" Hanzi, Local Taxation Bureau",
                   "g_kusDISHUI_JU");
  RegisterConstant(*this, g_kusJIASHU_LOU, "\"JIASHU_LOU\" Hanzi, Family Member Floor",
                   "g_kusJIASHU_LOU");
  RegisterConstant(*this, g_kusXINHAO, "\"XINHAO\" Hanzi, New Number", "g_kusXINHAO");
  RegisterConstant(*this, g_kusKOKUDO, "\"KOKUDO\" Hanzi, National Road", "g_kusKOKUDO");
  RegisterConstant(*this, g_kusSUMU, "\"SUMU\" MongliaRelated", "g_kusSUMU");
  RegisterConstant(*this, g_kusHAOVILLAGE, "\"HAOVILLAGE\" Hanzi", "g_kusHAOVILLAGE");
  RegisterConstant(*this, g_kusHENG, "\"HENG\" Hanzi, Cross", "g_kusHENG");
  RegisterConstant(*this, g_kusWEIHUI, "\"WEIHUI\" Authority", "g_kusWEIHUI");
  RegisterConstant(*this, g_kusWEI, "\"WEI\" Hanzi, surround or enclose", "g_kusWEI");
  RegisterConstant(*this, g_kusSHIBAJIAN, "\"SHIBAJIAN\" Hanzi, A MACAU street name",
                   "g_kusSHIBAJIAN");
  RegisterConstant(*this, g_kusMATOU2, "\"MATOU2\" Hanzi for MAC, Pier", "g_kusMATOU2");
  RegisterConstant(*this, g_kusFANG, "\"FANG\" Hanzi for MAC, Square", "g_kusFANG");
  RegisterConstant(*this, g_kusGUILOU, "\"GUILOU\" Hanzi for MAC, Ghost House", "g_kusGUILOU");
  RegisterConstant(*this, g_kusTANG, "\"TANG\" Hanzi for MAC, Pool", "g_kusTANG");
  RegisterConstant(*this, g_kusXING, "\"XING\" Hanzi for MAC, Row", "g_kusXING");
  RegisterConstant(*this, g_kusJIAN, "\"JIAN\" Hanzi for MAC, Between", "g_kusJIAN");
  RegisterConstant(*this, g_kusJISHI, "\"JISHI\" Hanzi for MAC, Street name suffix", "g_kusJISHI");
  RegisterConstant(*this, g_kusLONG, "\"LONG\" Hanzi, Lane", "g_kusLONG");
}

}  // namespace QV
