// The objects of KoreanHouseNumberWords and their registration.

#include "cjk/kor/keywords/KoreanHouseNumberWords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace KoreanHouseNumberWords {

// Defines the two words that follow a house number and enters them in the keyword registry.
const UniString g_kusBeonji = Keyword(u"번지");
// The same syllable as KoreanFloorAndNumberWords::g_kusHO, kept as a separate object with its own
// registry entry.
const UniString g_kusArc = Keyword(u"호");

}  // namespace KoreanHouseNumberWords

void KeywordRegistry::RegisterKoreanHouseNumberWords() {
  RegisterConstant(*this, KoreanHouseNumberWords::g_kusBeonji,
                   "\"Beonji\" HNO Desc", "g_kusBeonji");
  RegisterConstant(*this, KoreanHouseNumberWords::g_kusArc,
                   "\"Arc\" HNO Desc", "g_kusArc");
}

}  // namespace QV
