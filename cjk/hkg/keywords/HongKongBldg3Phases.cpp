// The word list of HongKongBldg3Phases and its registration.

#include "cjk/hkg/keywords/HongKongBldg3Phases.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace HongKongBldg3Phases {

// The words, then the empty string that ends the list.
const UniString s_akusBldg3PhaseSortList[] = {
    Keyword(u"1期營舍"),
    Keyword(u"2期營舍"),
    Keyword(u"一期商場"),
    Keyword(u"二期商場"),
    Keyword(u"安和園1期業主立案法團辦事處"),
    Keyword(u"第一期商場"),
    Keyword(u"第四期商場A-D座"),
    Keyword(u"耶穌基督後期聖徒教會"),
    Keyword(u"耶穌基督後期聖徒教會中國香港聖殿"),
    Keyword(u"耶穌基督後期聖徒會灣仔教堂"),
    Keyword(u"荃威花園一期商場"),
    Keyword(u"荃威花園三期商場"),
    Keyword(u"荃威花園二期商場"),
    Keyword(u"金朝陽中心二期-MIDTOWN"),
    Keyword(u"長期護老院"),
    Keyword(u"麗港城三期會所"),
    Keyword(u"麗港城三期管理處"),
    UniString()};
static_assert(std::size(s_akusBldg3PhaseSortList) == s_kstBldg3PhaseSortListCount + 1);

}  // namespace HongKongBldg3Phases

void KeywordRegistry::RegisterHongKongBldg3Phases() {
  RegisterList(*this, HongKongBldg3Phases::s_akusBldg3PhaseSortList, "Sorted Phase List of BLDG3", "s_akusBldg3PhaseSortList");
}

}  // namespace QV
