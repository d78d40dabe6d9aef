// The keyword constants of TaiwanSubBuildingKeywords and their registration.

#include "cjk/twn/keywords/TaiwanSubBuildingKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace TaiwanSubBuildingKeywords {

const UniString g_kusHAOLOUTrad = Keyword(u"号樓");
const UniString g_kusDANYUAN = Keyword(u"单元");
const UniString g_kusSHINEI = Keyword(u"室内");
const UniString g_kusLOUTrad = Keyword(u"樓");
const UniString g_kusHAO = Keyword(u"号");
const UniString g_kusZUO = Keyword(u"座");
const UniString g_kusHU = Keyword(u"户");
const UniString g_kusMEN = Keyword(u"门");
const UniString g_kusZONG = Keyword(u"中");
const UniString g_kusCHUANG = Keyword(u"幢");
const UniString g_kusQU = Keyword(u"区");
const UniString g_kusSHOU = Keyword(u"首");
const UniString g_kusCENG = Keyword(u"层");
const UniString g_kusBING = Keyword(u"丙");
const UniString g_kusLIU = Keyword(u"六");
const UniString g_kusPAI = Keyword(u"排");
const UniString g_kusDONG = Keyword(u"栋");
const UniString g_kusSHI = Keyword(u"室");
const UniString g_kusZONGXIANG = Keyword(u"中巷");
const UniString g_kusNONG = Keyword(u"弄");
const UniString g_kusTI = Keyword(u"梯");
const UniString g_kusZU = Keyword(u"组");
const UniString g_kusYI = Keyword(u"以");
const UniString g_kusFANG = Keyword(u"房");
const UniString g_kusXIANG = Keyword(u"巷");
const UniString g_kusHAOYUAN = Keyword(u"号院");
const UniString g_kusLI = Keyword(u"里");
const UniString g_kusZHITrad = Keyword(u"之");

}  // namespace TaiwanSubBuildingKeywords

void KeywordRegistry::RegisterTaiwanSubBuildingKeywords() {
  using namespace TaiwanSubBuildingKeywords;
  RegisterConstant(*this, g_kusHAOLOUTrad,
                   "\"HAOLOUTrad\" Hanzi, Building No.", "g_kusHAOLOUTrad");
  RegisterConstant(*this, g_kusDANYUAN,
                   "\"DANYUAN\" Hanzi, Unit", "g_kusDANYUAN");
  RegisterConstant(*this, g_kusSHINEI,
                   "\"SHINEI\" Hanzi, Indoor", "g_kusSHINEI");
  RegisterConstant(*this, g_kusLOUTrad,
                   "\"LOUTrad\" Floor", "g_kusLOUTrad");
  RegisterConstant(*this, g_kusHAO,
                   "\"HAO\" Hanzi, Number", "g_kusHAO");
  RegisterConstant(*this, g_kusZUO,
                   "\"ZUO\" Hanzi, Block", "g_kusZUO");
  RegisterConstant(*this, g_kusHU,
                   "\"HU\" Hanzi, Door or Household", "g_kusHU");
  RegisterConstant(*this, g_kusMEN,
                   "\"MEN\" Hanzi, Door", "g_kusMEN");
  RegisterConstant(*this, g_kusZONG,
                   "\"ZONG\" Hanzi, In", "g_kusZONG");
  RegisterConstant(*this, g_kusCHUANG,
                   "\"CHUANG\" Hanzi, Buildings or Blocks", "g_kusCHUANG");
  RegisterConstant(*this, g_kusQU,
                   "\"QU\" Hanzi, Zone", "g_kusQU");
  RegisterConstant(*this, g_kusSHOU,
                   "\"SHOU\" Hanzi, First", "g_kusSHOU");
  RegisterConstant(*this, g_kusCENG,
                   "\"CENG\" Hanzi, Level", "g_kusCENG");
  RegisterConstant(*this, g_kusBING,
                   "\"BING\" Hanzi, Third", "g_kusBING");
  RegisterConstant(*this, g_kusLIU,
                   "\"LIU\" Hanzi, Sixt", "g_kusLIU");
  RegisterConstant(*this, g_kusPAI,
                   "\"PAI\" Hanzi, Row or Line", "g_kusPAI");
  RegisterConstant(*this, g_kusDONG,
                   "\"DONG\" Hanzi, Building", "g_kusDONG");
  RegisterConstant(*this, g_kusSHI,
                   "\"SHI\" Hanzi, Room", "g_kusSHI");
  RegisterConstant(*this, g_kusZONGXIANG,
                   "\"ZONGXIANG\" Hanzi, In Lane", "g_kusZONGXIANG");
  RegisterConstant(*this, g_kusNONG,
                   "\"NONG\" Hanzi, Lane", "g_kusNONG");
  RegisterConstant(*this, g_kusTI,
                   "\"TI\" Hanzi, Stairs", "g_kusTI");
  RegisterConstant(*this, g_kusZU,
                   "\"ZU\" Hanzi, Group", "g_kusZU");
  RegisterConstant(*this, g_kusYI,
                   "\"YI\" Hazi, To or With", "g_kusYI");
  RegisterConstant(*this, g_kusFANG,
                   "\"FANG\" Hanzi, House", "g_kusFANG");
  RegisterConstant(*this, g_kusXIANG,
                   "\"XIANG\" Hanzi, Lane", "g_kusXIANG");
  RegisterConstant(*this, g_kusHAOYUAN,
                   "\"HAOYUAN\" Hanzi, Hospital No. or Court No.", "g_kusHAOYUAN");
  RegisterConstant(*this, g_kusLI,
                   "\"LI\" Hanzi, Inside", "g_kusLI");
  RegisterConstant(*this, g_kusZHITrad,
                   "\"ZHITrad\" The", "g_kusZHITrad");
}

}  // namespace QV
