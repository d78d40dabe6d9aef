// The constants of JapanesePostBoxKeywords.h and their registration.

#include "cjk/jpn/hints/JapanesePostBoxKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JapanesePostBoxKeywords {

const UniString g_kusPSC = Keyword(u"PSC");
const UniString g_kusPSCFullWidth = Keyword(u"\uFF30\uFF33\uFF23");
const UniString g_kusBOX = Keyword(u"BOX");
const UniString g_kusBOXFullWidth = Keyword(u"\uFF22\uFF2F\uFF38");

}  // namespace JapanesePostBoxKeywords

void KeywordRegistry::RegisterJapanesePostBoxKeywords() {
  using namespace JapanesePostBoxKeywords;
  RegisterConstant(*this, g_kusPSC, "\"PSC\", Postal Service Center", "g_kusPSC");
  RegisterConstant(*this, g_kusPSCFullWidth, "\"PSCFullWidth\" fullwidth", "g_kusPSCFullWidth");
  RegisterConstant(*this, g_kusBOX, "\"BOX\", postal box", "g_kusBOX");
  RegisterConstant(*this, g_kusBOXFullWidth, "\"BOXFullWidth\" fullwidth", "g_kusBOXFullWidth");
}

}  // namespace QV
