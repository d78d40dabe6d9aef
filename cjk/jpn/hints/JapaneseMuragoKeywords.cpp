// The constants of JapaneseMuragoKeywords.h and their registration.

#include "cjk/jpn/hints/JapaneseMuragoKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JapaneseMuragoKeywords {

const UniString g_kusMURAGO = Keyword(u"村郷");
const UniString g_kusMURAGO_KANA = Keyword(u"ムラゴウ");
const UniString g_kusKANA_SPACE = Keyword(u"\u3000");

}  // namespace JapaneseMuragoKeywords

void KeywordRegistry::RegisterJapaneseMuragoKeywords() {
  using namespace JapaneseMuragoKeywords;
  RegisterConstant(*this, g_kusMURAGO, "\"MURAGO\"", "g_kusMURAGO");
  RegisterConstant(*this, g_kusMURAGO_KANA, "\"MURAGO_KANA\"", "g_kusMURAGO_KANA");
  RegisterConstant(*this, g_kusKANA_SPACE, "\"KANA_SPACE\"", "g_kusKANA_SPACE");
}

}  // namespace QV
