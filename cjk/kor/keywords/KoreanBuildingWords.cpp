// The objects of KoreanBuildingWords and their registration.

#include "cjk/kor/keywords/KoreanBuildingWords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace KoreanBuildingWords {

// Defines the Hangul building words as single constants and enters them in the keyword registry.
// Apart from 동, each of them also stands in the sorted list of KoreanBuildingHints, so a change of
// spelling has to be made in both places.
const UniString g_kusBILDING = Keyword(u"빌딩");
const UniString g_kusTAWO = Keyword(u"타워");
const UniString g_kusDONG = Keyword(u"동");
// Contains both shorter forms below: 아파 is its start and 파트 its end. Code that tries them in turn
// has to test this one first to get the whole word.
const UniString g_kusAPATEU = Keyword(u"아파트");
const UniString g_kusPATEU = Keyword(u"파트");
const UniString g_kusAPA = Keyword(u"아파");
const UniString g_kusJUYUSO = Keyword(u"주유소");

}  // namespace KoreanBuildingWords

// The last argument repeats the constant's identifier as text and has to follow any renaming.
void KeywordRegistry::RegisterKoreanBuildingWords() {
  RegisterConstant(*this, KoreanBuildingWords::g_kusBILDING,
                   "\"BILDING\" Hangul, Building", "g_kusBILDING");
  RegisterConstant(*this, KoreanBuildingWords::g_kusTAWO,
                   "\"TAWO\" Hangul, Tower", "g_kusTAWO");
  RegisterConstant(*this, KoreanBuildingWords::g_kusDONG,
                   "\"DONG\" Hangul, Building block", "g_kusDONG");
  RegisterConstant(*this, KoreanBuildingWords::g_kusAPATEU,
                   "\"APATEU\" Hangul, Apartment", "g_kusAPATEU");
  RegisterConstant(*this, KoreanBuildingWords::g_kusPATEU,
                   "\"PATEU\" Hangul, Apartment wrong written", "g_kusPATEU");
  RegisterConstant(*this, KoreanBuildingWords::g_kusAPA,
                   "\"APA\" Hangul, Apartment wrong written", "g_kusAPA");
  RegisterConstant(*this, KoreanBuildingWords::g_kusJUYUSO,
                   "\"JUYUSO\" Hangul, Gas Station", "g_kusJUYUSO");
}

}  // namespace QV
