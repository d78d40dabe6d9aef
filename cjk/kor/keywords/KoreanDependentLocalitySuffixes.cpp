// The objects of KoreanDependentLocalitySuffixes and their registration.

#include "cjk/kor/keywords/KoreanDependentLocalitySuffixes.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace KoreanDependentLocalitySuffixes {

// Defines the final words of townships, towns and districts and enters them in the keyword
// registry.
const UniString g_kusMYEON = Keyword(u"면");
const UniString g_kusEUB = Keyword(u"읍");
// KoreanLocalitySuffixes has a constant of the same name and text, so code that uses both
// namespaces must qualify it.
const UniString g_kusGU = Keyword(u"구");

}  // namespace KoreanDependentLocalitySuffixes

void KeywordRegistry::RegisterKoreanDependentLocalitySuffixes() {
  RegisterConstant(*this, KoreanDependentLocalitySuffixes::g_kusMYEON,
                   "\"MYEON\" Township", "g_kusMYEON");
  RegisterConstant(*this, KoreanDependentLocalitySuffixes::g_kusEUB,
                   "\"EUB\" Town", "g_kusEUB");
  RegisterConstant(*this, KoreanDependentLocalitySuffixes::g_kusGU,
                   "\"GU\" Disctrict", "g_kusGU");
}

}  // namespace QV
