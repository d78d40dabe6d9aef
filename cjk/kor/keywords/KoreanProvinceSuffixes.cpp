// The objects of KoreanProvinceSuffixes and their registration.

#include "cjk/kor/keywords/KoreanProvinceSuffixes.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace KoreanProvinceSuffixes {

const UniString g_kusDO = Keyword(u"도");
const UniString g_kusSI = Keyword(u"시");

}  // namespace KoreanProvinceSuffixes

void KeywordRegistry::RegisterKoreanProvinceSuffixes() {
  RegisterConstant(*this, KoreanProvinceSuffixes::g_kusDO,
                   "\"DO\" Province hint", "g_kusDO");
  RegisterConstant(*this, KoreanProvinceSuffixes::g_kusSI,
                   "\"SI\" City hint", "g_kusSI");
}

}  // namespace QV
