// The objects of KoreanFloorAndNumberWords and their registration.

#include "cjk/kor/keywords/KoreanFloorAndNumberWords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace KoreanFloorAndNumberWords {

// Defines the floor word and the unit-number word and enters them in the keyword registry;
// SubBuildingGrammarKOR reads both in its rules and registers them through the function below.
const UniString g_kusCHEUNG = Keyword(u"층");
const UniString g_kusHO = Keyword(u"호");

}  // namespace KoreanFloorAndNumberWords

void KeywordRegistry::RegisterKoreanFloorAndNumberWords() {
  RegisterConstant(*this, KoreanFloorAndNumberWords::g_kusCHEUNG,
                   "\"CHEUNG\" Hangul, Floor", "g_kusCHEUNG");
  RegisterConstant(*this, KoreanFloorAndNumberWords::g_kusHO,
                   "\"HO\" Hangul, Number", "g_kusHO");
}

}  // namespace QV
