// The constants of JapaneseCompanyKeywords.h and their registration.

#include "cjk/jpn/hints/JapaneseCompanyKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JapaneseCompanyKeywords {

const UniString g_kusSHITEN = Keyword(u"支店");
const UniString g_kusKABUSHIKIKAISHASYMBOL = Keyword(u"\u3231");
const UniString g_kusNAI = Keyword(u"内");
const UniString g_kusSAMA = Keyword(u"様");
const UniString g_kusCHI = Keyword(u"地");
const UniString g_kusHAYASHI = Keyword(u"林");
const UniString g_kusKABUSHIKIGAISHA = Keyword(u"株式会社");
const UniString g_kusHONSHA = Keyword(u"本社");
const UniString g_kusKABU = Keyword(u"\uFF08株\uFF09");
const UniString g_kusKABU2 = Keyword(u"(株)");

}  // namespace JapaneseCompanyKeywords

void KeywordRegistry::RegisterJapaneseCompanyKeywords() {
  using namespace JapaneseCompanyKeywords;
  RegisterConstant(*this, g_kusSHITEN, "\"SHITEN\" Kanji branch", "g_kusSHITEN");
  RegisterConstant(*this, g_kusKABUSHIKIKAISHASYMBOL, "\"KABUSHIKIKAISHASYMBOL\" symbol",
                   "g_kusKABUSHIKIKAISHASYMBOL");
  RegisterConstant(*this, g_kusNAI, "\"NAI\" Kanji, \"in a\", \"within the\"", "g_kusNAI");
  RegisterConstant(*this, g_kusSAMA, "\"SAMA\" Kanji, Mr.", "g_kusSAMA");
  RegisterConstant(*this, g_kusCHI, "\"CHI\" Kanji, Ground", "g_kusCHI");
  RegisterConstant(*this, g_kusHAYASHI, "\"HAYASHI\" Kanji, Forest", "g_kusHAYASHI");
  RegisterConstant(*this, g_kusKABUSHIKIGAISHA, "\"KABUSHIKIGAISHA\" Kanji, Co. Ltd",
                   "g_kusKABUSHIKIGAISHA");
  RegisterConstant(*this, g_kusHONSHA, "\"HONSHA\" Kanji, Headquarters", "g_kusHONSHA");
  RegisterConstant(*this, g_kusKABU, "\"KABU\" Kanji, CO. Ltd short form", "g_kusKABU");
  RegisterConstant(*this, g_kusKABU2, "\"KABU2\" Kanji, CO. Ltd short form", "g_kusKABU2");
}

}  // namespace QV
