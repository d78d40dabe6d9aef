// The constants of JapaneseLocalityKeywords.h and their registration.

#include "cjk/jpn/hints/JapaneseLocalityKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JapaneseLocalityKeywords {

const UniString g_kusSHIGUN = Keyword(u"市郡");
const UniString g_kusGUN = Keyword(u"郡");
const UniString g_kusSHI = Keyword(u"市");
const UniString g_kusSHIMA = Keyword(u"島");
const UniString g_kusKU = Keyword(u"区");
const UniString g_kusSHIMAKU = Keyword(u"島区");
const UniString g_kusHISHISHI = Keyword(u"日市市");
const UniString g_kusNONOICHISHI = Keyword(u"野\u3005市市");
const UniString g_kusICHIBASHI = Keyword(u"市場市");
const UniString g_kusIMAICHISHI = Keyword(u"今市市");
const UniString g_kusKANZAKIGUN = Keyword(u"神崎郡");
const UniString g_kusMURA = Keyword(u"村");
const UniString g_kusMACHI = Keyword(u"町");
const UniString g_kusKYOKU = Keyword(u"局");
const UniString g_kusCHO = Keyword(u"庁");

}  // namespace JapaneseLocalityKeywords

void KeywordRegistry::RegisterJapaneseLocalityKeywords() {
  using namespace JapaneseLocalityKeywords;
  RegisterConstant(*this, g_kusSHIGUN, "\"SHIGUN\" Kanji (Rural area)", "g_kusSHIGUN");
  RegisterConstant(*this, g_kusGUN, "\"GUN\" Kanji (Rural area)", "g_kusGUN");
  RegisterConstant(*this, g_kusSHI, "\"SHI\" Kanji (City)", "g_kusSHI");
  RegisterConstant(*this, g_kusSHIMA, "\"SHIMA\" Kanji (Island)", "g_kusSHIMA");
  RegisterConstant(*this, g_kusKU, "\"KU\" Kanji, (Ward or District)", "g_kusKU");
  RegisterConstant(*this, g_kusSHIMAKU, "\"SHIMAKU\" Kanji", "g_kusSHIMAKU");
  RegisterConstant(*this, g_kusHISHISHI, "\"HISHISHI\" Kanji", "g_kusHISHISHI");
  RegisterConstant(*this, g_kusNONOICHISHI, "\"NONOICHISHI\" Kanji", "g_kusNONOICHISHI");
  RegisterConstant(*this, g_kusICHIBASHI, "\"ICHIBASHI\" Kanji", "g_kusICHIBASHI");
  RegisterConstant(*this, g_kusIMAICHISHI, "\"IMAICHISHI\" Kanji", "g_kusIMAICHISHI");
  RegisterConstant(*this, g_kusKANZAKIGUN, "\"KANZAKIGUN\" Kanji", "g_kusKANZAKIGUN");
  RegisterConstant(*this, g_kusMURA, "\"MURA\" Kanji, Village", "g_kusMURA");
  RegisterConstant(*this, g_kusMACHI, "\"MACHI\" Kanji, Town", "g_kusMACHI");
  RegisterConstant(*this, g_kusKYOKU, "\"KYOKU\" Kanji, Administration office", "g_kusKYOKU");
  RegisterConstant(*this, g_kusCHO, "\"CHO\" Kanji, Agency", "g_kusCHO");
}

}  // namespace QV
