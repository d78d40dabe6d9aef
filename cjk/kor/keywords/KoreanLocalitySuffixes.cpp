// The objects of KoreanLocalitySuffixes and their registration.

#include "cjk/kor/keywords/KoreanLocalitySuffixes.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace KoreanLocalitySuffixes {

// Defines the final words of districts, counties and cities and enters them in the keyword
// registry; 구 is also defined, under the same identifier, in KoreanDependentLocalitySuffixes.
const UniString g_kusGU = Keyword(u"구");
const UniString g_kusGUN = Keyword(u"군");
const UniString g_kusSI = Keyword(u"시");

}  // namespace KoreanLocalitySuffixes

// The identifier strings carry no namespace, so "g_kusGU" is also the name that
// RegisterKoreanDependentLocalitySuffixes passes.
void KeywordRegistry::RegisterKoreanLocalitySuffixes() {
  RegisterConstant(*this, KoreanLocalitySuffixes::g_kusGU,
                   "\"GU\" District", "g_kusGU");
  RegisterConstant(*this, KoreanLocalitySuffixes::g_kusGUN,
                   "\"GUN\" County", "g_kusGUN");
  RegisterConstant(*this, KoreanLocalitySuffixes::g_kusSI,
                   "\"SI\" City", "g_kusSI");
}

}  // namespace QV
