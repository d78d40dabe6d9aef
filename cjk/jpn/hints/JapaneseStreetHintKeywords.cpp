// The constants of JapaneseStreetHintKeywords.h and their registration.

#include "cjk/jpn/hints/JapaneseStreetHintKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JapaneseStreetHintKeywords {

const UniString g_kusStreetHintBS = Keyword(
    u"上下丑丘中丹丼乙亀今仲元冨前午又台向囲坂"
    u"城堂堤堰塚境墓大奥字孫宇宮家宿寺小山岡岩"
    u"峠川平床庵後承拓揚新旧本杁村東林桝森樋横"
    u"橋正江池沖沢河浜浦海渕溝滝片犀町畑石碇社"
    u"神祥竹結芝芦花華蔵藤藪西谷豊赤起車辻運道"
    u"郷釜阪雲須額館駅高");
const UniString g_kusKISEN = Keyword(u"基線");
const UniString g_kusKAN = Keyword(u"幹");

}  // namespace JapaneseStreetHintKeywords

void KeywordRegistry::RegisterJapaneseStreetHintKeywords() {
  using namespace JapaneseStreetHintKeywords;
  RegisterConstant(*this, g_kusStreetHintBS, "\"StreetHintBS\" Reference for binary search part1",
                   "g_kusStreetHintBS");
  RegisterConstant(*this, g_kusKISEN, "\"KISEN\" Kanji, Baseline", "g_kusKISEN");
  RegisterConstant(*this, g_kusKAN, "\"KAN\" Kanji, trunk", "g_kusKAN");
}

}  // namespace QV
