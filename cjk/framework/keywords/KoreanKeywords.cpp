// The keyword constants of KoreanKeywords and their registration.

#include "cjk/framework/keywords/KoreanKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace KoreanKeywords {

const UniString g_kusGIL = Keyword(u"길");
// This holds the same text as g_kusLO below, so comparing texts cannot tell the two apart; only
// the object and its registered name differ.
const UniString g_kusRO = Keyword(u"로");
const UniString g_kusDong = Keyword(u"동");
const UniString g_kusGa = Keyword(u"가");
const UniString g_kusRi = Keyword(u"리");
// 번길 ends in the text of g_kusGIL and shares its first syllable with 번지. Code that looks for 길
// alone therefore also finds the tail of 번길, and seeing 번 is not enough to choose between the two
// longer words.
const UniString g_kusBEONGIL = Keyword(u"번길");
const UniString g_kusBEONJI = Keyword(u"번지");
const UniString g_kusHO = Keyword(u"호");
const UniString g_kusCHEUNG = Keyword(u"층");
const UniString g_kusLO = Keyword(u"로");

}  // namespace KoreanKeywords

void KeywordRegistry::RegisterKoreanKeywords() {
  using namespace KoreanKeywords;
  // The last argument repeats the identifier as a string, which the compiler does not check, so a
  // renamed constant needs its literal changed by hand.
  RegisterConstant(*this, g_kusGIL, "\"GIL\" Road", "g_kusGIL");
  RegisterConstant(*this, g_kusRO, "\"RO\" By", "g_kusRO");
  RegisterConstant(*this, g_kusDong, "\"Dong\" Old Street Desc", "g_kusDong");
  RegisterConstant(*this, g_kusGa, "\"Ga\"", "g_kusGa");
  RegisterConstant(*this, g_kusRi, "\"Ri\" Area type in KOR", "g_kusRi");
  RegisterConstant(*this, g_kusBEONGIL, "\"BEONGIL\" Hangul, way", "g_kusBEONGIL");
  RegisterConstant(*this, g_kusBEONJI, "\"BEONJI\" Hangul, address", "g_kusBEONJI");
  RegisterConstant(*this, g_kusHO, "\"HO\" Hangul, number", "g_kusHO");
  RegisterConstant(*this, g_kusCHEUNG, "\"CHEUNG\" Hangul, floor", "g_kusCHEUNG");
  RegisterConstant(*this, g_kusLO, "\"LO\" Hanguk, in", "g_kusLO");
}

}  // namespace QV
