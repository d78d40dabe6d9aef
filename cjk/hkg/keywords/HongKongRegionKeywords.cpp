// The keyword constants of HongKongRegionKeywords and their registration.

#include "cjk/hkg/keywords/HongKongRegionKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace HongKongRegionKeywords {

// Builds six Hong Kong area words when the library is loaded and hands them to the keyword
// registry one at a time. 香港島 and 香港仔 differ only in their third character, so a test for 香港 alone
// cannot tell them apart.
const UniString g_kusHongKongIsland = Keyword(u"香港島");
const UniString g_kusKowloon = Keyword(u"九龍");
const UniString g_kusSinkai = Keyword(u"新界");
const UniString g_kusShuishangRenkou = Keyword(u"水上人口");
const UniString g_kusHONGKONGGUY = Keyword(u"香港仔");
// 九龍 is a prefix of this word, so a prefix test for the shorter one succeeds here too; 城 decides.
const UniString g_kusKowloonCity = Keyword(u"九龍城");

}  // namespace HongKongRegionKeywords

void KeywordRegistry::RegisterHongKongRegionKeywords() {
  using namespace HongKongRegionKeywords;
  // The last argument is plain text that the compiler does not check against the constant, so a
  // rename must change both.
  RegisterConstant(*this, g_kusHongKongIsland, "\"HongKongIsland\" Kanji, ", "g_kusHongKongIsland");
  RegisterConstant(*this, g_kusKowloon, "\"Kowloon\" Kanji,", "g_kusKowloon");
  RegisterConstant(*this, g_kusSinkai, "\"Sinkai\" Kanji, New Territories", "g_kusSinkai");
  RegisterConstant(*this, g_kusShuishangRenkou, "\"ShuishangRenkou\" Hanzi, Marine", "g_kusShuishangRenkou");
  RegisterConstant(*this, g_kusHONGKONGGUY, "\"HONGKONGGUY\" Hanzi", "g_kusHONGKONGGUY");
  RegisterConstant(*this, g_kusKowloonCity, "\"KowloonCity\" Hanzi", "g_kusKowloonCity");
}

}  // namespace QV
