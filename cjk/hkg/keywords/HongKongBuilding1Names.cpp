// The word list of HongKongBuilding1Names and its registration.

#include "cjk/hkg/keywords/HongKongBuilding1Names.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace HongKongBuilding1Names {

// The words, then the empty string that ends the list.
const UniString s_akusBuilding1CompleteListSort[] = {
    Keyword(u"D2 PLACE"),
    Keyword(u"D2PLACE"),
    Keyword(u"SKY"),
    Keyword(u"SKY GARDEN"),
    Keyword(u"九龍城法院大樓"),
    Keyword(u"大吉利"),
    Keyword(u"學林軒"),
    Keyword(u"御門\u2027前"),
    Keyword(u"御門前"),
    Keyword(u"松林"),
    Keyword(u"柏德豪廷"),
    Keyword(u"海明山"),
    Keyword(u"灝畋峰"),
    Keyword(u"碧盧"),
    Keyword(u"聖母院書院"),
    Keyword(u"藍灣半島"),
    Keyword(u"豪門"),
    Keyword(u"陶源"),
    Keyword(u"香港城市大學"),
    UniString()};
static_assert(std::size(s_akusBuilding1CompleteListSort) == s_kstBuilding1CompleteListSortCount + 1);

}  // namespace HongKongBuilding1Names

void KeywordRegistry::RegisterHongKongBuilding1Names() {
  RegisterList(*this, HongKongBuilding1Names::s_akusBuilding1CompleteListSort, "", "s_akusBuilding1CompleteListSort");
}

}  // namespace QV
