// The keyword constants of TaiwanHouseNumberKeywords and their registration.

#include "cjk/twn/keywords/TaiwanHouseNumberKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace TaiwanHouseNumberKeywords {

// Defines the number, lane and building words and hands each to the registry. The header must stay
// included: its extern declarations give these const objects external linkage, without which other
// files could not link to them. A new word takes three edits: the declaration, the definition and
// a RegisterConstant call.
const UniString g_kusHAO = Keyword(u"号");
const UniString g_kusNONG = Keyword(u"弄");
const UniString g_kusQU = Keyword(u"区");
const UniString g_kusXIANG = Keyword(u"巷");
const UniString g_kusYUAN = Keyword(u"院");
const UniString g_kusJIEFANG = Keyword(u"街坊");
const UniString g_kusFU = Keyword(u"附");
// Begins with 号, so a rule that takes 号 first leaves 楼 over.
const UniString g_kusHAOLOU = Keyword(u"号楼");
const UniString g_kusZU = Keyword(u"组");
const UniString g_kusCHUANG = Keyword(u"幢");
const UniString g_kusDONG = Keyword(u"栋");
const UniString g_kusDUANTrad = Keyword(u"段");
const UniString g_kusHAOTrad = Keyword(u"號");
// This is 至, the "to" of a range. The same name in TaiwanStreetKeywords holds 之, which here is
// g_kusZHINonTrad, so check the namespace before using it.
const UniString g_kusZHITrad = Keyword(u"至");
const UniString g_kusZHINonTrad = Keyword(u"之");
const UniString g_kusLouTrad = Keyword(u"樓");
// Written as an escape because the character looks like an ordinary space in source, yet differs
// from U+0020.
const UniString g_kusKANA_SPACE = Keyword(u"\u3000");

}  // namespace TaiwanHouseNumberKeywords

// The using-directive stays inside the body, since other keyword namespaces reuse names such as
// g_kusHAO and g_kusQU.
void KeywordRegistry::RegisterTaiwanHouseNumberKeywords() {
  using namespace TaiwanHouseNumberKeywords;
  RegisterConstant(*this, g_kusHAO, "\"HAO\" Hanzi, Number", "g_kusHAO");
  RegisterConstant(*this, g_kusNONG, "\"NONG\" Hanzi, Lane", "g_kusNONG");
  RegisterConstant(*this, g_kusQU, "\"QU\" Hanzi, Area", "g_kusQU");
  RegisterConstant(*this, g_kusXIANG, "\"XIANG\" Hanzi, Lane", "g_kusXIANG");
  RegisterConstant(*this, g_kusYUAN, "\"YUAN\" Hanzi, House", "g_kusYUAN");
  RegisterConstant(*this, g_kusJIEFANG, "\"JIEFANG\" Hanzi, Neighborhood", "g_kusJIEFANG");
  RegisterConstant(*this, g_kusFU, "\"FU\" Hanzi, Attach", "g_kusFU");
  RegisterConstant(*this, g_kusHAOLOU, "\"HAOLOU\" Hanzi, Building No.", "g_kusHAOLOU");
  RegisterConstant(*this, g_kusZU, "\"ZU\" Hanzi, Base", "g_kusZU");
  RegisterConstant(*this, g_kusCHUANG, "\"CHUANG\" Hanzi, Buildings or Blocks", "g_kusCHUANG");
  RegisterConstant(*this, g_kusDONG, "\"DONG\" Hanzi, Building", "g_kusDONG");
  RegisterConstant(*this, g_kusDUANTrad, "\"DUANTrad\" Number", "g_kusDUANTrad");
  RegisterConstant(*this, g_kusHAOTrad, "\"HAOTrad\" Number", "g_kusHAOTrad");
  RegisterConstant(*this, g_kusZHITrad, "\"ZHITrad\" To Range", "g_kusZHITrad");
  RegisterConstant(*this, g_kusZHINonTrad, "\"ZHINonTrad\" The", "g_kusZHINonTrad");
  RegisterConstant(*this, g_kusLouTrad, "\"LouTrad\" Floor", "g_kusLouTrad");
  RegisterConstant(*this, g_kusKANA_SPACE, "\"KANA_SPACE\" KANA_SPACE", "g_kusKANA_SPACE");
}

}  // namespace QV
